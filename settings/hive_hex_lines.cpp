// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_hex_lines.h"

#include "settings/hive_hex.h"
#include "settings/hive_syntax.h"

namespace veltrano::hive {
namespace {

// regedit breaks hex data after the first comma that brings a line to 77 characters or more, so
// that a line holds at most 80 with its "\"; a file written otherwise would differ from its
// export after an import.
constexpr std::size_t kHexLineLimit = 77;

}  // namespace

void AppendHexLines(std::string& out, std::size_t lineStart, std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    AppendHex(out, static_cast<unsigned char>(data[i]), 2);
    // The last byte has no comma after it and never breaks a line, whatever its length.
    if (i + 1 == data.size()) break;
    out += ',';
    if (out.size() - lineStart >= kHexLineLimit) {
      out += "\\";
      out += kEol;
      lineStart = out.size();
      out += "  ";
    }
  }
}

// Each line's bytes are taken as it comes; a byte may not span a continuation, but a
// continuation may begin with the comma that ends the byte before it.
std::optional<std::string> ReadHexLines(std::string_view body, LineReader& lines,
                                        std::string& data) {
  constexpr const char* kNotBytes = "hex data that is not comma-separated bytes";
  std::string pending;
  bool gathered = false;
  while (!body.empty() && body.back() == '\\') {
    body.remove_suffix(1);
    pending += body;
    std::string_view raw;
    if (!lines.Next(&raw)) return "hex data continued past the end";
    body = Trim(raw);
    // Whole bytes of what has gathered so far go into the value at once, so that the gathered
    // text stays short whatever the length of the data.
    std::size_t lastComma = pending.rfind(',');
    if (lastComma != std::string::npos) {
      if (!AppendHexBytes(std::string_view(pending).substr(0, lastComma), data)) return kNotBytes;
      pending.erase(0, lastComma + 1);
      gathered = true;
    }
  }
  pending += body;
  // After a comma a byte must follow, also on the last line.
  if ((gathered && pending.empty()) || !AppendHexBytes(pending, data)) return kNotBytes;
  return std::nullopt;
}

}  // namespace veltrano::hive
