#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/conversion_lists.h"

namespace veltrano {

// The pieces of the contact line of the record in lists.slFields (split from a protected line):
// "ID,callsign short-name[,city][|region]|country", the display name at most 16 bytes for a
// callsign of at most 15, region and country abbreviated by the region table. Missing fields
// read as empty. The pieces are views into the fields and the table, which must outlive them.
class ContactLine {
 public:
  explicit ContactLine(const ConversionLists& lists);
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
