// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <string>

#include "settings/hive_file.h"
#include "settings/hive_hex.h"
#include "settings/hive_hex_lines.h"
#include "settings/hive_quoting.h"
#include "settings/hive_syntax.h"

namespace veltrano::hive {
namespace {

std::string FormatValue(const Value& v) {
  std::string out = v.name.empty() ? std::string("@") : Quote(v.name);
  out += '=';
  if (IsQuotableText(v)) {
    return out + Quote(std::string_view(v.data.data(), v.data.size() - 1)) + std::string(kEol);
  }
  if (v.kind == ValueKind::Number && v.data.size() == 4) {
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(v.data[i]);
    out += "dword:";
    AppendHex(out, n, 8);
    return out + std::string(kEol);
  }
  if (v.kind == ValueKind::Binary) {
    out += "hex:";
  } else {
    out += "hex(";
    AppendHex(out, static_cast<std::uint32_t>(v.kind), 1);
    out += "):";
  }
  AppendHexLines(out, 0, v.data);
  return out + std::string(kEol);
}

}  // namespace

std::string FormatHive(const Hive& hive) {
  std::string out = "REGEDIT4";
  out += kEol;
  for (const Key& key : hive.keys) {
    if (key.path.empty() && key.values.empty()) continue;
    out += kEol;
    out += '[';
    out += kRoot;
    if (!key.path.empty()) {
      out += '\\';
      out += key.path;
    }
    out += ']';
    out += kEol;
    for (const Value& v : key.values) out += FormatValue(v);
  }
  out += kEol;
  return out;
}

}  // namespace veltrano::hive
