// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/conversion_lists.h"

namespace veltrano {

// Appends the 62 name/code rows of the region table to lists.slRegionNames and
// lists.slRegionCodes, names with their spaces protected as 0xA0. Never throws but bad_alloc.
void FillRegionTable(ConversionLists& lists);

// Returns the row of the first region name equal to field (as split, spaces protected) when
// ASCII letter case is ignored, or StringList::kNotFound; the code is lists.slRegionCodes[row].
inline std::size_t LookupRegionCode(const ConversionLists& lists, std::string_view field) {
  return lists.slRegionNames.IndexOfText(field);
}

// Returns the code that a record's contact line ends in for its country field (field 6 as
// split, spaces protected), or empty text when the region table has none and the line shows the
// field itself. The field is looked up as it stands: " Germany " (blanks around it) has no
// code. The contacts file, the selection by country and the census of countries all ask here.
inline std::string_view CountryCode(const ConversionLists& lists, std::string_view field) {
  const std::size_t row = LookupRegionCode(lists, field);
  return row != StringList::kNotFound ? std::string_view(lists.slRegionCodes[row])
                                      : std::string_view();
}

// The rows of the region table filled by FillRegionTable that name countries (Canada to
// Deutschland); the regions of Germany follow them.
inline constexpr std::size_t kCountryRows = 38;

// Returns the row of the first country of the region table whose code equals text (ASCII letter
// case ignored: "GER", "ger"), or StringList::kNotFound. A record whose country field is such a
// code belongs to that country.
std::size_t CountryRowOfCode(const ConversionLists& lists, std::string_view text);

}  // namespace veltrano
