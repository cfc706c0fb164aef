// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows only. Inside the programs a file name is UTF-8 on Windows as on Linux; the system's
// wide (UTF-16) API is the only one that takes every name, so each call into Windows converts
// there and each name that Windows hands back is converted here. The ANSI ("A") functions hold
// only the names of the system's code page and MAX_PATH characters; they are not used for names.

#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// Returns the UTF-16 of utf8. Never throws for its bytes: every byte that is not part of a
// well-formed UTF-8 sequence becomes one U+FFFD (the replacement character, which no name that a
// person typed holds), so that a broken name fails as "not found" rather than opening another
// file or being cut. A surrogate code unit written as three bytes (ED A0..BF xx, which is how
// Utf8FromWide writes one that Windows holds without its partner) becomes that code unit again.
// Throws std::bad_alloc only.
std::wstring WideFromUtf8(std::string_view utf8);

// Returns the UTF-8 of wide. A surrogate without its partner, which NTFS names may hold, is written
// as the three bytes of its code unit (ED A0..BF xx), so that WideFromUtf8 gives the same name back
// and such a file can still be opened. Throws std::bad_alloc only.
std::string Utf8FromWide(std::wstring_view wide);

// Returns the name for the wide API of the file utf8Path names. A path whose absolute form (against
// the current folder and drive) is as long as MAX_PATH minus the 12 characters CreateDirectoryW
// keeps for a file name (248) or longer is given in that absolute form, normalised as the system
// would (GetFullPathNameW: separators, "." and ".."), with the \\?\ prefix
// (\\?\C:\..., \\?\UNC\server\share\...), which no length limit holds: \\?\ turns off the
// system's normalisation, so it is done here. A path already in \\?\ form, a device path
// (\\.\...) and every shorter path are only converted (WideFromUtf8): a relative one stays
// relative. Throws std::bad_alloc only.
std::wstring WindowsPath(std::string_view utf8Path);

// Returns the arguments that wmain was given after the program's name, each in UTF-8: main's
// would come in the ANSI code page, with "?" for every letter it has not, and a name so changed
// names no file. Throws std::bad_alloc only.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);

}  // namespace veltrano
