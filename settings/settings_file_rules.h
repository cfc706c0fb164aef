// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_replacement.h"

namespace veltrano {

// How the settings store replaces its file. The settings are the user's alone (a new file is
// 0600); only the contacts file is refused when write-protected, the store replaces its file all
// the same, permissions kept. Its writer holds the store's lock, which lets it remove what killed
// writers left and name its own temporary file by the process alone. unnamed: a temporary file
// without a name, where the system has them.
inline ReplacementOptions SettingsFileRules(bool unnamed) {
  ReplacementOptions options;
  options.newFileMode = 0600;
  options.refuseWriteProtected = false;
  options.followLinks = true;
  options.naming = TemporaryNaming::PerProcess;
  options.sweepLeftovers = true;
  options.unnamed = unnamed;
  return options;
}

}  // namespace veltrano
