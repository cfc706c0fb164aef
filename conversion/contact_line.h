#pragma once

#include <string>

#include "conversion/conversion_lists.h"

namespace veltrano {

// Composes the contact line of the record in lists.slFields (split from a protected line):
// "ID,callsign short-name[,city][|region]|country", the display name at most 16 bytes for a
// callsign of at most 15, region and country abbreviated by the region table. Missing fields
// read as empty. Never throws but bad_alloc.
std::string BuildContactLine(const ConversionLists& lists);

// The same line, appended to out: the run composes straight into the contacts file's bytes.
void AppendContactLine(const ConversionLists& lists, std::string& out);

}  // namespace veltrano
