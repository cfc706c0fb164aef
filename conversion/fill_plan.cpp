// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/fill_plan.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "conversion/record_selection.h"
#include "conversion/record_split.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// A name as the census's names compare: blanks around it removed as the census removes them,
// every space (also a protected one) a space, ASCII letters in capitals.
std::string Normal(std::string_view name) {
  std::string normal(TrimmedCountry(ProtectSpaces(name)));
  for (char& c : normal) c = c == kProtectedSpace ? ' ' : ascii::ToUpper(c);
  return normal;
}

// Whether a name of the census (trimmed, spaces restored) is normal, without a copy: a stored
// list of hundreds of rows is looked up in a census of 300,000 regions.
bool SameName(std::string_view normal, std::string_view name) {
  if (name.size() != normal.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i] == kProtectedSpace ? ' ' : ascii::ToUpper(name[i]);
    if (c != normal[i]) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void AppendEscaped(std::string& to, std::string_view name) {
  for (const char c : name) {
    if (c == '\\' || c == '/' || c == ',') to += '\\';
    to += c;
  }
}

constexpr std::uint32_t kNoRow = 0xFFFFFFFF;
constexpr std::size_t kPrefixes = 1000;

}  // namespace

std::string FormatRowItem(const RowItem& item) {
  std::string text;
  AppendEscaped(text, item.country);
  if (item.region) {
    text += '/';
    AppendEscaped(text, *item.region);
  }
  return text;
}

std::optional<RowItem> ParseRowItem(std::string_view text) {
  std::string parts[2];
  std::size_t part = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      if (++i == text.size()) return std::nullopt;
      parts[part] += text[i];
    } else if (text[i] == '/') {
      if (part == 1) return std::nullopt;
      part = 1;
    } else {
      parts[part] += text[i];
    }
  }
  RowItem item{std::string(TrimBlanks(parts[0])), std::nullopt};
  if (part == 1) item.region = std::string(TrimBlanks(parts[1]));
  return item;
}

std::vector<std::string_view> SplitRowList(std::string_view text) {
  std::vector<std::string_view> entries;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i + 1 < text.size() && text[i] == '\\') {
      ++i;  // the next byte is a name's, a comma too (ParseRowItem refuses one at the end)
      continue;
    }
    if (i < text.size() && text[i] != ',') continue;
    entries.push_back(text.substr(from, i - from));
    from = i + 1;
  }
  return entries;
}

std::optional<std::vector<RowItem>> ParseRowList(std::string_view text) {
  std::vector<RowItem> items;
  for (const std::string_view entry : SplitRowList(text)) {
    if (TrimBlanks(entry).empty()) return std::nullopt;
    std::optional<RowItem> item = ParseRowItem(entry);
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
  return items;
}

FillRow CountryRow(std::size_t group) { return FillRow{{RowPart{group}}}; }

FillRow RegionRow(std::size_t group, std::size_t region) {
  return FillRow{{RowPart{group, region}}};
}

std::optional<FillRow> FindRow(const CountryCensus& census, const RowItem& item) {
  // The rule of CountryMatcher: the name, or the code, ASCII letter case ignored.
  const std::string country = Normal(item.country);
  const std::string region = item.region ? Normal(*item.region) : std::string();
  FillRow row;
  const std::vector<CountryGroup>& groups = census.Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const bool named = SameName(country, groups[g].name) ||
                       (!groups[g].code.empty() && SameName(country, groups[g].code));
    if (!named) continue;
    if (!item.region) {
      row.parts.push_back({g});
      continue;
    }
    const std::vector<RegionGroup>& regions = groups[g].regions;
    for (std::size_t r = 0; r < regions.size(); ++r) {
      if (SameName(region, regions[r].name)) row.parts.push_back({g, r});
    }
  }
  if (row.parts.empty()) return std::nullopt;
  return row;
}

FillPlan PlanFill(const CountryCensus& census, const FillRequest& request) {
  FillPlan plan;
  const std::vector<CountryGroup>& groups = census.Groups();
  const std::uint64_t records = census.HasIds() ? census.Records() : 0;
  const std::size_t rowCount = request.rows.size();
  plan.rows.resize(rowCount);

  // The first row that holds each region (over all groups, group by group).
  std::vector<std::size_t> regionStart(groups.size() + 1, 0);
  for (std::size_t g = 0; g < groups.size(); ++g)
    regionStart[g + 1] = regionStart[g] + groups[g].regions.size();
  std::vector<std::uint32_t> rowOfRegion(regionStart.back(), kNoRow);
  std::vector<bool> regionChosenIn(groups.size(), false);
  for (std::size_t k = 0; k < rowCount; ++k) {
    for (const RowPart& part : request.rows[k].parts) {
      if (part.group >= groups.size()) continue;
      const std::size_t start = regionStart[part.group];
      const std::size_t regions = groups[part.group].regions.size();
      if (part.region == RowPart::kWholeCountry) {
        for (std::size_t r = 0; r < regions; ++r) {
          std::uint32_t& row = rowOfRegion[start + r];
          if (row == kNoRow) row = static_cast<std::uint32_t>(k);
        }
      } else if (part.region < regions) {
        std::uint32_t& row = rowOfRegion[start + part.region];
        if (row == kNoRow) row = static_cast<std::uint32_t>(k);
        regionChosenIn[part.group] = true;
      }
    }
  }

  // Each record's bucket: its row, then (with fill) the rest of the countries of chosen regions,
  // then one bucket per three-digit number by nearness, then the IDs without such a number.
  std::vector<std::uint32_t> bucketOf(records);
  std::array<bool, kPrefixes> chosenPrefix{};
  bool anyPrefix = false;
  for (std::uint64_t i = 0; i < records; ++i) {
    const CensusRecord record = census.Record(i);
    const std::uint32_t row = rowOfRegion[regionStart[record.group] + record.region];
    bucketOf[i] = row;
    if (row != kNoRow && record.prefix != kNoIdPrefix) {
      chosenPrefix[record.prefix] = true;
      anyPrefix = true;
    }
  }
  const auto restOfRegions = static_cast<std::uint32_t>(rowCount);
  const std::uint32_t firstNear = restOfRegions + 1;
  const std::uint32_t noPrefix = firstNear + static_cast<std::uint32_t>(kPrefixes);
  const std::uint32_t buckets = noPrefix + 1;
  // The three-digit numbers by their distance to the nearest chosen one, then by the number.
  std::array<std::uint32_t, kPrefixes> rank{};
  if (anyPrefix) {
    std::array<std::uint32_t, kPrefixes> distance{};
    for (std::size_t p = 0; p < kPrefixes; ++p) {
      std::size_t best = kPrefixes;
      for (std::size_t q = 0; q < kPrefixes; ++q) {
        if (chosenPrefix[q]) best = std::min<std::size_t>(best, p > q ? p - q : q - p);
      }
      distance[p] = static_cast<std::uint32_t>(best);
    }
    std::array<std::uint32_t, kPrefixes> byNearness{};
    for (std::uint32_t p = 0; p < kPrefixes; ++p) byNearness[p] = p;
    std::stable_sort(byNearness.begin(), byNearness.end(),
                     [&distance](auto a, auto b) { return distance[a] < distance[b]; });
    for (std::uint32_t r = 0; r < kPrefixes; ++r) rank[byNearness[r]] = r;
  }
  for (std::uint64_t i = 0; i < records; ++i) {
    if (bucketOf[i] != kNoRow) continue;
    if (!request.fill) {
      bucketOf[i] = buckets;  // stays out
      continue;
    }
    const CensusRecord record = census.Record(i);
    if (regionChosenIn[record.group]) {
      bucketOf[i] = restOfRegions;
    } else if (!anyPrefix) {
      // No chosen number to be near: the database's order.
      bucketOf[i] = firstNear;
    } else {
      bucketOf[i] = record.prefix == kNoIdPrefix ? noPrefix : firstNear + rank[record.prefix];
    }
  }

  // The records in the order of the fill: by bucket, each in the database's order.
  std::vector<std::uint64_t> start(buckets + 2, 0);
  for (std::uint64_t i = 0; i < records; ++i) ++start[bucketOf[i] + 1];
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::vector<std::uint32_t> order(start[buckets]);
  {
    std::vector<std::uint64_t> next(start.begin(), start.end() - 1);
    for (std::uint64_t i = 0; i < records; ++i) {
      if (bucketOf[i] < buckets) order[next[bucketOf[i]]++] = static_cast<std::uint32_t>(i);
    }
  }
  bucketOf.clear();
  bucketOf.shrink_to_fit();

  auto keep = std::make_shared<std::vector<bool>>(records, false);
  std::vector<std::uint64_t> seen;
  // The database's records of the own contacts' IDs are replaced: they count as met.
  if (request.own) {
    seen.assign(census.IdLimit() / 64 + 1, 0);
    for (std::size_t i = 0; i < request.own->Count(); ++i) {
      const std::optional<std::uint32_t> number = census.IdNumberOf(request.own->Id(i));
      if (number && *number < census.IdLimit())
        seen[*number / 64] |= std::uint64_t{1} << (*number % 64);
    }
  }
  if (request.dedupe && seen.empty()) seen.assign(census.IdLimit() / 64 + 1, 0);
  const bool dedupe = request.dedupe;
  // Whether the record goes in as far as its ID is concerned: not an own contact's, and with
  // dedupe not met before; marks it as met.
  const auto firstOfId = [&seen, &census, dedupe](std::uint32_t i) {
    if (seen.empty()) return true;
    const std::uint32_t id = census.Record(i).id;
    std::uint64_t& word = seen[id / 64];
    const std::uint64_t bit = std::uint64_t{1} << (id % 64);
    const bool first = (word & bit) == 0;
    if (dedupe) word |= bit;
    return first;
  };
  const std::uint64_t own =
      request.own ? std::min<std::uint64_t>(request.own->Count(), request.capacity) : 0;
  plan.own = own;
  const std::uint64_t capacity = request.capacity - own;
  std::uint64_t total = 0;
  std::uint64_t running = own;
  for (std::size_t k = 0; k < rowCount; ++k) {
    RowCount& row = plan.rows[k];
    for (std::uint64_t at = start[k]; at < start[k + 1]; ++at) {
      const std::uint32_t i = order[at];
      if (!firstOfId(i)) continue;
      ++row.count;
      if (total < capacity) {
        (*keep)[i] = true;
        ++total;
        ++row.taken;
      }
    }
    running += row.count;
    row.runningTotal = running;
    if (!plan.cutRow && row.taken < row.count) plan.cutRow = k;
  }

  std::vector<std::size_t> nearestOf(groups.size(), kNoRow);
  std::uint64_t at = start[rowCount];
  const std::uint64_t end = start[buckets];
  for (; at < end && total < capacity; ++at) {
    const std::uint32_t i = order[at];
    if (!firstOfId(i)) continue;
    (*keep)[i] = true;
    ++total;
    ++plan.nearestTotal;
    const std::uint32_t group = census.Record(i).group;
    if (nearestOf[group] == kNoRow) {
      nearestOf[group] = plan.nearest.size();
      plan.nearest.push_back({group});
    }
    ++plan.nearest[nearestOf[group]].taken;
    plan.nearestCut = nearestOf[group];
  }
  // What the capacity left out of the fill.
  bool leftOut = false;
  for (; at < end; ++at) {
    const std::uint32_t i = order[at];
    if (!firstOfId(i)) continue;
    leftOut = true;
    const std::uint32_t group = census.Record(i).group;
    if (nearestOf[group] != kNoRow) plan.nearest[nearestOf[group]].inPart = true;
  }
  if (!leftOut || plan.nearest.empty()) plan.nearestCut.reset();
  plan.total = own + total;
  plan.keep = std::move(keep);
  return plan;
}

}  // namespace veltrano
