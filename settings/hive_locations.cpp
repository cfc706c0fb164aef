// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <utility>

#include "settings/hive_file.h"
#include "settings/hive_spelling.h"
#include "text/ascii_case.h"

namespace veltrano::hive {
namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  if (path.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = path.find('\\', start);
    parts.push_back(path.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return parts;
}

// Returns the first of items whose name (the member name) is name, ASCII case ignored, or null.
template <typename Items, typename Item>
auto FindNoCase(Items& items, std::string Item::*member, std::string_view name)
    -> decltype(&items.front()) {
  for (auto& item : items) {
    if (ascii::EqualsIgnoringCase(item.*member, name)) return &item;
  }
  return nullptr;
}

}  // namespace

bool IsStorableName(std::string_view name, bool keyPart) {
  if (name.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) return false;
  return !keyPart || (!name.empty() && name.find('\\') == std::string_view::npos);
}

bool IsStorablePath(std::string_view path) {
  const std::vector<std::string_view> parts = SplitPath(path);
  return std::all_of(parts.begin(), parts.end(),
                     [](std::string_view part) { return IsStorableName(part, true); });
}

const Value* Key::Get(std::string_view name) const {
  return FindNoCase(values, &Value::name, name);
}

bool Key::Set(Value value) {
  Value* v = FindNoCase(values, &Value::name, value.name);
  if (v == nullptr) {
    values.push_back(std::move(value));
    return true;
  }
  if (v->kind == value.kind && v->data == value.data) return false;
  v->kind = value.kind;
  v->data = std::move(value.data);
  return true;
}

const Key* Hive::Find(std::string_view path) const { return FindNoCase(keys, &Key::path, path); }

Key* Hive::Find(std::string_view path) { return FindNoCase(keys, &Key::path, path); }

Key& Hive::Create(std::string_view path, bool* created) {
  if (created) *created = false;
  if (path.empty()) {
    if (Key* root = Find(path)) return *root;
    if (created) *created = true;
    keys.insert(keys.begin(), Key{});
    return keys.front();
  }
  CreateInParentsSpelling(
      path,
      [&](std::string_view part) {
        const Key* existing = Find(part);
        return existing ? &existing->path : nullptr;
      },
      [](std::string_view) { return true; },
      [&](std::string_view spelled) {
        if (created) *created = true;
        keys.push_back(Key{std::string(spelled), {}});
        return true;
      });
  return *Find(path);
}

}  // namespace veltrano::hive
