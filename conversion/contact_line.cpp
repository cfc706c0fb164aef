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

std::string_view Abbreviated(const ConversionLists& lists, std::string_view field) {
  if (const auto row = LookupRegionCode(lists, field)) return lists.slRegionCodes[*row];
  return field;
}

}  // namespace

ContactLine::ContactLine(const ConversionLists& lists) {
  const FieldList& fields = lists.slFields;
  id_ = fields.Field(0);
  callsign_ = fields.Field(1);

  constexpr std::size_t kDisplayName = 15;
  if (callsign_.size() < kDisplayName) {
    shortName_ = fields.Field(5);
    if (IsBlankRestored(shortName_)) {
      shortName_ = fields.Field(2);
      // A space of the restored name is a protected space, or a space that a quoted field kept.
      const auto firstSpace = shortName_.find_first_of(" \xA0");
      if (firstSpace != std::string_view::npos) shortName_ = shortName_.substr(0, firstSpace);
    }
    shortName_ = shortName_.substr(0, kDisplayName - callsign_.size());
  }
  city_ = fields.Field(3);
  withCity_ = !IsBlankAsSplit(city_);
  region_ = Abbreviated(lists, fields.Field(4));
  withRegion_ = !IsBlankAsSplit(region_);
  country_ = Abbreviated(lists, fields.Field(6));
}

std::size_t ContactLine::Size() const {
  return id_.size() + 1 + callsign_.size() + 1 + shortName_.size() +
         (withCity_ ? 1 + city_.size() : 0) + (withRegion_ ? 1 + region_.size() : 0) + 1 +
         country_.size();
}

char* ContactLine::WriteTo(char* to) const {
  // ID and callsign keep their protected spaces; everything after the callsign's space has its
  // spaces restored, in one pass once it is written.
  to = Put(to, id_);
  *to++ = ',';
  to = Put(to, callsign_);
  *to++ = ' ';
  char* const restoreFrom = to;
  to = Put(to, shortName_);
  if (withCity_) {
    *to++ = ',';
    to = Put(to, city_);
  }
  if (withRegion_) {
    *to++ = '|';
    to = Put(to, region_);
  }
  *to++ = '|';
  to = Put(to, country_);
  RestoreSpacesInPlace(restoreFrom, static_cast<std::size_t>(to - restoreFrom));
  return to;
}

void AppendContactLine(const ConversionLists& lists, std::string& out) {
  const ContactLine line(lists);
  const std::size_t from = out.size();
  out.resize(from + line.Size());
  line.WriteTo(out.data() + from);
}

std::string BuildContactLine(const ConversionLists& lists) {
  std::string line;
  AppendContactLine(lists, line);
  return line;
}

}  // namespace veltrano
