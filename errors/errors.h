// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace veltrano {

// Root of the program's failures: every failure that leaves an event handler is one of these or
// a standard library exception, and the exception reporter shows its class and message.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure of one file. Besides the message, which stays the one the reporter shows, it names
// the file (as the engine takes names) and the system's error code (errno, GetLastError; 0 where
// no call of the system failed), so that the window can tell the user what to do about it.
class EFileError : public Exception {
 public:
  using Exception::Exception;
  EFileError(const std::string& message, std::string path, int code)
      : Exception(message), file_(std::make_shared<const File>(File{std::move(path), code})) {}

  // The file; empty where the thrower named none.
  const std::string& Path() const noexcept { return file_ ? file_->path : kNoPath(); }
  int Code() const noexcept { return file_ ? file_->code : 0; }

 private:
  struct File {
    std::string path;
    int code;
  };
  static const std::string& kNoPath() noexcept {
    static const std::string none;
    return none;
  }
  // Shared, so that copying the exception cannot throw.
  std::shared_ptr<const File> file_;
};

// The input file cannot be opened: "Datei %s kann nicht geöffnet werden. %s".
class EFOpenError : public EFileError {
 public:
  using EFileError::EFileError;
};

// The contacts file cannot be created: "Datei "%s" kann nicht erstellt werden. %s".
class EFCreateError : public EFileError {
 public:
  using EFileError::EFileError;
};

// Fewer bytes than asked could be written: "Stream-Schreibfehler".
class EWriteError : public EFileError {
 public:
  using EFileError::EFileError;
};

// The input holds lines but none of them is a record of a user database (fields separated by
// ';', a PDF, a spreadsheet, an HTML page, ...): the run writes no contacts file, and the message
// names the likely cause.
class ENotUserDatabase : public Exception {
 public:
  // What the input most likely is; the window words its advice by it.
  enum class Cause { kSemicolons, kPdf, kZip, kOldSpreadsheet, kHtml, kNoRecord };

  explicit ENotUserDatabase(const std::string& message, Cause cause = Cause::kNoRecord)
      : Exception(message), cause_(cause) {}
  Cause cause() const noexcept { return cause_; }

 private:
  Cause cause_;
};

// A failure of the per-user settings store.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// A silent failure: ends a handler without any report.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};

// A failure the user caused in an input field: a short box with its message, no report.
class EDBEditError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace veltrano
