// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace veltrano {

// Opens the folder of the file at path in the system's file manager: Explorer with the file
// selected on Windows, the desktop's handler of folders elsewhere. Returns whether the system
// took the request. Never throws beyond std::bad_alloc.
bool ShowInFileManager(const QString& path);

}  // namespace veltrano
