// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/open_dialog_state.h"

#include <utility>

#include "settings/settings_store.h"

namespace veltrano {
namespace {

// Keeps one binary value at a fixed location of the settings store. The overloads without a store
// open the user store for that single call and hand it to the ones that do the work. Reading opens
// the location without creating it; writing creates it when missing.
constexpr const char* kLocation = "Software\\TYT\\OpenDialog";
constexpr const char* kValue = "State";

}  // namespace

std::string ReadOpenDialogState() { return ReadOpenDialogState(*OpenUserStore()); }

std::string ReadOpenDialogState(SettingsStore& store) {
  const auto key = store.OpenKey(nullptr, kLocation, false);
  if (!key) return {};
  auto value = store.ReadValue(*key, kValue);
  if (!value || value->kind != ValueKind::Binary) return {};
  return std::move(value->data);
}

bool WriteOpenDialogState(const std::string& state) {
  return WriteOpenDialogState(*OpenUserStore(), state);
}

bool WriteOpenDialogState(SettingsStore& store, const std::string& state) {
  const auto key = store.OpenKey(nullptr, kLocation, true);
  return key && store.SetValue(*key, kValue, ValueKind::Binary, state);
}

}  // namespace veltrano
