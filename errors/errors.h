// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace veltrano {

// Root of the program's failures: every failure that leaves an event handler is one of these or
// a standard library exception, and the exception reporter shows its class and message.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The input file cannot be opened: "Datei %s kann nicht geöffnet werden. %s".
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// The contacts file cannot be created: "Datei "%s" kann nicht erstellt werden. %s".
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// Fewer bytes than asked could be written: "Stream-Schreibfehler".
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

// The input holds lines but none of them is a record of a user database (fields separated by
// ';', a PDF, a spreadsheet, an HTML page, ...): the run writes no contacts file, and the message
// names the likely cause.
class ENotUserDatabase : public Exception {
 public:
  using Exception::Exception;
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
