// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_builder.h"

#include <utility>

#include "settings/hive_spelling.h"
#include "text/ascii_case.h"

namespace veltrano::hive {

std::optional<std::size_t> HiveBuilder::Create(std::string_view path) {
  if (path.empty()) {
    if (!hasRoot_) {
      // The root goes first, as Hive::Create puts it.
      hive_.keys.insert(hive_.keys.begin(), Key{});
      values_.insert(values_.begin(), NameIndex{});
      for (auto& entry : keys_) ++entry.second;
      keys_.emplace(std::string(), 0);
      hasRoot_ = true;
    }
    return 0;
  }
  const std::string folded = ascii::LowerCased(path);
  std::size_t found = 0;
  const bool made = CreateInParentsSpelling(
      path,
      [&](std::string_view part) -> const std::string* {
        auto hit = keys_.find(std::string_view(folded).substr(0, part.size()));
        if (hit == keys_.end()) return nullptr;
        found = hit->second;
        return &hive_.keys[found].path;
      },
      // Charged on the way up, so that a line of many levels is refused before its locations
      // are looked up or made.
      [&](std::string_view part) { return Charge(part.size()); },
      [&](std::string_view spelled) {
        found = hive_.keys.size();
        hive_.keys.push_back(Key{std::string(spelled), {}});
        values_.emplace_back();
        keys_.emplace(folded.substr(0, spelled.size()), found);
        return true;
      });
  if (!made) return std::nullopt;
  return found;
}

bool HiveBuilder::Set(std::size_t index, Value value) {
  if (!Charge(value.name.size() + value.data.size())) return false;
  std::vector<Value>& values = hive_.keys[index].values;
  auto [slot, added] = values_[index].emplace(ascii::LowerCased(value.name), values.size());
  if (added) {
    values.push_back(std::move(value));
  } else {
    values[slot->second].kind = value.kind;
    values[slot->second].data = std::move(value.data);
  }
  return true;
}

bool HiveBuilder::Charge(std::size_t bytes) {
  if (bytes > limit_ - kept_) return false;
  kept_ += bytes;
  return true;
}

}  // namespace veltrano::hive
