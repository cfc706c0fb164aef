// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/record_sink.h"
#include "conversion/run_options.h"
#include "conversion/transform.h"

// The countries and regions of a database's records, counted in one streaming pass of the
// conversion: what `veltrano-convert --countries` prints, what the window offers to choose from
// when a database holds more contacts than the radio takes, and what the fill (fill_plan.h)
// orders the records by.

namespace veltrano {

// One region of a country as its records spell it (their region field).
struct RegionGroup {
  // The region as the records spell it (the first spelling met; ASCII letter case does not make
  // another), blanks around it removed, spaces restored. Empty for records without a region,
  // which the dialog shows as "(no region)".
  std::string name;
  // Its code in the region table (LookupRegionCode of the trimmed name), or empty. Regions that
  // share a code but not a name ("Niedersachsen", "Lower Saxony") are two regions.
  std::string code;
  std::uint64_t records = 0;
};

// One country as the records spell it and as the contacts file abbreviates it.
struct CountryGroup {
  // The country as the database spells it (the first spelling met; letter case does not make
  // another), blanks around it removed, spaces restored. Empty for records without a country.
  // Records whose country field is a country code of the region table ("GER") belong to that
  // code's group of the table's name ("Germany"), which they name when no record spells it.
  std::string name;
  // Its code in the contacts file (CountryCode), or empty. Records of one name whose codes
  // differ (" Germany " has none, "Germany" has GER) are two groups.
  std::string code;
  std::uint64_t records = 0;
  // Its regions, most records first, equal numbers by name; their records add up to records.
  std::vector<RegionGroup> regions;
};

// What the census keeps of each record for the fill (CountryCensus::Record).
struct CensusRecord {
  std::uint32_t group;   // index in Groups()
  std::uint32_t region;  // index in Groups()[group].regions
  // A number for the record's ID, the same for equal IDs (a 7-digit ID is its own number; others
  // are numbered from 10,000,000 on in the order met), for one contact per ID.
  std::uint32_t id;
  // The number of the ID's first three digits (262 for 2621234), or kNoIdPrefix when the ID
  // does not begin with three digits.
  std::uint16_t prefix;
};

inline constexpr std::uint16_t kNoIdPrefix = 0xFFFF;

// The records of a database, by country and region.
class CountryCensus {
 public:
  // The records counted: those that a run with the same options writes (without a selection,
  // its "Lines accepted", repeated IDs and records without a country included).
  std::uint64_t Records() const { return records_; }
  // The groups, most records first, equal numbers by name, then by code.
  const std::vector<CountryGroup>& Groups() const { return groups_; }
  // Whether the census kept each record (Record, and so PlanFill and Chosen with dedupe).
  bool HasIds() const { return hasIds_; }
  // Record i of those counted, in file order (i < Records(); needs HasIds). i is the record's
  // place that RecordSelection::keep is indexed by.
  CensusRecord Record(std::uint64_t i) const;
  // Every ID number is below it.
  std::uint32_t IdLimit() const { return idLimit_; }
  // The number of an ID (7 bytes, as the database has it): a 7-digit ID's own, another's as
  // the census numbered it, or nothing for another that no record of the census has.
  std::optional<std::uint32_t> IdNumberOf(std::string_view id) const;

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
  // The records of one block of the input, in file order (with ids): their ID numbers, and each
  // one's region as one number over all groups (regionStart_[group] + region); a region number
  // from 0xFFFF on is kept in wide by the record's place in the block, so that a record costs 6
  // bytes. The blocks are the census's as the core's threads filled them, never copied again.
  struct RecordBlock {
    std::uint64_t sequence = 0;  // the block's place in the input
    std::vector<std::uint32_t> ids;
    std::vector<std::uint16_t> regions;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> wide;  // sorted
  };
  std::vector<RecordBlock> blocks_;        // in file order
  std::vector<std::uint64_t> blockStart_;  // the first record of each block, and one past the last
  // The block of record i << kIndexShift, so that Record finds a block in a step or two.
  static constexpr unsigned kIndexShift = 10;
  std::vector<std::uint32_t> blockIndex_;
  std::vector<std::uint32_t> regionStart_;  // by group, and one past the last
  std::vector<std::uint32_t> groupOfRegion_;
  std::vector<std::uint16_t> otherPrefixes_;  // of the IDs numbered from 10,000,000 on
  std::vector<std::pair<std::uint64_t, std::uint32_t>> otherNumbers_;  // their bytes, sorted
};

// Returns the census of the records of inputPath that a run with options writes (the names as
// the database has them: options.ascii is not applied), read in blocks through TransformCore
// like the run and writing nothing; with ids, the census keeps each record (Record). Throws
// EFOpenError and EUtf16Input as the run does.
CountryCensus TakeCountryCensus(const std::string& inputPath, ConversionLists& lists,
                                const RunOptions& options, bool ids,
                                const TransformOptions& how = {});

}  // namespace veltrano
