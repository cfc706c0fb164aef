// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// The path of location b below location a, as the registry writes it ("a\b"); either may be
// empty (the root).
inline std::string JoinKeyPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + "\\" + std::string(b);
}

}  // namespace veltrano
