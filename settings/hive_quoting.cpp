// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_quoting.h"

namespace veltrano::hive {

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::optional<std::string> Unquote(std::string_view s, std::string_view* rest,
                                   std::string* reason) {
  std::string out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      *rest = s.substr(i + 1);
      return out;
    }
    if (c == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
        *reason = "a backslash that is neither \\\\ nor \\\"";
        return std::nullopt;
      }
      c = s[++i];
    }
    out += c;
  }
  *reason = "a quoted text that does not close";
  return std::nullopt;
}

bool IsQuotableText(const Value& v) {
  if (v.kind != ValueKind::Text || v.data.empty() || v.data.back() != '\0') return false;
  std::string_view body(v.data.data(), v.data.size() - 1);
  return body.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

}  // namespace veltrano::hive
