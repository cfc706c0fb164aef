// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/own_contacts_path.h"

#include "settings/settings_store.h"
#include "settings/store_errors.h"

namespace veltrano {
namespace {

constexpr const char* kLocation = "Software\\TYT\\OwnContacts";
constexpr const char* kValue = "Path";

}  // namespace

std::optional<std::string> ReadOwnContactsPath() { return ReadOwnContactsPath(*OpenUserStore()); }

std::optional<std::string> ReadOwnContactsPath(SettingsStore& store) {
  auto key = store.OpenKey(nullptr, kLocation, false);
  if (!key) return std::nullopt;
  auto value = store.ReadValue(*key, kValue);
  if (!value || (value->kind != ValueKind::Text && value->kind != ValueKind::ExpandText))
    return std::nullopt;
  std::string path = value->data.substr(0, value->data.find('\0'));
  if (path.empty()) return std::nullopt;
  return path;
}

void WriteOwnContactsPath(const std::string& path) { WriteOwnContactsPath(*OpenUserStore(), path); }

void WriteOwnContactsPath(SettingsStore& store, const std::string& path) {
  auto key = store.OpenKey(nullptr, kLocation, true);
  std::string data = path;
  data += '\0';
  if (!key || !store.SetValue(*key, kValue, ValueKind::Text, data)) {
    throw store_errors::Failure(store, store_errors::CannotSet(kValue));
  }
}

}  // namespace veltrano
