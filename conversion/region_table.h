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

}  // namespace veltrano
