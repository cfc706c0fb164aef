// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// POSIX's stat, mkdir and isatty.

namespace veltrano {

namespace {

bool HasType(const std::string& path, unsigned type) {
  struct stat info {};
  // stat follows links, so a dangling one gives false. The mask drops the permission bits: 0100644
  // becomes 0100000, which is S_IFREG.
  return !path.empty() && ::stat(path.c_str(), &info) == 0 &&
         (static_cast<unsigned>(info.st_mode) & S_IFMT) == type;
}

}  // namespace

bool IsExistingFile(const std::string& path) { return HasType(path, S_IFREG); }

bool IsExistingFolder(const std::string& path) { return HasType(path, S_IFDIR); }

std::optional<std::string> MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return std::nullopt;
  // Kept before IsExistingFolder, whose stat may overwrite errno.
  const int error = errno;
  // mkdir also gives EEXIST for a file or a dangling link, which remains an error.
  if (error == EEXIST && IsExistingFolder(path)) return std::nullopt;
  return std::strerror(error);
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace veltrano
