// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"
#include "tests/support/files.h"

namespace veltrano::testing {

// A store of its own for one test on the back end of this build (a hive file in a temporary
// folder, or a throw-away location of the registry); it is removed with the object.
class FreshStore {
 public:
  FreshStore();
  ~FreshStore();
  FreshStore(const FreshStore&) = delete;
  FreshStore& operator=(const FreshStore&) = delete;

  SettingsStore& store() { return *store_; }
  // Another store on the same place, as the next run of the program finds it.
  std::unique_ptr<SettingsStore> Reopen() const;

 private:
  std::unique_ptr<test::TempFolder> folder_;  // the hive file's folder, where there is one
  std::string place_;
  std::unique_ptr<SettingsStore> store_;
};

// Names each case of a table by its label.
template <class Case>
std::string CaseLabel(const ::testing::TestParamInfo<Case>& info) {
  return info.param.label;
}

// Text as the store holds it: its bytes and the terminating NUL.
inline std::string Sz(std::string_view text) {
  std::string data(text);
  data += '\0';
  return data;
}

// A number as the store holds it: 4 bytes, little-endian.
inline std::string Dword(std::uint32_t n) {
  std::string data;
  for (int i = 0; i < 4; ++i) data += static_cast<char>((n >> (8 * i)) & 0xFF);
  return data;
}

// Sets one value, creating its location; the test fails on the spot when the store refuses.
void Put(SettingsStore& store, std::string_view location, std::string_view name, ValueKind kind,
         std::string_view data);
// The value as stored, or nothing when the location or the value is missing.
std::optional<StoredValue> Get(SettingsStore& store, std::string_view location,
                               std::string_view name);
bool Exists(SettingsStore& store, std::string_view location);

// Passes everything to another store, except what a test makes fail: the store's failures with
// no need to break the back end itself.
class FaultyStore : public SettingsStore {
 public:
  explicit FaultyStore(SettingsStore& inner) : inner_(inner) {}

  bool failCreatingOpens = false;  // opens that create
  bool failPlainOpens = false;     // opens that do not create
  std::string failSetOf;           // the value whose set fails

  std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                    bool create) override {
    if (create ? failCreatingOpens : failPlainOpens) return nullptr;
    return inner_.OpenKey(parent, path, create);
  }
  std::optional<ValueInfo> QueryValue(const StoreKey& key, std::string_view name) override {
    return inner_.QueryValue(key, name);
  }
  std::optional<StoredValue> ReadValue(const StoreKey& key, std::string_view name) override {
    return inner_.ReadValue(key, name);
  }
  bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                std::string_view data) override {
    return name != failSetOf && inner_.SetValue(key, name, kind, data);
  }
  StoreFailure LastFailure() const override { return inner_.LastFailure(); }

 private:
  SettingsStore& inner_;
};

}  // namespace veltrano::testing
