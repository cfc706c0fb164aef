// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_hex.h"

#include "settings/hive_syntax.h"
#include "text/ascii_case.h"

namespace veltrano::hive {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = ascii::ToLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::uint64_t> ParseHex(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits || text.size() > 16) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = (v << 4) | static_cast<std::uint64_t>(d);
  }
  return v;
}

void AppendHex(std::string& out, std::uint64_t number, int minDigits) {
  int digits = 1;
  while (digits < 16 && (number >> (4 * digits)) != 0) ++digits;
  if (digits < minDigits) digits = minDigits;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += "0123456789abcdef"[(number >> shift) & 0xF];
  }
}

bool AppendHexBytes(std::string_view body, std::string& data) {
  if (body.empty()) return true;
  while (true) {
    std::size_t comma = body.find(',');
    auto byte = ParseHex(Trim(body.substr(0, comma)), 2);
    if (!byte) return false;
    data += static_cast<char>(*byte);
    if (comma == std::string_view::npos) return true;
    body.remove_prefix(comma + 1);
  }
}

}  // namespace veltrano::hive
