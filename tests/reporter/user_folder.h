// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the reporter puts bug reports when the program's folder cannot be written: the folder
// named by this environment variable, then this subfolder.
#if defined(_WIN32)
inline constexpr char kUserFolderVariable[] = "LOCALAPPDATA";
inline constexpr char kUserFolderName[] = "Veltrano";
#else
inline constexpr char kUserFolderVariable[] = "XDG_STATE_HOME";
inline constexpr char kUserFolderName[] = "veltrano";
#endif
