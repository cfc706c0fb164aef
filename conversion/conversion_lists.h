// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/contact_list.h"
#include "conversion/line_list.h"
#include "conversion/record_split.h"
#include "conversion/string_list.h"

namespace veltrano {

// The five lists of the conversion: created once by the window (FormCreate) or the command line
// and kept until the program ends. The region table (slRegionNames, slRegionCodes) is filled by
// FillRegionTable; the other three hold the last run's data until the next run.
struct ConversionLists {
  LineList slUserDb;       // the input file's lines, spaces protected as 0xA0
  FieldList slFields;      // the fields of the line being converted
  ContactList slContacts;  // the contact lines, as the contacts file's bytes
  StringList slRegionNames;
  StringList slRegionCodes;
};

}  // namespace veltrano
