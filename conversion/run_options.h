// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "conversion/input_layout.h"
#include "conversion/record_selection.h"

namespace veltrano {

struct OwnContacts;  // conversion/own_contacts.h

// What a run may do beyond the plain conversion; the defaults give exactly the plain one.
struct RunOptions {
  InputLayout layout = InputLayout::kAuto;
  RecordSelection selection;
  // Names, cities, regions, nicknames and countries in ASCII.
  bool ascii = false;
  // The folder of the contacts file; empty for the input's own folder.
  std::string outputDir;
  // The user's own contacts, written first (the first ownLimit of them); the selection must
  // leave out the database's records of their IDs (FillRequest::own does).
  std::shared_ptr<const OwnContacts> own;
  std::uint64_t ownLimit = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace veltrano
