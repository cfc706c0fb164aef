// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_file.h"
#include "tests/settings/store_test_support.h"

namespace veltrano::testing {

// Backs a test store with a hive file in its own temporary folder; Reopen opens another store on
// that same file, as a later start would.
FreshStore::FreshStore()
    : folder_(std::make_unique<test::TempFolder>("veltrano-store-")),
      place_(folder_->PathOf("user.reg")),
      store_(hive::OpenHiveFileStore(place_)) {}

FreshStore::~FreshStore() = default;

std::unique_ptr<SettingsStore> FreshStore::Reopen() const {
  return hive::OpenHiveFileStore(place_);
}

}  // namespace veltrano::testing
