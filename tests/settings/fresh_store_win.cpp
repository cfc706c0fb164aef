// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <atomic>
#include <string>

#include "platform/windows_names.h"
#include "tests/settings/store_test_support.h"

namespace veltrano::testing {
namespace {

constexpr const char* kTestRoot = "Software\\Veltrano test stores";

}  // namespace

FreshStore::FreshStore() {
  static std::atomic<unsigned> count{0};
  place_ = std::string(kTestRoot) + "\\" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(count++);
  store_ = OpenUserStoreAt(place_);
}

FreshStore::~FreshStore() {
  store_.reset();
  RegDeleteTreeW(HKEY_CURRENT_USER, WideFromUtf8(place_).c_str());
  // Leaves the common root once no other test process uses it; fails harmlessly otherwise.
  RegDeleteKeyW(HKEY_CURRENT_USER, WideFromUtf8(kTestRoot).c_str());
}

std::unique_ptr<SettingsStore> FreshStore::Reopen() const { return OpenUserStoreAt(place_); }

}  // namespace veltrano::testing
