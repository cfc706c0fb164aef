// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::hive {

// Creates the location path (not the root) and each missing one above it, top down, by calling
// add(spelled) for each. New locations take the spelling of their existing parents: "a\b\C"
// below an existing "A\B" is created as "A\B\C", as the registry does, so that a location is
// spelled one way only. spellingOf(part) returns the spelling of the existing location part
// (path up to a "\" or all of it, ASCII case ignored) or null; it is asked from path upwards,
// and not above the first it finds. missing(part) is told each part found missing on the way
// up, before anything is added. Returns false as soon as missing or add does.
template <typename SpellingOf, typename Missing, typename Add>
bool CreateInParentsSpelling(std::string_view path, SpellingOf spellingOf, Missing missing,
                             Add add) {
  std::vector<std::size_t> ends;  // the lengths of each location above path, and of path
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\') ends.push_back(i);
  }
  ends.push_back(path.size());
  std::size_t existing = ends.size();  // how many of ends exist already
  const std::string* spelling = nullptr;
  while (existing > 0) {
    const std::string_view part = path.substr(0, ends[existing - 1]);
    if ((spelling = spellingOf(part)) != nullptr) break;
    if (!missing(part)) return false;
    --existing;
  }
  std::string spelled(path);
  if (spelling) spelled.replace(0, ends[existing - 1], *spelling);
  for (std::size_t level = existing; level < ends.size(); ++level) {
    if (!add(std::string_view(spelled).substr(0, ends[level]))) return false;
  }
  return true;
}

}  // namespace veltrano::hive
