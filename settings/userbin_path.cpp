// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/userbin_path.h"

#include "settings/settings_store.h"
#include "settings/store_errors.h"

namespace veltrano {
namespace {

constexpr const char* kLocation = "Software\\TYT\\DefaultUserbinPath";
constexpr const char* kValue = "Path";

}  // namespace

std::string ReadDefaultUserbinPath() { return ReadDefaultUserbinPath(*OpenUserStore()); }

std::string ReadDefaultUserbinPath(SettingsStore& store) {
  auto key = store.OpenKey(nullptr, kLocation, false);
  if (!key) return {};
  auto info = store.QueryValue(*key, kValue);
  if (!info || info->size == 0) return {};
  auto value = store.ReadValue(*key, kValue);
  if (!value) return {};
  if (value->kind != ValueKind::Text && value->kind != ValueKind::ExpandText) {
    throw store_errors::InvalidKind(kValue);
  }
  // Stored text ends at its first NUL, whatever bytes a hand-made value has after it.
  return value->data.substr(0, value->data.find('\0'));
}

void WriteDefaultUserbinPath(const std::string& folder) {
  WriteDefaultUserbinPath(*OpenUserStore(), folder);
}

void WriteDefaultUserbinPath(SettingsStore& store, const std::string& folder) {
  // Whether the location opened shows in the set: a missing location cannot take the value.
  auto key = store.OpenKey(nullptr, kLocation, true);
  std::string data = folder;
  data += '\0';
  if (!key || !store.SetValue(*key, kValue, ValueKind::Text, data)) {
    throw store_errors::Failure(store, store_errors::CannotSet(kValue));
  }
}

}  // namespace veltrano
