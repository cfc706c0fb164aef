// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "conversion/input_layout.h"
#include "conversion/record_selection.h"

namespace veltrano {

// What a run may do beyond the plain conversion; the defaults give exactly the plain one.
struct RunOptions {
  InputLayout layout = InputLayout::kAuto;
  RecordSelection selection;
  // Names, cities, regions, nicknames and countries in ASCII.
  bool ascii = false;
  // The folder of the contacts file; empty for the input's own folder.
  std::string outputDir;
};

}  // namespace veltrano
