// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/version_info.h"

#include <string_view>

namespace veltrano {

std::string VersionInfo::String(const std::string& name) const {
  if (!available_) return "Value Not Available";
  // The block is a run of "name=value" entries, each ended by a NUL.
  std::string_view rest = block_;
  while (!rest.empty()) {
    const auto end = rest.find('\0');
    const std::string_view entry = rest.substr(0, end);
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return std::string(entry.substr(name.size() + 1));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace veltrano
