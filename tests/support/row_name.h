// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrano::test {

// A name for a row of a table of cases whose rows are data (a line of input, a field): the row's
// index, which keeps the names apart, then the first 40 bytes of text with each run of bytes that
// are no ASCII letter or digit as one '_'.
inline std::string RowName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  for (const char c : text.substr(0, 40)) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter) {
      name += c;
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

}  // namespace veltrano::test
