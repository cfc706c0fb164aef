// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace veltrano {

// The build appends a trailer to the program file: kCrcMagic followed by the CRC-32 (zlib's, 4
// bytes little-endian) of every byte before the trailer. The loader ignores bytes past the image.
inline constexpr std::string_view kCrcMagic{"VELTCRC1", 8};
inline constexpr std::size_t kCrcTrailerSize = kCrcMagic.size() + 4;

enum class FileCrcState { Intact, Damaged, Unreadable };

// Checks the CRC trailer of the file at path (UTF-8 on Windows). A file without a trailer, or whose
// bytes do not match it, is Damaged; a file that cannot be opened or read is Unreadable. Throws
// nothing.
FileCrcState CheckFileCrc(const std::string& path);

// Opens the file at path (UTF-8 on Windows, where it goes by its wide name) for reading bytes.
std::ifstream OpenForReading(const std::string& path);

// Returns bytes with a CRC trailer for them; an existing trailer at the end is replaced.
std::string StampCrc(std::string bytes);

}  // namespace veltrano
