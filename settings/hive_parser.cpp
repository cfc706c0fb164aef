// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <utility>

#include "settings/hive_builder.h"
#include "settings/hive_file.h"
#include "settings/hive_hex.h"
#include "settings/hive_hex_lines.h"
#include "settings/hive_line_reader.h"
#include "settings/hive_quoting.h"
#include "settings/hive_syntax.h"
#include "text/ascii_case.h"

namespace veltrano::hive {
namespace {

constexpr const char* kTooLarge = "more settings than a settings file may hold";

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

// The kind of hex data: "hex:" is binary, "hex(N):" the value kind N, which regedit takes with
// any number of digits as long as it fits a kind. Leaves in rest what follows the ':'.
Fault ReadHexKind(std::string_view* rest, ValueKind* kind) {
  *kind = ValueKind::Binary;
  if (!rest->empty() && rest->front() == '(') {
    std::size_t close = rest->find(')');
    if (close == std::string_view::npos) return "a hex kind that is not a hex number";
    std::string_view digits = rest->substr(1, close - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
      return "a hex kind that is not a hex number";
    }
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    const auto number = ParseHex(digits, 16);
    const auto known = number ? ValueKindOf(*number) : std::nullopt;
    if (!known) return "a hex kind beyond 32 bits";
    *kind = *known;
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
      return ReadHexLines(Trim(data), lines_, value.data);
    }
    return "a value that is neither text, dword nor hex";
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

}  // namespace veltrano::hive
