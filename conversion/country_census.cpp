// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/country_census.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/record_pipeline.h"
#include "conversion/record_selection.h"
#include "conversion/record_split.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// A 7-digit ID is its own number; every other ID of 7 bytes gets a number from here on.
constexpr std::uint32_t kFirstOtherId = 10000000;

// A region number from here on does not fit a record's 16 bits.
constexpr std::uint32_t kWideRegion = 0xFFFF;
// The place of a group's name that no record spells (a country code's group named by the table).
constexpr std::uint64_t kNoSpelling = ~std::uint64_t{0};

// A vector that grows in chunks and gives them back as they are read, so that moving its
// records into one exact vector at the end needs no second copy of them all.
template <typename T>
using Chunked = std::deque<T>;

}  // namespace

// Groups the records as they come by their trimmed country in capital letters and its code, and
// within a group by the trimmed region in capital letters. A second thread's records go to a
// taker of their own, taken in at the end.
class CensusTaker : public RecordSink {
 public:
  CensusTaker(const ConversionLists& lists, bool ids) : lists_(lists), keepRecords_(ids) {
    census_.hasIds_ = ids;
  }

  void Add(const FieldList& fields, std::uint64_t order) override {
    ++census_.records_;
    const std::size_t group = GroupOf(fields.Field(6), order);
    const std::uint32_t region = RegionOf(group, fields.Field(4), order);
    ++census_.groups_[group].records;
    ++regions_[region].records;
    if (!keepRecords_) return;
    const std::uint64_t block = order >> 32;
    if (runs_.empty() || runs_.back().first != block) runs_.emplace_back(block, 0);
    ++runs_.back().second;
    ids_.push_back(IdNumber(fields.Field(0)));
    if (region >= kWideRegion) wide_.emplace_back(recordRegions_.size(), region);
    recordRegions_.push_back(static_cast<std::uint16_t>(std::min(region, kWideRegion)));
  }

  RecordSink* ForSecondThread() override {
    secondThread_ = std::make_unique<CensusTaker>(lists_, keepRecords_);
    return secondThread_.get();
  }

  CountryCensus Done();

 private:
  struct Region {
    std::string name;
    std::string code;
    std::uint32_t group;
    std::uint64_t records = 0;
    std::uint64_t firstOrder;
  };

  std::size_t GroupOf(std::string_view field, std::uint64_t order) {
    // The records of a database come sorted by ID, and neighbours mostly share their country.
    if (lastHeld_ && field == lastField_) return lastGroup_;
    const std::string_view country = TrimmedCountry(field);
    std::string_view code = CountryCode(lists_, field);
    std::string name = RestoreSpaces(country);
    std::uint64_t spelledAt = order;
    if (code.empty()) {
      // A country field that is a country's code ("GER") stands for that country.
      const std::size_t row = CountryRowOfCode(lists_, country);
      if (row != StringList::kNotFound) {
        code = lists_.slRegionCodes[row];
        name = RestoreSpaces(lists_.slRegionNames[row]);
        key_.assign(lists_.slRegionNames[row]);
        spelledAt = kNoSpelling;
      } else {
        key_.assign(country);
      }
    } else {
      key_.assign(country);
    }
    std::transform(key_.begin(), key_.end(), key_.begin(), ascii::ToUpper<char>);
    key_.push_back('\0');
    key_.append(code);
    lastGroup_ = AddGroup(key_, std::move(name), code, spelledAt);
    lastField_.assign(field);
    lastHeld_ = true;
    lastRegionHeld_ = false;
    return lastGroup_;
  }

  // The group of key; a new one is named name, an older one takes name when order comes first
  // (this thread's records come in file order, the second thread's are taken in at the end).
  std::size_t AddGroup(const std::string& key, std::string name, std::string_view code,
                       std::uint64_t order) {
    const auto [at, added] = groupOf_.try_emplace(key, census_.groups_.size());
    if (added) {
      census_.groups_.push_back({std::move(name), std::string(code), 0, {}});
      keys_.push_back(key);
      firstOrder_.push_back(order);
      regionOf_.emplace_back();
    } else if (order < firstOrder_[at->second]) {
      census_.groups_[at->second].name = std::move(name);
      firstOrder_[at->second] = order;
    }
    return at->second;
  }

  std::uint32_t RegionOf(std::size_t group, std::string_view field, std::uint64_t order) {
    if (lastRegionHeld_ && field == lastRegionField_) return lastRegion_;
    const std::string_view region = TrimmedCountry(field);
    lastRegion_ = AddRegion(group, ascii::UpperCased(region), RestoreSpaces(region),
                            CountryCode(lists_, region), order);
    lastRegionField_.assign(field);
    lastRegionHeld_ = true;
    return lastRegion_;
  }

  std::uint32_t AddRegion(std::size_t group, std::string key, std::string name,
                          std::string_view code, std::uint64_t order) {
    const auto [at, added] =
        regionOf_[group].try_emplace(std::move(key), static_cast<std::uint32_t>(regions_.size()));
    if (added) {
      regions_.push_back(
          {std::move(name), std::string(code), static_cast<std::uint32_t>(group), 0, order});
    } else if (order < regions_[at->second].firstOrder) {
      regions_[at->second].name = std::move(name);
      regions_[at->second].firstOrder = order;
    }
    return at->second;
  }

  std::uint32_t IdNumber(std::string_view id) {
    std::uint32_t number = 0;
    bool digits = id.size() == 7;
    for (std::size_t i = 0; digits && i < id.size(); ++i) {
      digits = id[i] >= '0' && id[i] <= '9';
      number = number * 10 + static_cast<std::uint32_t>(id[i] - '0');
    }
    if (digits) return number;
    std::uint64_t key = 0;
    std::memcpy(&key, id.data(), std::min(id.size(), sizeof key));
    return OtherIdNumber(key);
  }

  std::uint32_t OtherIdNumber(std::uint64_t key) {
    const auto [at, added] =
        otherIds_.try_emplace(key, kFirstOtherId + static_cast<std::uint32_t>(otherIds_.size()));
    if (added) otherKeys_.push_back(key);
    return at->second;
  }

  // The number of the first three digits of the ID whose first bytes are key.
  static std::uint16_t PrefixOfKey(std::uint64_t key) {
    char bytes[sizeof key];
    std::memcpy(bytes, &key, sizeof key);
    std::uint16_t prefix = 0;
    for (int i = 0; i < 3; ++i) {
      if (bytes[i] < '0' || bytes[i] > '9') return kNoIdPrefix;
      prefix = static_cast<std::uint16_t>(prefix * 10 + (bytes[i] - '0'));
    }
    return prefix;
  }

  // Takes the other taker's groups, regions and records in; the records stay the other's until
  // Done puts both in file order. Returns the numbers of the other's regions here.
  std::vector<std::uint32_t> TakeIn(CensusTaker& other) {
    census_.records_ += other.census_.records_;
    std::vector<std::size_t> groupHere(other.census_.groups_.size());
    for (std::size_t i = 0; i < other.census_.groups_.size(); ++i) {
      CountryGroup& from = other.census_.groups_[i];
      groupHere[i] =
          AddGroup(other.keys_[i], std::move(from.name), from.code, other.firstOrder_[i]);
      census_.groups_[groupHere[i]].records += from.records;
    }
    std::vector<std::uint32_t> regionHere(other.regions_.size());
    for (std::size_t group = 0; group < other.regionOf_.size(); ++group) {
      for (auto& [key, index] : other.regionOf_[group]) {
        Region& from = other.regions_[index];
        regionHere[index] =
            AddRegion(groupHere[group], key, std::move(from.name), from.code, from.firstOrder);
        regions_[regionHere[index]].records += from.records;
      }
    }
    return regionHere;
  }

  const ConversionLists& lists_;
  const bool keepRecords_;
  CountryCensus census_;
  std::unordered_map<std::string, std::size_t> groupOf_;
  std::vector<std::string> keys_;          // of each group, by its index
  std::vector<std::uint64_t> firstOrder_;  // where each group's name was met
  std::vector<std::unordered_map<std::string, std::uint32_t>> regionOf_;  // by group
  std::vector<Region> regions_;
  std::unordered_map<std::uint64_t, std::uint32_t> otherIds_;
  std::vector<std::uint64_t> otherKeys_;  // by number, from kFirstOtherId on
  // By record, in the order taken: the ID number and the region (kWideRegion for one in wide_).
  Chunked<std::uint32_t> ids_;
  Chunked<std::uint16_t> recordRegions_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> wide_;
  // The records taken, block by block: the block's place in the input and its records.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> runs_;
  std::string key_;
  std::string lastField_;
  bool lastHeld_ = false;
  std::size_t lastGroup_ = 0;
  std::string lastRegionField_;
  bool lastRegionHeld_ = false;
  std::uint32_t lastRegion_ = 0;
  std::unique_ptr<CensusTaker> secondThread_;
};

CountryCensus CensusTaker::Done() {
  std::vector<std::uint32_t> regionThere;  // the second thread's regions' numbers here
  if (secondThread_) regionThere = TakeIn(*secondThread_);
  // The groups most records first, each group's regions too; the regions numbered group by group.
  std::vector<std::size_t> groupOrder(census_.groups_.size());
  for (std::size_t i = 0; i < groupOrder.size(); ++i) groupOrder[i] = i;
  const auto& groups = census_.groups_;
  std::stable_sort(groupOrder.begin(), groupOrder.end(), [&groups](std::size_t a, std::size_t b) {
    if (groups[a].records != groups[b].records) return groups[a].records > groups[b].records;
    return groups[a].name != groups[b].name ? groups[a].name < groups[b].name
                                            : groups[a].code < groups[b].code;
  });
  std::vector<std::vector<std::uint32_t>> regionsOfGroup(groups.size());
  for (std::uint32_t r = 0; r < regions_.size(); ++r)
    regionsOfGroup[regions_[r].group].push_back(r);
  std::vector<CountryGroup> sorted;
  sorted.reserve(groups.size());
  std::vector<std::uint32_t> finalRegion(regions_.size());
  census_.regionStart_.clear();
  census_.groupOfRegion_.clear();
  std::uint32_t next = 0;
  for (const std::size_t g : groupOrder) {
    std::vector<std::uint32_t>& mine = regionsOfGroup[g];
    std::stable_sort(mine.begin(), mine.end(), [this](std::uint32_t a, std::uint32_t b) {
      if (regions_[a].records != regions_[b].records)
        return regions_[a].records > regions_[b].records;
      return regions_[a].name < regions_[b].name;
    });
    sorted.push_back(std::move(census_.groups_[g]));
    census_.regionStart_.push_back(next);
    for (const std::uint32_t r : mine) {
      finalRegion[r] = next++;
      census_.groupOfRegion_.push_back(static_cast<std::uint32_t>(sorted.size() - 1));
      sorted.back().regions.push_back(
          {std::move(regions_[r].name), std::move(regions_[r].code), regions_[r].records});
    }
  }
  census_.regionStart_.push_back(next);
  census_.groups_ = std::move(sorted);
  regions_.clear();
  regions_.shrink_to_fit();
  regionOf_.clear();

  if (keepRecords_) {
    CensusTaker* const second = secondThread_.get();
    census_.ids_.reserve(census_.records_);
    census_.regions_.reserve(census_.records_);
    // Both takers' records in file order, block by block; each taker's chunks are given back as
    // they are read.
    struct Source {
      CensusTaker* taker;
      const std::vector<std::uint32_t>* regionHere;  // null: the numbers are this taker's
      std::size_t run = 0;
      std::uint64_t taken = 0;  // records of the taker moved
      std::size_t wide = 0;
    };
    Source sources[2] = {{this, nullptr}, {second, &regionThere}};
    const std::size_t count = second != nullptr ? 2 : 1;
    for (;;) {
      Source* from = nullptr;
      for (std::size_t s = 0; s < count; ++s) {
        Source& source = sources[s];
        if (source.run == source.taker->runs_.size()) continue;
        if (from == nullptr ||
            source.taker->runs_[source.run].first < from->taker->runs_[from->run].first)
          from = &source;
      }
      if (from == nullptr) break;
      CensusTaker& taker = *from->taker;
      for (std::uint64_t n = taker.runs_[from->run++].second; n != 0; --n) {
        std::uint32_t id = taker.ids_.front();
        taker.ids_.pop_front();
        // The other taker numbered the IDs that are no numbers by itself.
        if (from->regionHere != nullptr && id >= kFirstOtherId)
          id = OtherIdNumber(taker.otherKeys_[id - kFirstOtherId]);
        std::uint32_t region = taker.recordRegions_.front();
        taker.recordRegions_.pop_front();
        if (region == kWideRegion) region = taker.wide_[from->wide++].second;
        if (from->regionHere != nullptr) region = (*from->regionHere)[region];
        region = finalRegion[region];
        if (region >= kWideRegion) census_.wideRegions_.emplace_back(census_.ids_.size(), region);
        census_.ids_.push_back(id);
        census_.regions_.push_back(static_cast<std::uint16_t>(std::min(region, kWideRegion)));
        ++from->taken;
      }
    }
    census_.otherPrefixes_.reserve(otherKeys_.size());
    for (const std::uint64_t key : otherKeys_) census_.otherPrefixes_.push_back(PrefixOfKey(key));
  }
  secondThread_.reset();
  census_.idLimit_ = kFirstOtherId + static_cast<std::uint32_t>(otherIds_.size());
  return std::move(census_);
}

CensusRecord CountryCensus::Record(std::uint64_t i) const {
  std::uint32_t region = regions_[i];
  if (region == kWideRegion) {
    const auto at = std::lower_bound(wideRegions_.begin(), wideRegions_.end(),
                                     std::pair<std::uint64_t, std::uint32_t>(i, 0));
    region = at->second;
  }
  const std::uint32_t group = groupOfRegion_[region];
  const std::uint32_t id = ids_[i];
  const std::uint16_t prefix = id < kFirstOtherId ? static_cast<std::uint16_t>(id / 10000)
                                                  : otherPrefixes_[id - kFirstOtherId];
  return {group, region - regionStart_[group], id, prefix};
}

std::uint64_t CountryCensus::Chosen(const std::vector<std::string>& chosen, bool dedupe) const {
  const CountryMatcher matcher(chosen);
  std::vector<bool> matches;
  std::uint64_t total = 0;
  for (const CountryGroup& group : groups_) {
    matches.push_back(matcher.Matches(ProtectSpaces(group.name), group.code));
    if (matches.back()) total += group.records;
  }
  if (!dedupe || !hasIds_) return total;
  total = 0;
  std::vector<std::uint64_t> seen(idLimit_ / 64 + 1, 0);
  for (std::uint64_t i = 0; i < records_; ++i) {
    const CensusRecord record = Record(i);
    if (!matches[record.group]) continue;
    std::uint64_t& word = seen[record.id / 64];
    const std::uint64_t bit = std::uint64_t{1} << (record.id % 64);
    if ((word & bit) == 0) ++total;
    word |= bit;
  }
  return total;
}

CountryCensus TakeCountryCensus(const std::string& inputPath, ConversionLists& lists,
                                const RunOptions& options, bool ids, const TransformOptions& how) {
  RunOptions counting = options;
  counting.ascii = false;  // the names as the database has them, which --country takes
  RecordPipeline pipeline(counting, lists);
  InputFile input(inputPath);
  std::string firstLine(kFirstLineStart, '\0');
  firstLine.resize(input.ReadAt(0, firstLine.data(), firstLine.size()));
  RefuseUtf16(firstLine);
  pipeline.Begin(FirstLineOf(std::move(firstLine)));

  NullLog log;
  NullProgress progress;
  NullContacts contacts;
  CensusTaker taker(lists, ids);
  std::optional<TransformCore> core;
  // The lines are not counted: nothing is logged.
  core.emplace(lists, log, progress, contacts, OptionsFor(how, pipeline, input.SizeAtOpen()),
               &pipeline, &taker);
  core->Begin(inputPath, 0);
  for (std::uint64_t left = input.SizeAtOpen(); left != 0;) {
    const std::span<char> space = core->SpaceForInput();
    const std::size_t got = input.Read(
        space.data(), static_cast<std::size_t>(std::min<std::uint64_t>(space.size(), left)));
    left = got != 0 && core->Commit(got) ? left - got : 0;
  }
  core->EndInput();
  // The second thread has ended before its records are taken in.
  core.reset();
  return taker.Done();
}

}  // namespace veltrano
