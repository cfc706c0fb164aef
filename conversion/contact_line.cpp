#include "conversion/contact_line.h"

#include <algorithm>
#include <string_view>

#include "conversion/record_split.h"
#include "conversion/region_table.h"

namespace veltrano {

namespace {

bool IsTrimmed(unsigned char c) { return c <= 0x20; }

// Blank as the field stands (spaces still protected): 0xA0 is not trimmed.
bool IsBlankAsSplit(std::string_view field) {
  return std::all_of(field.begin(), field.end(),
                     [](char c) { return IsTrimmed(static_cast<unsigned char>(c)); });
}

// Blank once RestoreSpaces has turned 0xA0 into spaces.
bool IsBlankRestored(std::string_view field) {
  return std::all_of(field.begin(), field.end(), [](char c) {
    return c == kProtectedSpace || IsTrimmed(static_cast<unsigned char>(c));
  });
}

void AppendRestored(std::string& out, std::string_view field) {
  const std::size_t from = out.size();
  out += field;
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), kProtectedSpace, ' ');
}

std::string_view Abbreviated(const ConversionLists& lists, std::string_view field) {
  if (const auto row = LookupRegionCode(lists, field)) return lists.slRegionCodes[*row];
  return field;
}

}  // namespace

void AppendContactLine(const ConversionLists& lists, std::string& out) {
  const FieldList& fields = lists.slFields;
  const std::string_view callsign = fields.Field(1);
  out += fields.Field(0);
  out += ',';
  out += callsign;
  out += ' ';

  constexpr std::size_t kDisplayName = 15;
  if (callsign.size() < kDisplayName) {
    std::string_view nickname = fields.Field(5);
    if (IsBlankRestored(nickname)) {
      nickname = fields.Field(2);
      // A space of the restored name is a protected space, or a space that a quoted field kept.
      const auto firstSpace = nickname.find_first_of(" \xA0");
      if (firstSpace != std::string_view::npos) nickname = nickname.substr(0, firstSpace);
    }
    AppendRestored(out, nickname.substr(0, kDisplayName - callsign.size()));
  }

  const std::string_view city = fields.Field(3);
  if (!IsBlankAsSplit(city)) {
    out += ',';
    AppendRestored(out, city);
  }
  const std::string_view region = Abbreviated(lists, fields.Field(4));
  if (!IsBlankAsSplit(region)) {
    out += '|';
    AppendRestored(out, region);
  }
  out += '|';
  AppendRestored(out, Abbreviated(lists, fields.Field(6)));
}

std::string BuildContactLine(const ConversionLists& lists) {
  std::string line;
  AppendContactLine(lists, line);
  return line;
}

}  // namespace veltrano
