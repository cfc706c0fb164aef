// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace veltrano {

class SettingsStore;

// Returns the remembered file of the user's own contacts (Software\TYT\OwnContacts, Path: text up
// to its first NUL), or nothing when none is stored, the text is empty or the value is of another
// kind. Never throws beyond std::bad_alloc: a value that cannot be read must not keep a run from
// going on.
std::optional<std::string> ReadOwnContactsPath();
std::optional<std::string> ReadOwnContactsPath(SettingsStore& store);

// Stores path unchanged as text; an empty path forgets the file. Throws ERegistryException
// ("Fehler beim Setzen der Daten für 'Path'") when it cannot be stored.
void WriteOwnContactsPath(const std::string& path);
void WriteOwnContactsPath(SettingsStore& store, const std::string& path);

}  // namespace veltrano
