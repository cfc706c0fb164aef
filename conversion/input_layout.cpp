// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_layout.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "text/ascii_case.h"

namespace veltrano {

namespace {

constexpr std::size_t kRecordFields = 7;

bool IsBlankRestored(std::string_view field) {
  return std::all_of(field.begin(), field.end(), [](char c) {
    return c == kProtectedSpace || static_cast<unsigned char>(c) <= 0x20;
  });
}

}  // namespace

std::optional<InputLayout> ParseInputLayout(std::string_view name) {
  if (name == "auto") return InputLayout::kAuto;
  if (name == "userdb") return InputLayout::kUserDb;
  if (name == "radioid") return InputLayout::kRadioId;
  if (name == "md380tools") return InputLayout::kMd380Tools;
  return std::nullopt;
}

bool IsRadioIdHeader(std::string_view line) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  constexpr std::string_view kHeader = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY";
  if (line.substr(0, kBom.size()) == kBom) line.remove_prefix(kBom.size());
  if (line.size() < kHeader.size() ||
      !ascii::EqualsIgnoringCase(line.substr(0, kHeader.size()), kHeader))
    return false;
  return line.size() == kHeader.size() || line[kHeader.size()] == ',';
}

bool BeginsUserDatabase(std::string_view firstLine) {
  const std::string line = ProtectSpaces(firstLine);
  if (IsRadioIdHeader(line)) return true;
  FieldList fields;
  SplitRecord(line, fields, kRecordFields);
  return KindOfLine(fields) == LineKind::kRecord;
}

InputLayout ResolveLayout(InputLayout layout, std::string_view firstLine) {
  if (layout != InputLayout::kAuto) return layout;
  return IsRadioIdHeader(firstLine) ? InputLayout::kRadioId : InputLayout::kUserDb;
}

std::string_view LayoutLine(InputLayout layout, std::string_view firstLine) {
  if (layout == InputLayout::kRadioId) return "Layout: radioid.net user.csv";
  FieldList fields;
  SplitRecord(firstLine, fields, 1);
  const std::string_view first = fields.Field(0);
  const bool letter = std::any_of(first.begin(), first.end(), ascii::IsLetter<char>);
  if (!letter) return {};
  return layout == InputLayout::kMd380Tools ? "Layout: md380tools users.csv"
                                            : "Layout: user database";
}

void LayoutMapper::Map(FieldList& fields) {
  if (fields.Count() < kRecordFields) fields.Resize(kRecordFields);
  if (layout_ == InputLayout::kMd380Tools) {
    // ID, callsign, name, nickname, city, state, country.
    const std::string_view nickname = fields[3];
    fields.Put(3, fields[4]);
    fields.Put(4, fields[5]);
    fields.Put(5, nickname);
  } else if (layout_ == InputLayout::kRadioId) {
    // ID, callsign, first name, last name, city, state, country: the full name is the first
    // name, a space and the last name, and the first name stands in for the nickname.
    const std::string_view first = fields[2];
    const std::string_view last = fields[3];
    name_.assign(first);
    if (!IsBlankRestored(last)) {
      name_ += kProtectedSpace;
      name_ += last;
    }
    fields.Put(2, name_);
    fields.Put(3, fields[4]);
    fields.Put(4, fields[5]);
    fields.Put(5, first);
  }
}

}  // namespace veltrano
