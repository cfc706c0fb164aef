// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The hex numbers of the hive file: dword values, the kinds of hex(N) data and the bytes of hex
// data. regedit writes small letters and reads either case.
namespace veltrano::hive {

// Returns the number that text, 1 to maxDigits (at most 16) hex digits and nothing else, makes.
std::optional<std::uint64_t> ParseHex(std::string_view text, std::size_t maxDigits);

// Appends number in hex, at least minDigits (1 to 16) digits, with zeros before it.
void AppendHex(std::string& out, std::uint64_t number, int minDigits);

// Appends the comma-separated hex bytes of body (blanks around each allowed; empty for none) to
// data; false when body holds anything else.
bool AppendHexBytes(std::string_view body, std::string& data);

}  // namespace veltrano::hive
