// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settings/hive_line_reader.h"

// Hex data over several lines, as regedit writes and reads it: a line that ends with "\" goes
// on in the next, which begins with two blanks.
namespace veltrano::hive {

// Appends data as comma-separated hex bytes to out, whose current line began at lineStart,
// breaking lines where regedit does.
void AppendHexLines(std::string& out, std::size_t lineStart, std::string_view data);

// Appends the bytes of body and of the lines of lines that continue it (body ends with "\") to
// data. Returns why they are no hex data, or nothing.
std::optional<std::string> ReadHexLines(std::string_view body, LineReader& lines,
                                        std::string& data);

}  // namespace veltrano::hive
