#include "conversion/contact_line.h"

#include <algorithm>
#include <cstring>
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

char* Put(char* to, std::string_view field) {
  if (!field.empty()) std::memcpy(to, field.data(), field.size());
  return to + field.size();
}

char* PutRestored(char* to, std::string_view field) {
  // Without a branch, so that it becomes vector code.
  for (std::size_t i = 0; i < field.size(); ++i)
    to[i] = field[i] == kProtectedSpace ? ' ' : field[i];
  return to + field.size();
}

std::string_view Abbreviated(const ConversionLists& lists, std::string_view field) {
  if (const auto row = LookupRegionCode(lists, field)) return lists.slRegionCodes[*row];
  return field;
}

}  // namespace

void AppendContactLine(const ConversionLists& lists, std::string& out) {
  const FieldList& fields = lists.slFields;
  const std::string_view id = fields.Field(0);
  const std::string_view callsign = fields.Field(1);

  constexpr std::size_t kDisplayName = 15;
  std::string_view shortName;
  if (callsign.size() < kDisplayName) {
    shortName = fields.Field(5);
    if (IsBlankRestored(shortName)) {
      shortName = fields.Field(2);
      // A space of the restored name is a protected space, or a space that a quoted field kept.
      const auto firstSpace = shortName.find_first_of(" \xA0");
      if (firstSpace != std::string_view::npos) shortName = shortName.substr(0, firstSpace);
    }
    shortName = shortName.substr(0, kDisplayName - callsign.size());
  }
  const std::string_view city = fields.Field(3);
  const bool withCity = !IsBlankAsSplit(city);
  const std::string_view region = Abbreviated(lists, fields.Field(4));
  const bool withRegion = !IsBlankAsSplit(region);
  const std::string_view country = Abbreviated(lists, fields.Field(6));

  // The line's length is known before it is written, so it is written in place in one piece.
  const std::size_t length = id.size() + 1 + callsign.size() + 1 + shortName.size() +
                             (withCity ? 1 + city.size() : 0) +
                             (withRegion ? 1 + region.size() : 0) + 1 + country.size();
  const std::size_t from = out.size();
  out.resize(from + length);
  char* to = out.data() + from;
  to = Put(to, id);
  *to++ = ',';
  to = Put(to, callsign);
  *to++ = ' ';
  to = PutRestored(to, shortName);
  if (withCity) {
    *to++ = ',';
    to = PutRestored(to, city);
  }
  if (withRegion) {
    *to++ = '|';
    to = PutRestored(to, region);
  }
  *to++ = '|';
  PutRestored(to, country);
}

std::string BuildContactLine(const ConversionLists& lists) {
  std::string line;
  AppendContactLine(lists, line);
  return line;
}

}  // namespace veltrano
