#include "settings/hive_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace veltrano::hive {
namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kEol = "\r\n";
// regedit wraps hex data so that no line passes 80 columns.
constexpr std::size_t kHexLineLimit = 77;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Parses 1 to maxDigits hex digits making up all of text.
std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : text) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  return v;
}

void AppendHexByte(std::string& out, unsigned char b) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[b >> 4];
  out += kDigits[b & 0xF];
}

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Reads a quoted string at the start of s (which begins with '"'); rest gets what follows it,
// or reason why it cannot be read.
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

std::string FormatValue(const Value& v) {
  std::string line = v.name.empty() ? std::string("@") : Quote(v.name);
  line += '=';
  if (IsQuotableText(v)) {
    return line + Quote(std::string_view(v.data.data(), v.data.size() - 1)) + std::string(kEol);
  }
  if (v.kind == ValueKind::Number && v.data.size() == 4) {
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(v.data[i]);
    std::string digits;
    for (int shift = 28; shift >= 0; shift -= 4) {
      digits += "0123456789abcdef"[(n >> shift) & 0xF];
    }
    return line + "dword:" + digits + std::string(kEol);
  }
  if (v.kind == ValueKind::Binary) {
    line += "hex:";
  } else {
    line += "hex(";
    auto kind = static_cast<std::uint32_t>(v.kind);
    std::string digits;
    do {
      digits.insert(digits.begin(), "0123456789abcdef"[kind & 0xF]);
      kind >>= 4;
    } while (kind != 0);
    line += digits + "):";
  }
  std::string out;
  for (std::size_t i = 0; i < v.data.size(); ++i) {
    std::string piece;
    AppendHexByte(piece, static_cast<unsigned char>(v.data[i]));
    if (i + 1 < v.data.size()) piece += ',';
    if (line.size() + piece.size() > kHexLineLimit) {
      out += line + "\\" + std::string(kEol);
      line = "  ";
    }
    line += piece;
  }
  return out + line + std::string(kEol);
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  if (path.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = path.find('\\', start);
    parts.push_back(path.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return parts;
}

}  // namespace

bool IsStorableName(std::string_view name, bool keyPart) {
  if (name.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) return false;
  return !keyPart || (!name.empty() && name.find('\\') == std::string_view::npos);
}

const Value* Key::Get(std::string_view name) const {
  for (const Value& v : values) {
    if (EqualsNoCase(v.name, name)) return &v;
  }
  return nullptr;
}

bool Key::Set(Value value) {
  for (Value& v : values) {
    if (EqualsNoCase(v.name, value.name)) {
      if (v.kind == value.kind && v.data == value.data) return false;
      v.kind = value.kind;
      v.data = std::move(value.data);
      return true;
    }
  }
  values.push_back(std::move(value));
  return true;
}

Key* Hive::Find(std::string_view path) {
  for (Key& k : keys) {
    if (EqualsNoCase(k.path, path)) return &k;
  }
  return nullptr;
}

Key& Hive::Create(std::string_view path, bool* created) {
  if (created) *created = false;
  if (path.empty()) {
    if (Key* root = Find(path)) return *root;
    if (created) *created = true;
    keys.insert(keys.begin(), Key{});
    return keys.front();
  }
  // New locations take the spelling of the ones above them that exist already.
  std::string spelled;
  for (std::string_view part : SplitPath(path)) {
    std::string upper = spelled.empty() ? std::string(part) : spelled + "\\" + std::string(part);
    if (const Key* existing = Find(upper)) {
      spelled = existing->path;
    } else {
      if (created) *created = true;
      keys.push_back(Key{upper, {}});
      spelled = std::move(upper);
    }
  }
  return *Find(path);
}

std::variant<Hive, ParseError> ParseHive(std::string_view text) {
  Hive hive;
  if (text.empty()) return hive;

  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t nl = text.find('\n', start);
    std::string_view line =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }

  auto error = [&](std::size_t index, std::string reason) {
    return ParseError{index + 1, std::string(lines[index]), std::move(reason)};
  };

  if (Trim(lines[0]) != "REGEDIT4") return error(0, "the file does not begin with REGEDIT4");

  std::optional<std::string> section;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    if (line.empty() || line.front() == ';') continue;

    if (line.front() == '[') {
      if (line.back() != ']') return error(i, "a section line does not end with ]");
      std::string_view inner = line.substr(1, line.size() - 2);
      if (!inner.empty() && inner.front() == '-') return error(i, "deleting a location");
      std::string_view path;
      if (EqualsNoCase(inner, kRoot)) {
        path = {};
      } else if (inner.size() > kRoot.size() && StartsWithNoCase(inner, kRoot) &&
                 inner[kRoot.size()] == '\\') {
        path = inner.substr(kRoot.size() + 1);
      } else {
        return error(i, "a location outside HKEY_CURRENT_USER");
      }
      for (std::string_view part : SplitPath(path)) {
        if (!IsStorableName(part, true)) return error(i, "an empty location name");
      }
      section = hive.Create(path).path;
      continue;
    }

    if (line.front() != '"' && line.front() != '@') return error(i, "not a section or a value");
    if (!section) return error(i, "a value before the first section");
    std::string_view rest;
    Value value;
    if (line.front() == '@') {
      rest = line.substr(1);
    } else {
      std::string reason;
      auto name = Unquote(line, &rest, &reason);
      if (!name) return error(i, reason);
      value.name = std::move(*name);
    }
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '=') return error(i, "no = after the value name");
    rest = Trim(rest.substr(1));
    std::size_t first = i;

    if (!rest.empty() && rest.front() == '"') {
      std::string_view after;
      std::string reason;
      auto data = Unquote(rest, &after, &reason);
      if (!data) return error(i, reason);
      if (!Trim(after).empty()) return error(i, "something after the quoted text");
      value.kind = ValueKind::Text;
      value.data = std::move(*data);
      value.data += '\0';
    } else if (StartsWithNoCase(rest, "dword:")) {
      auto n = ParseHex(rest.substr(6), 8);
      if (!n) return error(i, "a dword that is not 1 to 8 hex digits");
      value.kind = ValueKind::Number;
      for (int b = 0; b < 4; ++b) value.data += static_cast<char>((*n >> (8 * b)) & 0xFF);
    } else if (StartsWithNoCase(rest, "hex")) {
      rest.remove_prefix(3);
      value.kind = ValueKind::Binary;
      if (!rest.empty() && rest.front() == '(') {
        std::size_t close = rest.find(')');
        auto kind =
            close == std::string_view::npos ? std::nullopt : ParseHex(rest.substr(1, close - 1), 8);
        if (!kind) return error(i, "a hex kind that is not a hex number");
        value.kind = static_cast<ValueKind>(*kind);
        rest.remove_prefix(close + 1);
      }
      if (rest.empty() || rest.front() != ':') return error(i, "no : after hex");
      std::string body(Trim(rest.substr(1)));
      while (!body.empty() && body.back() == '\\') {
        body.pop_back();
        if (++i >= lines.size()) return error(first, "hex data continued past the end");
        body += Trim(lines[i]);
      }
      if (!body.empty()) {
        std::size_t start = 0;
        while (true) {
          std::size_t comma = body.find(',', start);
          auto byte =
              ParseHex(Trim(std::string_view(body).substr(
                           start, comma == std::string::npos ? std::string::npos : comma - start)),
                       2);
          if (!byte) return error(first, "hex data that is not comma-separated bytes");
          value.data += static_cast<char>(*byte);
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
    } else {
      return error(i, "a value that is neither text, dword nor hex");
    }
    hive.Find(*section)->Set(std::move(value));
  }
  return hive;
}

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
