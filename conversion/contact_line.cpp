// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/contact_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "conversion/fast_bytes.h"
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

// The region table's code for the row found for field, or field itself.
std::string_view Abbreviated(const ConversionLists& lists, std::string_view field,
                             std::size_t row) {
  return row != StringList::kNotFound ? std::string_view(lists.slRegionCodes[row]) : field;
}

}  // namespace

std::size_t RegionMemo::Row(const ConversionLists& lists, std::string_view field) {
  if (held_ && field == std::string_view(bytes_, size_)) return row_;
  const std::size_t row = LookupRegionCode(lists, field);
  held_ = field.size() <= kLongest;
  if (held_) {
    // A missing field is an empty view without bytes.
    if (!field.empty()) std::memcpy(bytes_, field.data(), field.size());
    size_ = field.size();
    row_ = row;
  }
  return row;
}

ContactLine::ContactLine(const ConversionLists& lists) {
  RegionMemos once;
  *this = ContactLine(lists, once);
}

ContactLine::ContactLine(const ConversionLists& lists, RegionMemos& memos) {
  const FieldList& fields = lists.slFields;
  id_ = fields.Field(0);
  callsign_ = fields.Field(1);

  constexpr std::size_t kDisplayName = 15;
  if (callsign_.size() < kDisplayName) {
    shortName_ = fields.Field(5);
    if (IsBlankRestored(shortName_)) {
      shortName_ = fields.Field(2);
      // A space of the restored name is a protected space, or a space that a quoted field kept.
      // A loop, not find_first_of, which looks each byte up in the set of two.
      std::size_t firstSpace = 0;
      while (firstSpace < shortName_.size() && shortName_[firstSpace] != ' ' &&
             shortName_[firstSpace] != kProtectedSpace)
        ++firstSpace;
      shortName_ = shortName_.substr(0, firstSpace);
    }
    shortName_ = shortName_.substr(0, kDisplayName - callsign_.size());
  }
  city_ = fields.Field(3);
  withCity_ = !IsBlankAsSplit(city_);
  const std::string_view region = fields.Field(4);
  region_ = Abbreviated(lists, region, memos.region.Row(lists, region));
  withRegion_ = !IsBlankAsSplit(region_);
  // The field as it stands, as CountryCode looks it up: the selection by country and the
  // census of countries go by the code this line shows.
  const std::string_view country = fields.Field(6);
  country_ = Abbreviated(lists, country, memos.country.Row(lists, country));
}

std::size_t ContactLine::Size() const {
  return id_.size() + 1 + callsign_.size() + 1 + shortName_.size() +
         (withCity_ ? 1 + city_.size() : 0) + (withRegion_ ? 1 + region_.size() : 0) + 1 +
         country_.size();
}

char* ContactLine::WriteTo(char* to) const {
  to = fast::Copy(to, id_);
  *to++ = ',';
  to = fast::Copy(to, callsign_);
  *to++ = ' ';
  to = fast::CopyRestored(to, shortName_);
  if (withCity_) {
    *to++ = ',';
    to = fast::CopyRestored(to, city_);
  }
  if (withRegion_) {
    *to++ = '|';
    to = fast::CopyRestored(to, region_);
  }
  *to++ = '|';
  return fast::CopyRestored(to, country_);
}

}  // namespace veltrano
