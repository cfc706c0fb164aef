// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "text/ascii_case.h"

namespace veltrano::hive {
namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kEol = "\r\n";
// regedit breaks hex data after the first comma that brings a line to 77 characters or more, so
// that a line holds at most 80 with its "\"; a file written otherwise would differ from its
// export after an import.
constexpr std::size_t kHexLineLimit = 77;
constexpr const char* kTooLarge = "more settings than a settings file may hold";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = ascii::ToLower(c);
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
  std::string out = v.name.empty() ? std::string("@") : Quote(v.name);
  out += '=';
  if (IsQuotableText(v)) {
    return out + Quote(std::string_view(v.data.data(), v.data.size() - 1)) + std::string(kEol);
  }
  if (v.kind == ValueKind::Number && v.data.size() == 4) {
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(v.data[i]);
    std::string digits;
    for (int shift = 28; shift >= 0; shift -= 4) {
      digits += "0123456789abcdef"[(n >> shift) & 0xF];
    }
    return out + "dword:" + digits + std::string(kEol);
  }
  if (v.kind == ValueKind::Binary) {
    out += "hex:";
  } else {
    out += "hex(";
    auto kind = static_cast<std::uint32_t>(v.kind);
    std::string digits;
    do {
      digits.insert(digits.begin(), "0123456789abcdef"[kind & 0xF]);
      kind >>= 4;
    } while (kind != 0);
    out += digits + "):";
  }
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < v.data.size(); ++i) {
    AppendHexByte(out, static_cast<unsigned char>(v.data[i]));
    // The last byte has no comma after it and never breaks a line, whatever its length.
    if (i + 1 == v.data.size()) break;
    out += ',';
    if (out.size() - lineStart >= kHexLineLimit) {
      out += "\\";
      out += kEol;
      lineStart = out.size();
      out += "  ";
    }
  }
  return out + std::string(kEol);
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

bool IsStorablePath(std::string_view path) {
  const std::vector<std::string_view> parts = SplitPath(path);
  return std::all_of(parts.begin(), parts.end(),
                     [](std::string_view part) { return IsStorableName(part, true); });
}

namespace {

// Returns the first of items whose name (the member name) is name, ASCII case ignored, or null.
template <typename Items, typename Item>
auto FindNoCase(Items& items, std::string Item::*member, std::string_view name)
    -> decltype(&items.front()) {
  for (auto& item : items) {
    if (ascii::EqualsIgnoringCase(item.*member, name)) return &item;
  }
  return nullptr;
}

}  // namespace

const Value* Key::Get(std::string_view name) const {
  return FindNoCase(values, &Value::name, name);
}

bool Key::Set(Value value) {
  Value* v = FindNoCase(values, &Value::name, value.name);
  if (v == nullptr) {
    values.push_back(std::move(value));
    return true;
  }
  if (v->kind == value.kind && v->data == value.data) return false;
  v->kind = value.kind;
  v->data = std::move(value.data);
  return true;
}

const Key* Hive::Find(std::string_view path) const { return FindNoCase(keys, &Key::path, path); }

Key* Hive::Find(std::string_view path) { return FindNoCase(keys, &Key::path, path); }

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

namespace {

// Hands out the lines of a text one at a time, without their CR LF or LF ends; a text ending in
// a line end has an empty last line, as an editor shows it.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool Next(std::string_view* line) {
    if (done_) return false;
    ++number_;
    std::size_t nl = text_.find('\n', pos_);
    if (nl == std::string_view::npos) {
      line_ = text_.substr(pos_);
      done_ = true;
    } else {
      line_ = text_.substr(pos_, nl - pos_);
      pos_ = nl + 1;
    }
    if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
    *line = line_;
    return true;
  }
  // The number and the text of the line handed out last.
  std::size_t number() const { return number_; }
  std::string_view line() const { return line_; }

 private:
  std::string_view text_;
  std::string_view line_;
  std::size_t pos_ = 0;
  std::size_t number_ = 0;
  bool done_ = false;
};

std::string FoldedName(std::string_view name) { return ascii::LowerCased(name); }

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

// Builds a hive from the file's lines with an index of locations and values, so that a file of
// many locations or of many values in one location is read in linear time. It counts the bytes
// that the hive keeps (location paths, value names and data): the locations above a listed one
// are kept too, so a short line can make a large hive, and the count is what bounds it.
class HiveBuilder {
 public:
  HiveBuilder(Hive& hive, std::size_t limit) : hive_(hive), limit_(limit) {}

  // Returns the index of the location path, created with every missing one above it, or
  // nothing when the hive would grow past the limit.
  std::optional<std::size_t> Create(std::string_view path) {
    if (path.empty()) {
      if (!hasRoot_) {
        // The root goes first, as Hive::Create puts it.
        hive_.keys.insert(hive_.keys.begin(), Key{});
        values_.insert(values_.begin(), NameIndex{});
        for (auto& entry : keys_) ++entry.second;
        keys_.emplace(std::string(), 0);
        hasRoot_ = true;
      }
      return 0;
    }
    const std::string folded = FoldedName(path);
    std::vector<std::size_t> ends;  // the lengths of path and of each location above it
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (path[i] == '\\') ends.push_back(i);
    }
    ends.push_back(path.size());
    // The deepest location that exists already; every one below it is new.
    std::size_t existing = ends.size();
    std::size_t found = 0;
    while (existing > 0) {
      auto hit = keys_.find(std::string_view(folded).substr(0, ends[existing - 1]));
      if (hit != keys_.end()) {
        found = hit->second;
        break;
      }
      if (!Charge(ends[existing - 1])) return std::nullopt;
      --existing;
    }
    if (existing == ends.size()) return found;
    // New locations take the spelling of the ones above them that exist already.
    std::string spelled(path);
    if (existing > 0) spelled.replace(0, ends[existing - 1], hive_.keys[found].path);
    for (std::size_t level = existing; level < ends.size(); ++level) {
      found = hive_.keys.size();
      hive_.keys.push_back(Key{spelled.substr(0, ends[level]), {}});
      values_.emplace_back();
      keys_.emplace(folded.substr(0, ends[level]), found);
    }
    return found;
  }

  // Sets a value of the location at index, a later line for the same name winning; false when
  // the hive would grow past the limit.
  bool Set(std::size_t index, Value value) {
    if (!Charge(value.name.size() + value.data.size())) return false;
    std::vector<Value>& values = hive_.keys[index].values;
    auto [slot, added] = values_[index].emplace(FoldedName(value.name), values.size());
    if (added) {
      values.push_back(std::move(value));
    } else {
      values[slot->second].kind = value.kind;
      values[slot->second].data = std::move(value.data);
    }
    return true;
  }

 private:
  bool Charge(std::size_t bytes) {
    if (bytes > limit_ - kept_) return false;
    kept_ += bytes;
    return true;
  }

  Hive& hive_;
  std::size_t limit_;
  std::size_t kept_ = 0;
  bool hasRoot_ = false;
  NameIndex keys_;
  std::vector<NameIndex> values_;
};

// Appends the comma-separated hex bytes of body to data; false when body holds anything else.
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

// Why a line cannot be read, or nothing when it can.
using Fault = std::optional<std::string>;

// Reads the location that a section line ("[...]", blanks trimmed) names into path, below
// HKEY_CURRENT_USER ("" for that root).
Fault ReadSectionPath(std::string_view line, std::string_view* path) {
  if (line.back() != ']') return "a section line does not end with ]";
  std::string_view inner = line.substr(1, line.size() - 2);
  if (!inner.empty() && inner.front() == '-') return "deleting a location";
  if (ascii::EqualsIgnoringCase(inner, kRoot)) {
    *path = {};
  } else if (inner.size() > kRoot.size() && ascii::StartsWithIgnoringCase(inner, kRoot) &&
             inner[kRoot.size()] == '\\') {
    *path = inner.substr(kRoot.size() + 1);
  } else {
    return "a location outside HKEY_CURRENT_USER";
  }
  if (!IsStorablePath(*path)) return "an empty location name";
  return std::nullopt;
}

// Reads the name of a value line ('"name"=' or '@=', blanks trimmed) into name and what follows
// the '=' into data, without the blanks around it.
Fault ReadValueName(std::string_view line, std::string* name, std::string_view* data) {
  std::string_view rest;
  if (line.front() == '@') {
    rest = line.substr(1);
  } else {
    std::string reason;
    auto unquoted = Unquote(line, &rest, &reason);
    if (!unquoted) return reason;
    *name = std::move(*unquoted);
  }
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '=') return "no = after the value name";
  *data = Trim(rest.substr(1));
  return std::nullopt;
}

// "text": a text value, stored with its terminating zero as the registry keeps it.
Fault ReadQuotedData(std::string_view data, Value& value) {
  std::string_view after;
  std::string reason;
  auto text = Unquote(data, &after, &reason);
  if (!text) return reason;
  if (!Trim(after).empty()) return "something after the quoted text";
  value.kind = ValueKind::Text;
  value.data = std::move(*text);
  value.data += '\0';
  return std::nullopt;
}

// dword:digits: a number, stored as its 4 bytes, least significant first.
Fault ReadDword(std::string_view digits, Value& value) {
  auto n = ParseHex(digits, 8);
  if (!n) return "a dword that is not 1 to 8 hex digits";
  value.kind = ValueKind::Number;
  for (int b = 0; b < 4; ++b) value.data += static_cast<char>((*n >> (8 * b)) & 0xFF);
  return std::nullopt;
}

// The kind of hex data: "hex:" is binary, "hex(N):" the value kind N. Leaves in rest what follows
// the ':'.
Fault ReadHexKind(std::string_view* rest, ValueKind* kind) {
  *kind = ValueKind::Binary;
  if (!rest->empty() && rest->front() == '(') {
    std::size_t close = rest->find(')');
    auto number =
        close == std::string_view::npos ? std::nullopt : ParseHex(rest->substr(1, close - 1), 8);
    if (!number) return "a hex kind that is not a hex number";
    *kind = static_cast<ValueKind>(*number);
    rest->remove_prefix(close + 1);
  }
  if (rest->empty() || rest->front() != ':') return "no : after hex";
  rest->remove_prefix(1);
  return std::nullopt;
}

// Reads the file's lines into a hive: the first says REGEDIT4, then sections and their values.
class HiveReader {
 public:
  HiveReader(std::string_view text, Hive& hive) : lines_(text), builder_(hive, kMaxHiveFileSize) {}

  // Returns where and why the text is not a hive, or nothing once the whole text is read.
  std::optional<ParseError> ReadAll() {
    std::string_view raw;
    lines_.Next(&raw);
    if (Trim(raw) != "REGEDIT4") return HereFails("the file does not begin with REGEDIT4");
    while (lines_.Next(&raw)) {
      const std::string_view line = Trim(raw);
      if (line.empty() || line.front() == ';') continue;
      std::optional<ParseError> error = line.front() == '[' ? ReadSection(line) : ReadValue(line);
      if (error) return error;
    }
    return std::nullopt;
  }

 private:
  ParseError HereFails(std::string reason) const {
    return ParseError{lines_.number(), std::string(lines_.line()), std::move(reason)};
  }

  std::optional<ParseError> ReadSection(std::string_view line) {
    std::string_view path;
    if (Fault fault = ReadSectionPath(line, &path)) return HereFails(std::move(*fault));
    section_ = builder_.Create(path);
    if (!section_) return HereFails(kTooLarge);
    return std::nullopt;
  }

  // A value line, with the lines that continue its hex data; a fault in the data is told at the
  // value's first line.
  std::optional<ParseError> ReadValue(std::string_view line) {
    if (line.front() != '"' && line.front() != '@') return HereFails("not a section or a value");
    if (!section_) return HereFails("a value before the first section");
    Value value;
    std::string_view data;
    if (Fault fault = ReadValueName(line, &value.name, &data)) return HereFails(std::move(*fault));
    const std::size_t first = lines_.number();
    const std::string_view firstLine = lines_.line();
    if (Fault fault = ReadData(data, value))
      return ParseError{first, std::string(firstLine), std::move(*fault)};
    if (!builder_.Set(*section_, std::move(value))) return HereFails(kTooLarge);
    return std::nullopt;
  }

  Fault ReadData(std::string_view data, Value& value) {
    if (!data.empty() && data.front() == '"') return ReadQuotedData(data, value);
    if (ascii::StartsWithIgnoringCase(data, "dword:")) return ReadDword(data.substr(6), value);
    if (ascii::StartsWithIgnoringCase(data, "hex")) {
      data.remove_prefix(3);
      if (Fault fault = ReadHexKind(&data, &value.kind)) return fault;
      return ReadHexLines(Trim(data), value.data);
    }
    return "a value that is neither text, dword nor hex";
  }

  // Appends the bytes of body and of the lines that continue it (body ends with '\') to data.
  // Each line's bytes are taken as it comes; a byte may not span a continuation, but a
  // continuation may begin with the comma that ends the byte before it.
  Fault ReadHexLines(std::string_view body, std::string& data) {
    constexpr const char* kNotBytes = "hex data that is not comma-separated bytes";
    std::string pending;
    bool gathered = false;
    while (!body.empty() && body.back() == '\\') {
      body.remove_suffix(1);
      pending += body;
      std::string_view raw;
      if (!lines_.Next(&raw)) return "hex data continued past the end";
      body = Trim(raw);
      // Whole bytes of what has gathered so far go into the value at once, so that the
      // gathered text stays short whatever the length of the data.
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

  LineReader lines_;
  HiveBuilder builder_;
  std::optional<std::size_t> section_;  // the location that values go to
};

}  // namespace

std::variant<Hive, ParseError> ParseHive(std::string_view text) {
  Hive hive;
  if (text.empty()) return hive;
  if (std::optional<ParseError> error = HiveReader(text, hive).ReadAll()) return *std::move(error);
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
