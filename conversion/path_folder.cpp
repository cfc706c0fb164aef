// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/path_folder.h"

namespace veltrano {

// Cuts a path after its last separator: on POSIX "a/b/c.csv" gives "a/b/", and on Windows
// "C:x.csv" gives "C:".
std::string FolderOfPath(std::string_view path) {
#ifdef _WIN32
  constexpr std::string_view kSeparators = "\\:";
#else
  constexpr std::string_view kSeparators = "/";
#endif
  const auto cut = path.find_last_of(kSeparators);
  if (cut == std::string_view::npos) return {};
  return std::string(path.substr(0, cut + 1));
}

}  // namespace veltrano
