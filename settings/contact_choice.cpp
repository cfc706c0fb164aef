// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/contact_choice.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "settings/settings_store.h"
#include "settings/store_errors.h"

namespace veltrano {
namespace {

constexpr const char* kLocation = "Software\\TYT\\ContactChoice";
constexpr const char* kCountries = "Countries";
constexpr const char* kMode = "Mode";
constexpr const char* kAscii = "Ascii";
constexpr const char* kDedupe = "Dedupe";
constexpr const char* kNoCountry = "NoCountry";
constexpr const char* kFill = "Fill";

constexpr std::string_view kModeCountries = "countries";
constexpr std::string_view kModeFirst = "first";

// The list as the registry reads it: each string up to its NUL, and the first empty string ends
// the list. A hand-made value that lacks the final NULs still gives its strings.
std::vector<std::string> SplitTextList(std::string_view data) {
  std::vector<std::string> names;
  while (!data.empty()) {
    const std::size_t end = data.find('\0');
    const std::string_view name = data.substr(0, end);
    if (name.empty()) break;
    names.emplace_back(name);
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return names;
}

std::string JoinTextList(const std::vector<std::string>& names) {
  std::string data;
  for (const std::string& name : names) {
    // An empty name would end the list early, a NUL would split the name in two.
    if (name.empty() || name.find('\0') != std::string::npos) continue;
    data += name;
    data += '\0';
  }
  // An empty list is its final NUL alone, which every reader of the list takes for its end.
  data += '\0';
  return data;
}

std::optional<ChoiceMode> ParseMode(const StoredValue& value) {
  if (value.kind != ValueKind::Text && value.kind != ValueKind::ExpandText) return std::nullopt;
  // Stored text ends at its first NUL, as the remembered folder's does.
  const std::string_view text = std::string_view(value.data).substr(0, value.data.find('\0'));
  if (text == kModeCountries) return ChoiceMode::kCountries;
  if (text == kModeFirst) return ChoiceMode::kFirst;
  return std::nullopt;
}

// A number of 1 to 4 bytes, least significant first, as the settings file reads one; no bytes or
// more than 4 are no number.
std::optional<bool> ParseFlag(const StoredValue& value) {
  if (value.kind != ValueKind::Number || value.data.empty() || value.data.size() > 4) {
    return std::nullopt;
  }
  return value.data.find_first_not_of('\0') != std::string::npos;
}

std::string FlagBytes(bool on) {
  std::string data(4, '\0');
  data[0] = on ? '\x01' : '\0';
  return data;
}

}  // namespace

StoredContactChoice ReadContactChoice() { return ReadContactChoice(*OpenUserStore()); }

StoredContactChoice ReadContactChoice(SettingsStore& store) {
  StoredContactChoice choice;
  auto key = store.OpenKey(nullptr, kLocation, false);
  if (!key) return choice;
  if (auto value = store.ReadValue(*key, kCountries); value && value->kind == ValueKind::TextList) {
    choice.countries = SplitTextList(value->data);
  }
  if (auto value = store.ReadValue(*key, kMode)) choice.mode = ParseMode(*value);
  if (auto value = store.ReadValue(*key, kAscii)) choice.ascii = ParseFlag(*value);
  if (auto value = store.ReadValue(*key, kDedupe)) choice.dedupe = ParseFlag(*value);
  // The records without a country are chosen by the empty name, which the list cannot hold.
  if (auto value = store.ReadValue(*key, kNoCountry); value && ParseFlag(*value).value_or(false)) {
    if (!choice.countries) choice.countries.emplace();
    choice.countries->emplace_back();
  }
  if (auto value = store.ReadValue(*key, kFill)) choice.fill = ParseFlag(*value);
  // "Write the first 100,000" of before the fill is the fill with nothing chosen.
  if (choice.mode == ChoiceMode::kFirst) {
    choice.countries.emplace();
    choice.fill = true;
  }
  return choice;
}

void WriteContactChoice(const ContactChoice& choice) {
  WriteContactChoice(*OpenUserStore(), choice);
}

void WriteContactChoice(SettingsStore& store, const ContactChoice& choice) {
  auto key = store.OpenKey(nullptr, kLocation, true);
  // A location that cannot be created cannot take the first value.
  if (!key) throw store_errors::Failure(store, store_errors::CannotSet(kCountries));
  const auto set = [&](const char* name, ValueKind kind, std::string_view data) {
    if (!store.SetValue(*key, name, kind, data)) {
      throw store_errors::Failure(store, store_errors::CannotSet(name));
    }
  };
  set(kCountries, ValueKind::TextList, JoinTextList(choice.countries));
  std::string mode(choice.mode == ChoiceMode::kFirst ? kModeFirst : kModeCountries);
  mode += '\0';
  set(kMode, ValueKind::Text, mode);
  set(kAscii, ValueKind::Number, FlagBytes(choice.ascii));
  set(kDedupe, ValueKind::Number, FlagBytes(choice.dedupe));
  const bool noCountry = std::find(choice.countries.begin(), choice.countries.end(),
                                   std::string()) != choice.countries.end();
  set(kNoCountry, ValueKind::Number, FlagBytes(noCountry));
  set(kFill, ValueKind::Number, FlagBytes(choice.fill));
}

}  // namespace veltrano
