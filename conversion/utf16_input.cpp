// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/utf16_input.h"

#include <cstddef>

namespace veltrano {

namespace {

// The pairs of bytes that a start must hold to tell UTF-16 from a file that a NUL ends early.
constexpr std::size_t kPairsToTell = 4;
constexpr std::size_t kStartBytes = 128;

// The pairs of start whose byte at side (0 or 1) is a NUL and whose other one is not: all the
// first kPairsToTell, and the number of them among all.
bool NulsOnSide(std::string_view start, std::size_t side) {
  const std::size_t pairs = start.size() / 2;
  std::size_t nuls = 0;
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    const bool nul = start[2 * pair + side] == '\0' && start[2 * pair + (1 - side)] != '\0';
    if (!nul && pair < kPairsToTell) return false;
    nuls += nul ? 1 : 0;
  }
  return 4 * nuls >= 3 * pairs;
}

}  // namespace

bool IsUtf16Start(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
  start = start.substr(0, kStartBytes);
  if (start.size() / 2 < kPairsToTell) return false;
  return NulsOnSide(start, 1) || NulsOnSide(start, 0);
}

void RefuseUtf16(std::string_view start) {
  if (IsUtf16Start(start))
    throw EUtf16Input("UTF-16 text is not read: save the database as UTF-8 or ANSI");
}

}  // namespace veltrano
