#pragma once

#include <string>
#include <string_view>

// The conversion's only contact with the file system, one implementation per platform
// (file_io_posix.cpp, file_io_win.cpp).

namespace veltrano {

// Returns the whole content of the file at path, read with one read while other programs may
// still read it. Throws EFOpenError "Datei <path> kann nicht geöffnet werden. <reason>" when it
// cannot be opened or read, reason being SystemErrorText of the system's error.
std::string ReadWholeFile(const std::string& path);

// Replaces the file at path by data, or creates it: data goes to a temporary file in the same
// folder, which is flushed to the disk and renamed over path. On any failure the earlier file of
// that name stays as it was and no temporary file is left. Throws EFCreateError
// "Datei "<path>" kann nicht erstellt werden. <reason>" when the file cannot be created or put
// in place, EWriteError "Stream-Schreibfehler" when the data cannot be written (disk full).
void WriteFileAtomically(const std::string& path, std::string_view data);

// Returns the system's text for the error code (errno on POSIX, GetLastError on Windows),
// without trailing blanks and periods.
std::string SystemErrorText(int code);

// Returns the system's own wording for the error code, as the system gives it.
std::string SystemMessage(int code);

// Throw the run's two file errors, with SystemErrorText(code) after the path.
[[noreturn]] void ThrowOpenError(const std::string& path, int code);
[[noreturn]] void ThrowCreateError(const std::string& path, int code);

}  // namespace veltrano
