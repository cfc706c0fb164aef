// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "conversion/conversion_lists.h"

namespace veltrano {

// Which records of a database become contacts: a radio takes 100,000, today's database has
// three times as many users. Empty lists and no limit keep every record.
struct RecordSelection {
  // Countries as the database names them or as the region table abbreviates them, any letter
  // case ("Germany", "GER").
  std::vector<std::string> countries;
  // Leading digits of the radio ID (a country's code: 262 and 263 for Germany).
  std::vector<std::string> idPrefixes;
  // Only the first record of each ID.
  bool dedupe = false;
  // At most this many records of those the other choices keep; 0 for no limit.
  std::size_t limit = 0;
  // The records to keep, by their place among the records that the ID prefixes keep (the record
  // index of a census taken with the same layout and prefixes): a fill's plan (FillPlan::keep).
  // With it, countries, dedupe and limit are not applied: the plan holds them.
  std::shared_ptr<const std::vector<bool>> keep;

  bool Selects() const {
    return !countries.empty() || !idPrefixes.empty() || dedupe || limit != 0 || keep != nullptr;
  }
};

// Returns the country of a record (field 6, spaces protected) without the blanks around it.
std::string_view TrimmedCountry(std::string_view field);

// The rule by which a list of countries (names as the database spells them or codes of the
// contacts file, any ASCII letter case; "" for records without a country) chooses a record: its
// country without the blanks around it equals one of the list, or its code (CountryCode) does. A
// country field that is a country code of the region table ("GER") is that country ("Germany").
class CountryMatcher {
 public:
  explicit CountryMatcher(const std::vector<std::string>& countries);
  bool Empty() const { return countries_.empty(); }
  // Whether the record whose country field (spaces protected) is field is chosen; reads the
  // region table of lists.
  bool Matches(std::string_view field, const ConversionLists& lists) const;
  // The same for a country known by its name (blanks around it removed, spaces protected) and
  // its code.
  bool Matches(std::string_view trimmedName, std::string_view code) const;

 private:
  std::vector<std::string> countries_;  // folded to capital letters, spaces protected
};

// The ID prefixes of a selection, looked up in a time that does not grow with their number (a
// list of 30,000 took 6.5 s for 34,000 records when each was compared in turn): a set of them
// for each length.
class IdPrefixes {
 public:
  explicit IdPrefixes(const std::vector<std::string>& prefixes);
  // Whether there were no prefixes at all.
  bool Empty() const { return empty_; }
  // Whether id (7 bytes) begins with one of the prefixes; one longer than 7 bytes begins none.
  bool Match(std::string_view id) const;

 private:
  static constexpr std::size_t kLongest = 7;
  bool empty_;
  std::vector<std::size_t> lengths_;                      // of the prefixes, each once
  std::unordered_set<std::uint64_t> keys_[kLongest + 1];  // the prefixes' bytes, by length
};

// Decides record by record, in file order, which records the selection keeps. Reads the region
// table of lists, which must outlive it.
class RecordFilter {
 public:
  RecordFilter(const RecordSelection& selection, const ConversionLists& lists);
  // Whether the record in fields (in the database's order, field 0 of 7 bytes) is kept; a kept
  // record counts towards the limit and takes its ID for the repeated-ID test. With a keep set,
  // the records that the ID prefixes keep are numbered in the order they come.
  bool Keep(const FieldList& fields);

 private:
  const ConversionLists& lists_;
  CountryMatcher countries_;
  IdPrefixes idPrefixes_;
  bool dedupe_;
  std::size_t limit_;
  std::shared_ptr<const std::vector<bool>> keep_;
  std::uint64_t place_ = 0;  // of the next record that the ID prefixes keep
  std::size_t kept_ = 0;
  std::unordered_set<std::uint64_t> ids_;
};

}  // namespace veltrano
