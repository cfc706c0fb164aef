// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/settings_store.h"

// The settings store off Windows: a text file in regedit's REGEDIT4 format, so that a person can
// read it and import it into a Windows registry as it stands.
namespace veltrano::hive {

struct Value {
  std::string name;
  ValueKind kind = ValueKind::None;
  std::string data;
  friend bool operator==(const Value&, const Value&) = default;
};

// One location with its values; path is below HKEY_CURRENT_USER ("" is that root itself).
struct Key {
  std::string path;
  std::vector<Value> values;

  // Returns the value name (ASCII case ignored), or null.
  const Value* Get(std::string_view name) const;
  // Sets a value, keeping the name's first spelling; returns whether anything changed.
  bool Set(Value value);
  friend bool operator==(const Key&, const Key&) = default;
};

// The whole file: locations in file order, every location after the ones above it.
struct Hive {
  std::vector<Key> keys;

  // Returns the location path (ASCII case ignored), or null. The root is only listed once it
  // holds a value, yet it always exists.
  Key* Find(std::string_view path);
  const Key* Find(std::string_view path) const;
  // Returns the location path, created with every missing one above it; created tells whether
  // anything was added.
  Key& Create(std::string_view path, bool* created = nullptr);
  friend bool operator==(const Hive&, const Hive&) = default;
};

// Where and why a text is not a hive: line counts from 1.
struct ParseError {
  std::size_t line = 0;
  std::string text;
  std::string reason;
};

// The largest settings file that is read, and the most that the hive read from one may hold.
// Anything larger is not a file of this program's settings.
constexpr std::size_t kMaxHiveFileSize = std::size_t{16} << 20;

// Reads REGEDIT4 text in time linear in its length: CRLF or LF line ends, ";" comment lines and
// hex continuation lines accepted. Anything else than HKEY_CURRENT_USER, regedit's delete forms
// and a hive that would hold more than kMaxHiveFileSize bytes are errors, so that a file this
// store does not fully understand is never rewritten.
std::variant<Hive, ParseError> ParseHive(std::string_view text);

// Writes the hive as regedit exports it (CRLF, every location as its section). Values that a
// quoted string cannot hold exactly are written as hex(N) bytes.
std::string FormatHive(const Hive& hive);

// True when name can be the name of a location part or a value in the file.
bool IsStorableName(std::string_view name, bool keyPart);
// True when every part of the location path (parts joined by '\\'; "" is the root) can be
// stored.
bool IsStorablePath(std::string_view path);

// Returns a store on the hive file file (its folder is created on the first write); root as in
// OpenUserStoreAt. Never throws beyond std::bad_alloc.
std::unique_ptr<SettingsStore> OpenHiveFileStore(std::string file, std::string root = {});

// For tests: with false, writes use the named temporary file that a system without unnamed
// files falls back to.
void UseUnnamedTemporaryFiles(bool use);

// Returns ${XDG_CONFIG_HOME:-$HOME/.config}/veltrano/user.reg, or empty text when neither names
// a folder.
std::string DefaultHiveFilePath();

}  // namespace veltrano::hive
