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
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// A 7-digit ID is its own number; every other ID of 7 bytes gets a number from here on.
constexpr std::uint32_t kFirstOtherId = 10000000;

}  // namespace

// Groups the records as they come by their trimmed country in capital letters and its code. A
// second thread's records go to a taker of their own, taken in at the end.
class CensusTaker : public RecordSink {
 public:
  CensusTaker(const ConversionLists& lists, bool ids) : lists_(lists), ids_(ids) {
    census_.hasIds_ = ids;
  }

  void Add(const FieldList& fields, std::uint64_t order) override {
    ++census_.records_;
    CountryGroup& group = census_.groups_[GroupOf(fields.Field(6), order)];
    ++group.records;
    if (ids_) group.ids.push_back(IdNumber(fields.Field(0)));
  }

  RecordSink* ForSecondThread() override {
    secondThread_ = std::make_unique<CensusTaker>(lists_, ids_);
    return secondThread_.get();
  }

  CountryCensus Done() {
    if (secondThread_) TakeIn(*secondThread_);
    secondThread_.reset();
    census_.idLimit_ = kFirstOtherId + static_cast<std::uint32_t>(otherIds_.size());
    std::stable_sort(census_.groups_.begin(), census_.groups_.end(),
                     [](const CountryGroup& a, const CountryGroup& b) {
                       if (a.records != b.records) return a.records > b.records;
                       return a.name != b.name ? a.name < b.name : a.code < b.code;
                     });
    return std::move(census_);
  }

 private:
  std::size_t GroupOf(std::string_view field, std::uint64_t order) {
    // The records of a database come sorted by ID, and neighbours mostly share their country.
    if (lastHeld_ && field == lastField_) return lastGroup_;
    const std::string_view country = TrimmedCountry(field);
    const std::string_view code = CountryCode(lists_, field);
    key_.assign(country);
    std::transform(key_.begin(), key_.end(), key_.begin(), ascii::ToUpper<char>);
    key_.push_back('\0');
    key_.append(code);
    lastGroup_ = AddGroup(key_, RestoreSpaces(country), code, order);
    lastField_.assign(field);
    lastHeld_ = true;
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

  void TakeIn(CensusTaker& other) {
    census_.records_ += other.census_.records_;
    for (std::size_t i = 0; i < other.census_.groups_.size(); ++i) {
      CountryGroup& from = other.census_.groups_[i];
      CountryGroup& to = census_.groups_[AddGroup(other.keys_[i], std::move(from.name), from.code,
                                                  other.firstOrder_[i])];
      to.records += from.records;
      if (other.otherKeys_.empty()) {
        to.ids.insert(to.ids.end(), from.ids.begin(), from.ids.end());
        continue;
      }
      // The other taker numbered the IDs that are no numbers by itself.
      for (std::uint32_t id : from.ids) {
        if (id >= kFirstOtherId) id = OtherIdNumber(other.otherKeys_[id - kFirstOtherId]);
        to.ids.push_back(id);
      }
    }
  }

  const ConversionLists& lists_;
  const bool ids_;
  CountryCensus census_;
  std::unordered_map<std::string, std::size_t> groupOf_;
  std::vector<std::string> keys_;          // of each group, by its index
  std::vector<std::uint64_t> firstOrder_;  // where each group's name was met
  std::unordered_map<std::uint64_t, std::uint32_t> otherIds_;
  std::vector<std::uint64_t> otherKeys_;  // by number, from kFirstOtherId on
  std::string key_;
  std::string lastField_;
  bool lastHeld_ = false;
  std::size_t lastGroup_ = 0;
  std::unique_ptr<CensusTaker> secondThread_;
};

std::uint64_t CountryCensus::Chosen(const std::vector<std::string>& chosen, bool dedupe) const {
  const CountryMatcher matcher(chosen);
  std::uint64_t total = 0;
  std::vector<std::uint64_t> seen;
  if (dedupe && hasIds_) seen.assign(idLimit_ / 64 + 1, 0);
  for (const CountryGroup& group : groups_) {
    if (!matcher.Matches(ProtectSpaces(group.name), group.code)) continue;
    if (seen.empty()) {
      total += group.records;
      continue;
    }
    for (const std::uint32_t id : group.ids) {
      std::uint64_t& word = seen[id / 64];
      const std::uint64_t bit = std::uint64_t{1} << (id % 64);
      if ((word & bit) == 0) ++total;
      word |= bit;
    }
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
