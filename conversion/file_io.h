// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"

// The conversion's only contact with the file system: reading one implementation per platform
// (file_io_posix.cpp, file_io_win.cpp), writing through the programs' one file replacement.

namespace veltrano {

// Returns the whole content of the regular file at path, read while other programs may still
// read it. The name is opened without waiting for anything (a pipe put in the file's place) and
// what the open gave is checked to be a regular file; at most the size it had at the open and a
// bounded growth are read. Throws EFOpenError "Datei <path> kann nicht geöffnet werden. <reason>"
// when it cannot be opened or read, reason being SystemErrorText of the system's error, or
// kNotARegularFile.
std::string ReadWholeFile(const std::string& path);

// A regular file read in pieces, from its start on and from any place (the run's two passes, on
// two threads), while other programs may still read it (on Windows nobody may write it
// meanwhile). Opened as ReadWholeFile opens it, with the same errors; reads never go past the
// size the file had at the open.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Reads up to size bytes from the current place into into and returns how many; 0 at the end.
  // Throws EFOpenError.
  std::size_t Read(char* into, std::size_t size);
  // Reads up to size bytes from offset on into into and returns how many; 0 at the end. Moves
  // no current place, so that another thread may read the file so while Read goes on. Throws
  // EFOpenError.
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const;
  // Whether the file's size or last change differ from those it had when it was opened.
  bool HasChanged() const;
  // The file's size when it was opened: no read goes past it.
  std::uint64_t SizeAtOpen() const { return opened_.size; }

 private:
  struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds (POSIX) or 100 ns ticks (Windows)
    std::int64_t changed = 0;   // the same for the last status change, where the system has one
    bool operator==(const Stamp&) const = default;
  };
  Stamp CurrentStamp() const;

  std::string path_;
  std::intptr_t handle_ = -1;
  Stamp opened_;
  std::uint64_t position_ = 0;
};

// The open error for a file that changed while it was read.
[[noreturn]] void ThrowChangedError(const std::string& path);

// The reason of the open error for a name that stands for something other than a regular file
// or a folder (a pipe, a device, a socket).
inline constexpr std::string_view kNotARegularFile = "Not a regular file";

// How many bytes past its size at the open are read of a file that grows while it is read.
inline constexpr std::size_t kInputGrowthAllowance = std::size_t{64} << 20;

// Writes a file anew, in one or more pieces, and puts it in place under its name only when the
// whole of it is on the disk: until Commit the earlier file of that name stays as it was, and a
// writer destroyed uncommitted (a failure) takes its temporary file away again. Where the system
// can create a file without a name (Linux), the temporary file has none until Commit, so that a
// process killed meanwhile leaves nothing behind; elsewhere it is <path>.~<process id>-<n>.tmp
// beside path, which RemoveAbandonedTemporaryFiles removes once its process is gone. The engine's
// face of FileReplacement (platform/file_replacement.h) with its default rules, its failures as
// the engine's errors.
class AtomicFileWriter {
 public:
  // Starts the file for path. Throws EFCreateError "Datei "<path>" kann nicht erstellt werden.
  // <reason>" when path names a write-protected file (which is left alone) or when no file can
  // be created in its folder.
  explicit AtomicFileWriter(const std::string& path);
  // Starts a file in folder (a folder of a path: empty for the current folder) whose name is told
  // only to Commit, for a name that begins with namePrefix (a named temporary file is then
  // <folder><namePrefix>.~<process id>-<n>.tmp). Throws nothing: the writer keeps a failure to
  // create the file, and a failure of Write, for Commit, so that the writer's user can go on to
  // its end first.
  struct NameAtCommit {};
  AtomicFileWriter(const std::string& folder, std::string_view namePrefix, NameAtCommit);
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  ~AtomicFileWriter();

  // Appends data and starts writing it to the disk. Throws EWriteError "Stream-Schreibfehler"
  // when not all of it can be written (disk full); the writer is then of no further use. A writer
  // whose name comes at Commit throws nothing here: it keeps the failure and takes no more data.
  void Write(std::string_view data);

  // Flushes the file to the disk and puts it in place under path, replacing the earlier file of
  // that name. Throws EWriteError when the flush fails, EFCreateError when the file cannot be put
  // in place; the earlier file then stays as it was.
  void Commit();
  // Commit for a writer whose name is told now: throws the kept failures (EFCreateError with
  // path when no file could be created, or when path names a write-protected file; EWriteError
  // when a Write failed), then commits under path.
  void Commit(const std::string& path);

 private:
  [[noreturn]] void ThrowFailure() const;

  std::string path_;  // empty until Commit for a writer whose name comes then
  bool nameAtCommit_ = false;
  FileReplacement file_;
};

// Replaces the file at path by data, or creates it, through an AtomicFileWriter. Throws what the
// writer throws.
void WriteFileAtomically(const std::string& path, std::string_view data);

// RemoveAbandonedTemporaryFiles(folder, namePrefix) and RemoveTemporaryFilesOnSignal() of
// platform/file_replacement.h clean up after the writers of killed runs.

// Returns the system's text for the error code (errno on POSIX, GetLastError on Windows),
// without trailing blanks and periods.
std::string SystemErrorText(int code);

// Returns the system's own wording for the error code, as the system gives it.
std::string SystemMessage(int code);

// Throw the run's two file errors, with SystemErrorText(code) or reason after the path.
[[noreturn]] void ThrowOpenError(const std::string& path, int code);
[[noreturn]] void ThrowOpenError(const std::string& path, std::string_view reason);
[[noreturn]] void ThrowCreateError(const std::string& path, int code);

// Fault hook for tests: called with the input's path right before ReadWholeFile or InputFile opens
// it, so that a test can put something else under the name between the caller's check and the open.
// An empty function removes the hook.
void SetBeforeInputOpenHook(std::function<void(const std::string& path)> hook);

}  // namespace veltrano
