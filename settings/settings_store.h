// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The kinds of stored values, numbered as the Windows registry numbers them (REG_SZ = 1, ...), so
// that a back end on the registry passes them through and a hive file writes them as regedit
// does. A store holds and returns any other number unchanged. Text kinds are bytes too, UTF-8 where
// they are text the program made (a folder's name): the hive file keeps them as they are, the
// registry as UTF-16, each byte that is no part of UTF-8 as the code unit U+DC00 + the byte, so
// that every store gives back the bytes it was given.
enum class ValueKind : std::uint32_t {
  None = 0,
  Text = 1,        // REG_SZ: text with a terminating NUL
  ExpandText = 2,  // REG_EXPAND_SZ: as Text, with %NAME% references left unexpanded
  Binary = 3,      // REG_BINARY
  Number = 4,      // REG_DWORD: a 32-bit integer, little-endian
  NumberBigEndian = 5,
  Link = 6,
  TextList = 7,  // REG_MULTI_SZ
  ResourceList = 8,
  FullResourceDescriptor = 9,
  ResourceRequirementsList = 10,
  Number64 = 11,  // REG_QWORD
};

// Returns the kind numbered number, or nothing for a number beyond the 32 bits of a kind: every
// number that a store reads as a kind goes through here, so that none is cut to another kind.
constexpr std::optional<ValueKind> ValueKindOf(std::uint64_t number) {
  if (number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<ValueKind>(number);
}

// Why an operation of a store reported failure.
enum class StoreFailure {
  Other,   // a location or value missing, a file that cannot be written, ...
  Locked,  // another program held the store's lock for longer than the store waits for it
};

// A value's kind and the number of its bytes, as a query finds them.
struct ValueInfo {
  ValueKind kind = ValueKind::None;
  std::uint32_t size = 0;
};

// A value's kind and bytes, as a read finds them.
struct StoredValue {
  ValueKind kind = ValueKind::None;
  std::string data;
  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

// An open location (registry key) of a store. Ending the object closes the location. It is only
// good for the store that opened it, and not after that store has ended.
class StoreKey {
 public:
  virtual ~StoreKey() = default;
};

// The per-user settings store with the registry's model: a tree of locations below the current
// user's root, separated by "\", each holding named values of a kind. Names of locations and
// values compare without regard to ASCII case, and keep the case they were created with.
// Nothing is ever deleted. Operations report failure by their result and never throw. A back end
// whose writers take a lock (the hive file) waits at most 5 s for one that another program holds,
// and then fails the operation, so that no window waits for the settings for ever.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Opens the location path ("A\B", empty for parent itself) below parent, or below the store's
  // root when parent is null. With create, the location and every missing one above it are
  // created. Returns null when it does not exist (without create) or cannot be opened.
  virtual std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                            bool create) = 0;

  // Returns the kind and size of the value name of key ("" names the default value), or nothing
  // when it does not exist or cannot be asked for.
  virtual std::optional<ValueInfo> QueryValue(const StoreKey& key, std::string_view name) = 0;

  // Returns the kind and bytes of the value name of key, or nothing as QueryValue.
  virtual std::optional<StoredValue> ReadValue(const StoreKey& key, std::string_view name) = 0;

  // Sets the value name of key to kind and data, replacing a value of any kind. Returns false
  // when it cannot be set.
  virtual bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                        std::string_view data) = 0;

  // Returns why the last operation failed, asked right after it reported failure. A back end
  // without a lock (the registry) always gives Other.
  virtual StoreFailure LastFailure() const { return StoreFailure::Other; }
};

// Returns the current user's store: on Windows the registry hive HKEY_CURRENT_USER, elsewhere
// the hive file ${XDG_CONFIG_HOME:-$HOME/.config}/veltrano/user.reg. Never throws beyond
// std::bad_alloc; a store that cannot be reached fails its operations.
std::unique_ptr<SettingsStore> OpenUserStore();

// As OpenUserStore, with the store's root moved down to the location root below the current
// user's root (created on the first open that creates). Lets tests work in a throw-away location
// on every back end.
std::unique_ptr<SettingsStore> OpenUserStoreAt(const std::string& root);

// Returns, once each and in order, the lines that the store has for the user since the last call:
// a settings file that could not be read and was kept aside under another name. The registry
// has none.
std::vector<std::string> TakeStoreNotices();

}  // namespace veltrano
