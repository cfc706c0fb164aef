// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/record_sink.h"
#include "conversion/run_options.h"
#include "conversion/transform.h"

// The countries of a database's records, counted in one streaming pass of the conversion: what
// `veltrano-convert --countries` prints, and what the window offers to choose from when a
// database holds more contacts than the radio takes.

namespace veltrano {

// One country as the records spell it and as the contacts file abbreviates it.
struct CountryGroup {
  // The country as the database spells it (the first spelling met; letter case does not make
  // another), blanks around it removed, spaces restored. Empty for records without a country.
  std::string name;
  // Its code in the contacts file (CountryCode), or empty. Records of one name whose codes
  // differ (" Germany " has none, "Germany" has GER) are two groups.
  std::string code;
  std::uint64_t records = 0;
  // With ids, a number for the ID of each record (a 7-digit ID is its own number).
  std::vector<std::uint32_t> ids;
};

// The records of a database, by country.
class CountryCensus {
 public:
  // The records counted: those that a run with the same options writes (without a selection,
  // its "Lines accepted", repeated IDs and records without a country included).
  std::uint64_t Records() const { return records_; }
  // The groups, most records first, equal numbers by name, then by code.
  const std::vector<CountryGroup>& Groups() const { return groups_; }
  // Whether the groups carry their records' IDs.
  bool HasIds() const { return hasIds_; }

  // The number of contacts that a run keeping the countries chosen (RecordSelection::countries,
  // as given to --country: names or codes, any letter case; "" for records without a country)
  // writes; with dedupe (needs HasIds), the number of distinct IDs among them, as --dedupe
  // writes. The same rule as the run's: CountryMatcher.
  std::uint64_t Chosen(const std::vector<std::string>& chosen, bool dedupe) const;

 private:
  friend class CensusTaker;
  std::uint64_t records_ = 0;
  std::vector<CountryGroup> groups_;
  bool hasIds_ = false;
  std::uint32_t idLimit_ = 0;  // every ID number is below it
};

// Returns the census of the records of inputPath that a run with options writes (the names as
// the database has them: options.ascii is not applied), read in blocks through TransformCore
// like the run and writing nothing; with ids, each group keeps its records' IDs. Throws
// EFOpenError and EUtf16Input as the run does.
CountryCensus TakeCountryCensus(const std::string& inputPath, ConversionLists& lists,
                                const RunOptions& options, bool ids,
                                const TransformOptions& how = {});

}  // namespace veltrano
