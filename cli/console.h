// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// What veltrano-convert writes to standard output and standard error. Its own texts and every
// file name in them are UTF-8, on Windows as on Linux; a Windows console shows bytes in a code
// page of its own, so there they are written as characters (WriteConsoleW). A pipe or a file
// gets the bytes themselves.

namespace veltrano {

// Where the bytes of a text come from, which tells how a console reads them.
enum class TextOrigin {
  kProgram,   // UTF-8: the program's words, file names, the system's messages
  kDatabase,  // the database's own bytes (the countries of --countries), in whatever encoding
};

// Writes text to stream (stdout or stderr): its bytes unchanged where stream is no console; on a
// Windows console its characters, read as UTF-8 (kProgram; a broken sequence shows as U+FFFD)
// or as --ascii reads a database's names (kDatabase: UTF-8 where valid, any other byte as
// Windows-1252). Returns false when the text could not be written.
bool WriteText(std::FILE* stream, std::string_view text, TextOrigin origin = TextOrigin::kProgram);

#ifdef _WIN32
// Returns the characters a Windows console is given for text of origin, as UTF-16 (see
// WriteText).
std::u16string ConsoleCharacters(std::string_view text, TextOrigin origin);
#endif

}  // namespace veltrano
