// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace veltrano {

class SettingsStore;

// Returns the remembered input folder, or empty text when nothing usable is stored.
// Throws ERegistryException ("Ungültiger Datentyp für 'Path'") for a value of another kind.
std::string ReadDefaultUserbinPath();
std::string ReadDefaultUserbinPath(SettingsStore& store);

// Stores folder unchanged as text. Throws ERegistryException ("Fehler beim Setzen der Daten für
// 'Path'") when it cannot be stored.
void WriteDefaultUserbinPath(const std::string& folder);
void WriteDefaultUserbinPath(SettingsStore& store, const std::string& folder);

}  // namespace veltrano
