// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/country_census.h"

#include <algorithm>
#include <cstring>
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

}  // namespace

// Groups the records as they come by their trimmed country in capital letters and its code, and
// within a group by the trimmed region in capital letters. A second thread's records go to a
// taker of their own, taken in at the end.
class CensusTaker : public RecordSink {
  using Block = CountryCensus::RecordBlock;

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
    const std::uint64_t sequence = order >> 32;
    if (blocks_.empty() || blocks_.back().sequence != sequence) {
      // The block before is complete: it gives back what its lists did not fill.
      if (!blocks_.empty()) ShrinkToFit(blocks_.back());
      blocks_.emplace_back().sequence = sequence;
    }
    Block& block = blocks_.back();
    if (region >= kWideRegion)
      block.wide.emplace_back(static_cast<std::uint32_t>(block.regions.size()), region);
    block.ids.push_back(IdNumber(fields.Field(0)));
    block.regions.push_back(static_cast<std::uint16_t>(std::min(region, kWideRegion)));
  }

  RecordSink* ForSecondThread() override {
    secondThread_ = std::make_unique<CensusTaker>(lists_, keepRecords_);
    return secondThread_.get();
  }

  CountryCensus Done();

 private:
  // A region in 32 bytes: a database has thousands (each of the two threads' takers holds them
  // all), and the census must stay within a quarter of the input's size.
  struct Region {
    std::uint64_t firstOrder;
    std::uint64_t records;
    std::uint32_t group;
    std::uint32_t nameAt;  // in names_: the name met first, trimmed, spaces protected
    std::uint32_t nameSize;
    std::uint32_t codeRow;  // of the region table, or kNoCode
  };
  static constexpr std::uint32_t kNoCode = 0xFFFFFFFF;
  static constexpr std::uint32_t kCodeUnknown = 0xFFFFFFFE;  // looked up when the region is new

  std::string_view NameOf(const Region& region) const {
    return std::string_view(names_).substr(region.nameAt, region.nameSize);
  }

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
    } else if (order < firstOrder_[at->second]) {
      census_.groups_[at->second].name = std::move(name);
      firstOrder_[at->second] = order;
    }
    return at->second;
  }

  std::uint32_t RegionOf(std::size_t group, std::string_view field, std::uint64_t order) {
    if (lastRegionHeld_ && field == lastRegionField_) return lastRegion_;
    lastRegion_ = AddRegion(group, TrimmedCountry(field), kCodeUnknown, order, 0);
    lastRegionField_.assign(field);
    lastRegionHeld_ = true;
    return lastRegion_;
  }

  // A hash of name (ASCII letter case ignored) in group, eight bytes at a time: each region
  // change of the records (cities change from one record to the next) comes here. Setting bit
  // 0x20 of every byte makes capitals small and leaves names equal but for case equal.
  static std::uint64_t HashOf(std::size_t group, std::string_view name) {
    constexpr std::uint64_t kSmall = 0x2020202020202020u;
    std::uint64_t hash = (group + 1) * 0x9E3779B97F4A7C15u ^ name.size();
    const auto mix = [&hash](std::uint64_t word) {
      hash = (hash ^ (word | kSmall)) * 0xFF51AFD7ED558CCDu;
      hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, name.data() + at, 8);
      mix(word);
    }
    if (at < name.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, name.data() + at, name.size() - at);
      mix(word);
    }
    return hash;
  }

  // The region of group named name (trimmed, spaces protected; ASCII letter case ignored); a new
  // one is named name, an older one takes name when order comes first. Adds records to it.
  std::uint32_t AddRegion(std::size_t group, std::string_view name, std::uint32_t codeRow,
                          std::uint64_t order, std::uint64_t records) {
    if ((regions_.size() + 1) * 2 > slots_.size()) Rehash();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = HashOf(group, name) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t held = slots_[slot];
      if (held == 0) {
        if (codeRow == kCodeUnknown) {
          // Letter case makes no other region, nor another code.
          const std::size_t row = LookupRegionCode(lists_, name);
          codeRow = row == StringList::kNotFound ? kNoCode : static_cast<std::uint32_t>(row);
        }
        slots_[slot] = static_cast<std::uint32_t>(regions_.size() + 1);
        regions_.push_back({order, records, static_cast<std::uint32_t>(group),
                            static_cast<std::uint32_t>(names_.size()),
                            static_cast<std::uint32_t>(name.size()), codeRow});
        names_.append(name);
        return static_cast<std::uint32_t>(regions_.size() - 1);
      }
      Region& region = regions_[held - 1];
      if (region.group != group || !ascii::EqualsIgnoringCase(NameOf(region), name)) continue;
      region.records += records;
      if (order < region.firstOrder) {
        region.firstOrder = order;
        region.nameAt = static_cast<std::uint32_t>(names_.size());
        names_.append(name);
      }
      return held - 1;
    }
  }

  void Rehash() {
    std::vector<std::uint32_t> slots(std::max<std::size_t>(64, slots_.size() * 2), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t r = 0; r < regions_.size(); ++r) {
      std::size_t slot = HashOf(regions_[r].group, NameOf(regions_[r])) & mask;
      while (slots[slot] != 0) slot = (slot + 1) & mask;
      slots[slot] = r + 1;
    }
    slots_ = std::move(slots);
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
    for (std::size_t r = 0; r < other.regions_.size(); ++r) {
      const Region& from = other.regions_[r];
      regionHere[r] = AddRegion(groupHere[from.group], other.NameOf(from), from.codeRow,
                                from.firstOrder, from.records);
    }
    return regionHere;
  }

  static void ShrinkToFit(Block& block) {
    block.ids.shrink_to_fit();
    block.regions.shrink_to_fit();
    block.wide.shrink_to_fit();
  }

  const ConversionLists& lists_;
  const bool keepRecords_;
  CountryCensus census_;
  std::unordered_map<std::string, std::size_t> groupOf_;
  std::vector<std::string> keys_;          // of each group, by its index
  std::vector<std::uint64_t> firstOrder_;  // where each group's name was met
  std::vector<Region> regions_;
  std::string names_;                 // the regions' names, one after the other
  std::vector<std::uint32_t> slots_;  // the regions by their hash: index + 1, or 0
  std::unordered_map<std::uint64_t, std::uint32_t> otherIds_;
  std::vector<std::uint64_t> otherKeys_;  // by number, from kFirstOtherId on
  // The records taken, block by block, their regions numbered by this taker.
  std::vector<Block> blocks_;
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
  std::vector<std::string> restored(regions_.size());
  for (std::size_t r = 0; r < regions_.size(); ++r)
    restored[r] = RestoreSpaces(NameOf(regions_[r]));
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
    std::stable_sort(mine.begin(), mine.end(), [this, &restored](std::uint32_t a, std::uint32_t b) {
      if (regions_[a].records != regions_[b].records)
        return regions_[a].records > regions_[b].records;
      return restored[a] < restored[b];
    });
    sorted.push_back(std::move(census_.groups_[g]));
    census_.regionStart_.push_back(next);
    for (const std::uint32_t r : mine) {
      finalRegion[r] = next++;
      census_.groupOfRegion_.push_back(static_cast<std::uint32_t>(sorted.size() - 1));
      const std::uint32_t codeRow = regions_[r].codeRow;
      sorted.back().regions.push_back(
          {std::move(restored[r]),
           codeRow == kNoCode ? std::string() : std::string(lists_.slRegionCodes[codeRow]),
           regions_[r].records});
    }
  }
  census_.regionStart_.push_back(next);
  census_.groups_ = std::move(sorted);
  regions_ = {};
  names_ = {};
  slots_ = {};

  if (keepRecords_) {
    // Each block's records take the final numbers of their regions (and of the second thread's
    // IDs that are no numbers) in place; then the blocks of both threads go in file order.
    const auto renumber = [&](Block& block, const std::vector<std::uint32_t>* regionHere,
                              const CensusTaker* numberedBy) {
      if (numberedBy != nullptr) {
        for (std::uint32_t& id : block.ids) {
          if (id >= kFirstOtherId) id = OtherIdNumber(numberedBy->otherKeys_[id - kFirstOtherId]);
        }
      }
      std::vector<std::pair<std::uint32_t, std::uint32_t>> wide;
      auto held = block.wide.begin();
      for (std::uint32_t i = 0; i < block.regions.size(); ++i) {
        std::uint32_t region = block.regions[i];
        if (region == kWideRegion) region = (held++)->second;
        if (regionHere != nullptr) region = (*regionHere)[region];
        region = finalRegion[region];
        if (region >= kWideRegion) wide.emplace_back(i, region);
        block.regions[i] = static_cast<std::uint16_t>(std::min(region, kWideRegion));
      }
      block.wide = std::move(wide);
      ShrinkToFit(block);
    };
    for (Block& block : blocks_) renumber(block, nullptr, nullptr);
    census_.blocks_ = std::move(blocks_);
    if (secondThread_) {
      for (Block& block : secondThread_->blocks_) {
        renumber(block, &regionThere, secondThread_.get());
        census_.blocks_.push_back(std::move(block));
      }
      secondThread_->blocks_ = {};
      std::sort(census_.blocks_.begin(), census_.blocks_.end(),
                [](const Block& a, const Block& b) { return a.sequence < b.sequence; });
    }
    census_.blockStart_.assign(1, 0);
    for (const Block& block : census_.blocks_)
      census_.blockStart_.push_back(census_.blockStart_.back() + block.ids.size());
    for (std::uint64_t first = 0, b = 0; first < census_.records_;
         first += std::uint64_t{1} << CountryCensus::kIndexShift) {
      while (census_.blockStart_[b + 1] <= first) ++b;
      census_.blockIndex_.push_back(static_cast<std::uint32_t>(b));
    }
    census_.otherPrefixes_.reserve(otherKeys_.size());
    for (const std::uint64_t key : otherKeys_) census_.otherPrefixes_.push_back(PrefixOfKey(key));
    census_.otherNumbers_.assign(otherIds_.begin(), otherIds_.end());
    std::sort(census_.otherNumbers_.begin(), census_.otherNumbers_.end());
  }
  secondThread_.reset();
  census_.idLimit_ = kFirstOtherId + static_cast<std::uint32_t>(otherIds_.size());
  return std::move(census_);
}

CensusRecord CountryCensus::Record(std::uint64_t i) const {
  std::size_t b = blockIndex_[i >> kIndexShift];
  while (blockStart_[b + 1] <= i) ++b;
  const RecordBlock& block = blocks_[b];
  const auto at = static_cast<std::uint32_t>(i - blockStart_[b]);
  std::uint32_t region = block.regions[at];
  if (region == kWideRegion) {
    region = std::lower_bound(block.wide.begin(), block.wide.end(),
                              std::pair<std::uint32_t, std::uint32_t>(at, 0))
                 ->second;
  }
  const std::uint32_t group = groupOfRegion_[region];
  const std::uint32_t id = block.ids[at];
  const std::uint16_t prefix = id < kFirstOtherId ? static_cast<std::uint16_t>(id / 10000)
                                                  : otherPrefixes_[id - kFirstOtherId];
  return {group, region - regionStart_[group], id, prefix};
}

std::optional<std::uint32_t> CountryCensus::IdNumberOf(std::string_view id) const {
  if (id.size() != 7) return std::nullopt;
  std::uint32_t number = 0;
  bool digits = true;
  for (const char c : id) {
    digits = digits && c >= '0' && c <= '9';
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (digits) return number;
  std::uint64_t key = 0;
  std::memcpy(&key, id.data(), id.size());
  const auto at = std::lower_bound(otherNumbers_.begin(), otherNumbers_.end(),
                                   std::pair<std::uint64_t, std::uint32_t>(key, 0));
  if (at == otherNumbers_.end() || at->first != key) return std::nullopt;
  return at->second;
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
