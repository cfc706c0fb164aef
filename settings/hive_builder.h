// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/hive_file.h"

namespace veltrano::hive {

// Builds a hive from the file's lines with an index of locations and values, so that a file of
// many locations or of many values in one location is read in linear time. It counts the bytes
// that the hive keeps (location paths, value names and data): the locations above a listed one
// are kept too, so a short line can make a large hive, and the count is what bounds it.
class HiveBuilder {
 public:
  HiveBuilder(Hive& hive, std::size_t limit) : hive_(hive), limit_(limit) {}

  // Returns the index of the location path, created with every missing one above it as
  // Hive::Create creates them, or nothing when the hive would grow past the limit.
  std::optional<std::size_t> Create(std::string_view path);

  // Sets a value of the location at index, a later line for the same name winning; false when
  // the hive would grow past the limit.
  bool Set(std::size_t index, Value value);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Names with their ASCII letters folded, to the index of what they name.
  using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

  bool Charge(std::size_t bytes);

  Hive& hive_;
  std::size_t limit_;
  std::size_t kept_ = 0;
  bool hasRoot_ = false;
  NameIndex keys_;
  std::vector<NameIndex> values_;
};

}  // namespace veltrano::hive
