// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/conversion_lists.h"

namespace veltrano {

// The region table's row for the field looked up last, so that the next lookup of the same bytes
// is one compare: the records of a database come sorted by ID, and neighbours mostly share their
// region and their country. The bytes are copied, since the field they came from (a line of a
// block, a quoted field collapsed for one line only) may change once the record is done.
class RegionMemo {
 public:
  // LookupRegionCode(lists, field) for the same lists on every call.
  std::size_t Row(const ConversionLists& lists, std::string_view field);

 private:
  // Longer than any region name: a longer field is looked up every time.
  static constexpr std::size_t kLongest = 32;
  char bytes_[kLongest] = {};
  std::size_t size_ = 0;
  bool held_ = false;  // bytes_ holds a field looked up
  std::size_t row_ = 0;
};

// The two lookups of every record: its region and its country.
struct RegionMemos {
  RegionMemo region;
  RegionMemo country;
};

// The pieces of the contact line of the record in lists.slFields (split from a protected line):
// "ID,callsign short-name[,city][|region]|country", the display name at most 16 bytes for a
// callsign of at most 15, region and country abbreviated by the region table. Missing fields
// read as empty. The pieces are views into the fields and the table, which must outlive them.
class ContactLine {
 public:
  explicit ContactLine(const ConversionLists& lists);
  // The same, the lookups through memos that serve one table's records one after the other.
  ContactLine(const ConversionLists& lists, RegionMemos& memos);
  // The line's length in bytes, known before it is written.
  std::size_t Size() const;
  // Writes the Size() bytes of the line at to and returns the end.
  char* WriteTo(char* to) const;

 private:
  std::string_view id_;
  std::string_view callsign_;
  std::string_view shortName_;
  std::string_view city_;
  std::string_view region_;
  std::string_view country_;
  bool withCity_ = false;
  bool withRegion_ = false;
};

}  // namespace veltrano
