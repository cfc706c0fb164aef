#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The conversion's only contact with the file system, one implementation per platform
// (file_io_posix.cpp, file_io_win.cpp).

namespace veltrano {

// Returns the whole content of the regular file at path, read while other programs may still
// read it. The name is opened without waiting for anything (a pipe put in the file's place) and
// what the open gave is checked to be a regular file; at most the size it had at the open and a
// bounded growth are read. Throws EFOpenError "Datei <path> kann nicht geöffnet werden. <reason>"
// when it cannot be opened or read, reason being SystemErrorText of the system's error, or
// kNotARegularFile.
std::string ReadWholeFile(const std::string& path);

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
// beside path, which RemoveAbandonedTemporaryFiles removes once its process is gone.
class AtomicFileWriter {
 public:
  // Starts the file for path. Throws EFCreateError "Datei "<path>" kann nicht erstellt werden.
  // <reason>" when path names a write-protected file (which is left alone) or when no file can
  // be created in its folder.
  explicit AtomicFileWriter(const std::string& path);
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  ~AtomicFileWriter();

  // Appends data. Throws EWriteError "Stream-Schreibfehler" when not all of it can be written
  // (disk full); the writer is then of no further use.
  void Write(std::string_view data);

  // Flushes the file to the disk and puts it in place under path, replacing the earlier file of
  // that name. Throws EWriteError when the flush fails, EFCreateError when the file cannot be put
  // in place; the earlier file then stays as it was.
  void Commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Replaces the file at path by data, or creates it, through an AtomicFileWriter. Throws what the
// writer throws.
void WriteFileAtomically(const std::string& path, std::string_view data);

// Removes, in folder (a folder of a path: empty for the current folder), the temporary files of
// AtomicFileWriter whose target's name begins with namePrefix and whose process has ended:
// what a killed run leaves where its file could not be created without a name. Files of
// processes that still run, and files that cannot be removed, stay. Throws nothing.
void RemoveAbandonedTemporaryFiles(const std::string& folder, std::string_view namePrefix);

// Removes the named temporary files of this process's writers that are not yet in place.
// Async-signal-safe: for a handler of SIGINT or SIGTERM that then ends the process.
void RemoveTemporaryFilesOnSignal() noexcept;

// Returns the system's text for the error code (errno on POSIX, GetLastError on Windows),
// without trailing blanks and periods.
std::string SystemErrorText(int code);

// Returns the system's own wording for the error code, as the system gives it.
std::string SystemMessage(int code);

// Throw the run's two file errors, with SystemErrorText(code) or reason after the path.
[[noreturn]] void ThrowOpenError(const std::string& path, int code);
[[noreturn]] void ThrowOpenError(const std::string& path, std::string_view reason);
[[noreturn]] void ThrowCreateError(const std::string& path, int code);

// Fault hook for tests: called with the input's path right before ReadWholeFile opens it, so
// that a test can put something else under the name between the caller's check and the open.
// An empty function removes the hook.
void SetBeforeInputOpenHook(std::function<void(const std::string& path)> hook);

}  // namespace veltrano
