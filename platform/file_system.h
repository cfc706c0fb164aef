// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The questions that the programs ask of the file system before they hand a path to the engine,
// answered the same way by the window and the command line.

namespace veltrano {

// Whether path names a regular file, links followed: a folder, a device, a pipe or nothing of
// that name is none; a file that another program holds open is one. False for an empty path.
bool IsExistingFile(const std::string& path);

// Whether path names a folder, links followed. On Windows a name that ends in a separator is
// found too, as a user writes a folder's name.
bool IsExistingFolder(const std::string& path);

// Makes the folder path in a folder that exists, with the mode 0777 less the umask (on POSIX).
// Returns nothing when it is made or a folder stands there already, or else the system's reason
// ("Permission denied", "No such file or directory", "File exists"). Never throws beyond
// std::bad_alloc.
std::optional<std::string> MakeFolder(const std::string& path);

// Whether the standard error stream goes to a terminal (where a progress bar may be drawn).
bool StandardErrorIsTerminal();

}  // namespace veltrano
