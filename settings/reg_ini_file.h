// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace veltrano {

class SettingsStore;  // settings/settings_store.h
class StoreKey;

// A settings file over the per-user store: typed values by section and name, each section a
// location directly below the base location. The base location is opened (and created) on first
// use and held until the object ends; when that fails nothing is reported, reads give their
// defaults and writes fail as for a section that cannot be created. Where the store's lock kept
// it from being created, a base that is there is opened for the reads all the same, and a write
// tries to create a missing one again. Writes that the store's lock keeps from being done fail
// with the message "Die Einstellungen sind von einem anderen Programm gesperrt".
class RegIniFile {
 public:
  explicit RegIniFile(std::string basePath = "Software\\TYT");
  RegIniFile(SettingsStore& store, std::string basePath);
  ~RegIniFile();
  RegIniFile(const RegIniFile&) = delete;
  RegIniFile& operator=(const RegIniFile&) = delete;

  // Returns the stored integer, or def when missing or not a whole number in text.
  // Throws ERegistryException for a value of another kind or of more than 4 bytes.
  std::int32_t ReadStoredInteger(const std::string& section, const std::string& name,
                                 std::int32_t def);
  // As ReadStoredInteger, with nothing where that gives its default: for a caller whose default
  // is no 32-bit integer. Throws as ReadStoredInteger.
  std::optional<std::int32_t> ReadStoredIntegerIfAny(const std::string& section,
                                                     const std::string& name);
  // Stores value as decimal text when it exists as text, otherwise as a number.
  // Throws ERegistryException when the section cannot be created or the value not set.
  void WriteStoredInteger(const std::string& section, const std::string& name, std::int32_t value);
  // Returns whether ReadStoredInteger with the default 1 or 0 gives a non-zero integer.
  // Throws as ReadStoredInteger.
  bool ReadStoredFlag(const std::string& section, const std::string& name, bool def);
  // Stores the text "1" or "0". Throws as WriteStoredInteger.
  void WriteStoredFlag(const std::string& section, const std::string& name, bool value);

 private:
  void OpenBase();
  // Creates the section (throws ERegistryException when it cannot) and opens it; null when it
  // then does not open, and nothing is written.
  std::unique_ptr<StoreKey> OpenSectionForWrite(const std::string& section);
  // Declared before store_, which refers to it when the object owns its store.
  std::unique_ptr<SettingsStore> ownedStore_;
  SettingsStore& store_;
  std::string basePath_;
  std::unique_ptr<StoreKey> base_;
  bool opened_ = false;
  // The store's lock kept the base from being created.
  bool baseLocked_ = false;
};

}  // namespace veltrano
