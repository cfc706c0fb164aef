// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace veltrano {

class SettingsStore;

// The open dialog's own state (its view, columns, side bar and recent folders), as the dialog
// gives it, kept with the program's other settings rather than in Qt's shared QtProject.conf.
// Losing it costs the user only the dialog's look, so neither function throws beyond
// std::bad_alloc.

// Returns the stored state, or empty bytes when none is stored or the value is not binary.
std::string ReadOpenDialogState();
std::string ReadOpenDialogState(SettingsStore& store);

// Stores state as binary. Returns false when it cannot be stored.
bool WriteOpenDialogState(const std::string& state);
bool WriteOpenDialogState(SettingsStore& store, const std::string& state);

}  // namespace veltrano
