#include "conversion/record_selection.h"

#include <algorithm>
#include <cstring>

#include "conversion/record_split.h"
#include "conversion/region_table.h"

namespace veltrano {

namespace {

bool IsBlankRestored(char c) {
  return c == kProtectedSpace || static_cast<unsigned char>(c) <= 0x20;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), Upper);
  return folded;
}

bool EqualsFolded(std::string_view folded, std::string_view text) {
  return folded.size() == text.size() && std::equal(text.begin(), text.end(), folded.begin(),
                                                    [](char t, char f) { return Upper(t) == f; });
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
  return Matches(TrimmedCountry(field), CountryCode(lists, field));
}

bool CountryMatcher::Matches(std::string_view trimmedName, std::string_view code) const {
  return std::any_of(countries_.begin(), countries_.end(), [&](const std::string& wanted) {
    return EqualsFolded(wanted, trimmedName) || (!code.empty() && EqualsFolded(wanted, code));
  });
}

RecordFilter::RecordFilter(const RecordSelection& selection, const ConversionLists& lists)
    : lists_(lists),
      countries_(selection.countries),
      idPrefixes_(selection.idPrefixes),
      dedupe_(selection.dedupe),
      limit_(selection.limit) {
  if (dedupe_) ids_.reserve(1u << 16);
}

bool RecordFilter::PrefixMatches(std::string_view id) const {
  return std::any_of(idPrefixes_.begin(), idPrefixes_.end(),
                     [id](const std::string& prefix) { return id.starts_with(prefix); });
}

bool RecordFilter::Keep(const FieldList& fields) {
  if (limit_ != 0 && kept_ == limit_) return false;
  if (!countries_.Empty() && !countries_.Matches(fields.Field(6), lists_)) return false;
  if (!idPrefixes_.empty() && !PrefixMatches(fields.Field(0))) return false;
  if (dedupe_) {
    // The ID has 7 bytes: it fits a word, which hashes and compares faster than text.
    const std::string_view id = fields.Field(0);
    std::uint64_t key = 0;
    std::memcpy(&key, id.data(), std::min(id.size(), sizeof key));
    if (!ids_.insert(key).second) return false;
  }
  ++kept_;
  return true;
}

}  // namespace veltrano
