// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/record_selection.h"

#include <algorithm>
#include <cstring>

#include "conversion/record_split.h"
#include "conversion/region_table.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

bool IsBlankRestored(char c) {
  return c == kProtectedSpace || static_cast<unsigned char>(c) <= 0x20;
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), ascii::ToUpper<char>);
  return folded;
}

// The bytes of text (at most 8) as one word, which hashes and compares faster than text.
std::uint64_t WordOf(std::string_view text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data(), std::min(text.size(), sizeof word));
  return word;
}

bool EqualsFolded(std::string_view folded, std::string_view text) {
  return folded.size() == text.size() &&
         std::equal(text.begin(), text.end(), folded.begin(),
                    [](char t, char f) { return ascii::ToUpper(t) == f; });
}

}  // namespace

std::string_view TrimmedCountry(std::string_view field) {
  while (!field.empty() && IsBlankRestored(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlankRestored(field.back())) field.remove_suffix(1);
  return field;
}

CountryMatcher::CountryMatcher(const std::vector<std::string>& countries) {
  for (const std::string& country : countries)
    countries_.push_back(Folded(TrimmedCountry(ProtectSpaces(country))));
}

bool CountryMatcher::Matches(std::string_view field, const ConversionLists& lists) const {
  const std::string_view code = CountryCode(lists, field);
  const std::string_view trimmed = TrimmedCountry(field);
  if (code.empty()) {
    // A country field that is a country's code ("GER") stands for that country.
    const std::size_t row = CountryRowOfCode(lists, trimmed);
    if (row != StringList::kNotFound)
      return Matches(lists.slRegionNames[row], lists.slRegionCodes[row]);
  }
  return Matches(trimmed, code);
}

bool CountryMatcher::Matches(std::string_view trimmedName, std::string_view code) const {
  return std::any_of(countries_.begin(), countries_.end(), [&](const std::string& wanted) {
    return EqualsFolded(wanted, trimmedName) || (!code.empty() && EqualsFolded(wanted, code));
  });
}

IdPrefixes::IdPrefixes(const std::vector<std::string>& prefixes) : empty_(prefixes.empty()) {
  for (const std::string& prefix : prefixes) {
    if (prefix.size() > kLongest) continue;
    if (keys_[prefix.size()].insert(WordOf(prefix)).second && keys_[prefix.size()].size() == 1)
      lengths_.push_back(prefix.size());
  }
}

bool IdPrefixes::Match(std::string_view id) const {
  return std::any_of(lengths_.begin(), lengths_.end(), [this, id](std::size_t length) {
    return length <= id.size() && keys_[length].contains(WordOf(id.substr(0, length)));
  });
}

RecordFilter::RecordFilter(const RecordSelection& selection, const ConversionLists& lists)
    : lists_(lists),
      countries_(selection.countries),
      idPrefixes_(selection.idPrefixes),
      dedupe_(selection.dedupe),
      limit_(selection.limit),
      keep_(selection.keep) {
  if (dedupe_) ids_.reserve(1u << 16);
}

bool RecordFilter::Keep(const FieldList& fields) {
  if (keep_) {
    if (!idPrefixes_.Empty() && !idPrefixes_.Match(fields.Field(0))) return false;
    const std::uint64_t place = place_++;
    return place < keep_->size() && (*keep_)[place];
  }
  if (limit_ != 0 && kept_ == limit_) return false;
  if (!countries_.Empty() && !countries_.Matches(fields.Field(6), lists_)) return false;
  if (!idPrefixes_.Empty() && !idPrefixes_.Match(fields.Field(0))) return false;
  // The ID has 7 bytes: it fits a word.
  if (dedupe_ && !ids_.insert(WordOf(fields.Field(0))).second) return false;
  ++kept_;
  return true;
}

}  // namespace veltrano
