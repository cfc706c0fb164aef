#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <system_error>

#include "platform/windows_names.h"
#endif

// POSIX's stat and isatty, which MinGW's C run-time has too.

namespace veltrano {

namespace {

bool HasType(const std::string& path, unsigned type) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 &&
         (static_cast<unsigned>(info.st_mode) & S_IFMT) == type;
}

}  // namespace

bool IsExistingFile(const std::string& path) { return HasType(path, S_IFREG); }

bool IsExistingFolder(const std::string& path) {
  std::string folder = path;
#ifdef _WIN32
  // Windows' stat finds no folder by a name that ends in a separator, but for a drive's root.
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
         folder[folder.size() - 2] != ':') {
    folder.pop_back();
  }
#endif
  return HasType(folder, S_IFDIR);
}

std::optional<std::string> MakeFolder(const std::string& path) {
#ifdef _WIN32
  if (::CreateDirectoryW(WindowsPath(path).c_str(), nullptr) != 0) return std::nullopt;
  const DWORD error = ::GetLastError();
  if (error == ERROR_ALREADY_EXISTS && IsExistingFolder(path)) return std::nullopt;
  return std::system_category().message(static_cast<int>(error));
#else
  if (::mkdir(path.c_str(), 0777) == 0) return std::nullopt;
  const int error = errno;
  if (error == EEXIST && IsExistingFolder(path)) return std::nullopt;
  return std::strerror(error);
#endif
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace veltrano
