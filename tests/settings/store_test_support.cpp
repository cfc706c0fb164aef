// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/store_test_support.h"

#include <gtest/gtest.h>

namespace veltrano::testing {

void Put(SettingsStore& store, std::string_view location, std::string_view name, ValueKind kind,
         std::string_view data) {
  auto key = store.OpenKey(nullptr, location, true);
  ASSERT_TRUE(key) << location;
  ASSERT_TRUE(store.SetValue(*key, name, kind, data)) << location << " " << name;
}

std::optional<StoredValue> Get(SettingsStore& store, std::string_view location,
                               std::string_view name) {
  auto key = store.OpenKey(nullptr, location, false);
  if (!key) return std::nullopt;
  return store.ReadValue(*key, name);
}

bool Exists(SettingsStore& store, std::string_view location) {
  return store.OpenKey(nullptr, location, false) != nullptr;
}

}  // namespace veltrano::testing
