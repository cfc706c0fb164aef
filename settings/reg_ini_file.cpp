// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reg_ini_file.h"

#include <optional>
#include <string_view>

#include "settings/settings_store.h"
#include "settings/store_errors.h"

namespace veltrano {
namespace {

// The whole text as a 32-bit integer: leading spaces, a sign, then decimal digits or hex digits
// after "$", "x" or "0x". Hex takes up to 32 bits and wraps ("$FFFFFFFF" is -1), as hex
// constants of the system's language do.
std::optional<std::int32_t> ParseInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // The sign comes before the hex prefix: "-$10" is -16, while "$-10" fails because '-' is no
  // digit.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Without this, blank text or a lone "-" or "$" would read as 0 instead of as no number.
  if (i == s.size()) return std::nullopt;
  std::uint64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int d = -1;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    }
    if (d < 0) return std::nullopt;
    v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    // Checked after every digit, so v cannot overflow its 64 bits however long the text is. The
    // decimal limit is one above the largest positive value to let "-2147483648" through; the
    // check after the loop refuses it without the minus.
    if (v > (hex ? 0xFFFFFFFFull : 2147483648ull)) return std::nullopt;
  }
  if (!hex && !negative && v > 2147483647ull) return std::nullopt;
  auto bits = static_cast<std::uint32_t>(v);
  // Negating the unsigned bits wraps where negating the smallest signed integer would overflow:
  // "-2147483648" gives 0x80000000, and "-$FFFFFFFF" gives 1.
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

// Shifts put the least significant byte first whatever the machine's byte order: 258 becomes 02 01
// 00 00.
std::string NumberBytes(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  std::string data;
  for (int i = 0; i < 4; ++i) data += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return data;
}

std::string TextBytes(std::string text) {
  text += '\0';
  return text;
}

}  // namespace

RegIniFile::RegIniFile(std::string basePath)
    : ownedStore_(OpenUserStore()), store_(*ownedStore_), basePath_(std::move(basePath)) {}

// The caller must keep store alive as long as this object, which holds only a reference to it.
RegIniFile::RegIniFile(SettingsStore& store, std::string basePath)
    : store_(store), basePath_(std::move(basePath)) {}

// Defined here because the header only declares SettingsStore and StoreKey, and the unique_ptr
// members need the complete types to delete them.
RegIniFile::~RegIniFile() = default;

void RegIniFile::OpenBase() {
  if (opened_) return;
  // Set before the attempt, so a base that fails to open is not tried again on each read; only
  // OpenSectionForWrite clears it.
  opened_ = true;
  base_ = store_.OpenKey(nullptr, basePath_, true);
  baseLocked_ = !base_ && store_.LastFailure() == StoreFailure::Locked;
  // Reads take no lock: the settings that are there are read while another program holds it.
  if (baseLocked_) base_ = store_.OpenKey(nullptr, basePath_, false);
}

std::int32_t RegIniFile::ReadStoredInteger(const std::string& section, const std::string& name,
                                           std::int32_t def) {
  return ReadStoredIntegerIfAny(section, name).value_or(def);
}

std::optional<std::int32_t> RegIniFile::ReadStoredIntegerIfAny(const std::string& section,
                                                               const std::string& name) {
  OpenBase();
  if (!base_) return std::nullopt;
  auto key = store_.OpenKey(base_.get(), section, false);
  if (!key) return std::nullopt;
  auto info = store_.QueryValue(*key, name);
  if (!info) return std::nullopt;
  if (info->kind == ValueKind::Text) {
    auto value = store_.ReadValue(*key, name);
    if (!value) return std::nullopt;
    // Cuts at the first zero, which TextBytes appends; text without one is parsed whole.
    return ParseInteger(std::string_view(value->data).substr(0, value->data.find('\0')));
  }
  // The size is tested before the kind, so 5 binary bytes raise CannotGet and 4 binary bytes
  // InvalidKind.
  if (info->size > 4) throw store_errors::CannotGet(name);
  if (info->kind != ValueKind::Number) throw store_errors::InvalidKind(name);
  auto value = store_.ReadValue(*key, name);
  if (!value) return std::nullopt;
  std::uint32_t bits = 0;
  // Runs from the last byte down to the first. Missing high bytes count as zero: a single FF reads
  // as 255, not -1, and empty data as 0.
  for (std::size_t i = value->data.size(); i-- > 0;) {
    bits = (bits << 8) | static_cast<unsigned char>(value->data[i]);
  }
  return static_cast<std::int32_t>(bits);
}

std::unique_ptr<StoreKey> RegIniFile::OpenSectionForWrite(const std::string& section) {
  // A base that the lock kept from being created is asked for again: the lock may be free now.
  if (opened_ && !base_ && baseLocked_) opened_ = false;
  OpenBase();
  // Without its base the settings file has nowhere to create the section in.
  if (!base_) {
    if (baseLocked_) throw store_errors::Locked();
    throw store_errors::CannotCreate(section);
  }
  // The key opened here is dropped at once; it only makes sure that the section exists before it
  // is opened again below without creating.
  if (!store_.OpenKey(base_.get(), section, true)) {
    throw store_errors::Failure(store_, store_errors::CannotCreate(section));
  }
  return store_.OpenKey(base_.get(), section, false);
}

void RegIniFile::WriteStoredInteger(const std::string& section, const std::string& name,
                                    std::int32_t value) {
  auto key = OpenSectionForWrite(section);
  if (!key) return;
  auto existing = store_.QueryValue(*key, name);
  // The kind already stored decides the form: 5 written over the text "3" becomes the text "5",
  // but over a missing or binary value it becomes 05 00 00 00.
  bool ok = (existing && existing->kind == ValueKind::Text)
                ? store_.SetValue(*key, name, ValueKind::Text, TextBytes(std::to_string(value)))
                : store_.SetValue(*key, name, ValueKind::Number, NumberBytes(value));
  if (!ok) throw store_errors::Failure(store_, store_errors::CannotSet(name));
}

// Text that is no integer, such as "yes", gives def, while "2" or "-1" counts as true.
bool RegIniFile::ReadStoredFlag(const std::string& section, const std::string& name, bool def) {
  return ReadStoredInteger(section, name, def ? 1 : 0) != 0;
}

// Replaces whatever kind was stored with text, so a later WriteStoredInteger to the same name
// writes text too.
void RegIniFile::WriteStoredFlag(const std::string& section, const std::string& name, bool value) {
  auto key = OpenSectionForWrite(section);
  if (!key) return;
  if (!store_.SetValue(*key, name, ValueKind::Text, TextBytes(value ? "1" : "0"))) {
    throw store_errors::Failure(store_, store_errors::CannotSet(name));
  }
}

}  // namespace veltrano
