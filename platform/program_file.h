// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace veltrano {

// Returns the full path of the running program's file (UTF-8 on Windows, whatever the folder's
// letters and length), or empty text when the system cannot tell it.
std::string ProgramFilePath();

}  // namespace veltrano
