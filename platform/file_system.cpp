#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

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

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace veltrano
