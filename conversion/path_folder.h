// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// Returns the folder part of path: everything up to and including its last separator ("/" on
// POSIX; "\" or ":" on Windows), or empty text when path has none. Never throws.
std::string FolderOfPath(std::string_view path);

}  // namespace veltrano
