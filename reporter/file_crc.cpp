// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/file_crc.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#if defined(_WIN32)
#include "platform/windows_names.h"
#endif

namespace veltrano {

namespace {

// Proves a file against the CRC trailer at its end and makes that trailer. CheckFileCrc reads the
// file in pieces and carries the running CRC from one to the next, while StampCrc works on bytes
// in memory. Both build the trailer with the same helper, so that what one writes the other
// accepts.
std::uint32_t Crc32(std::uint32_t crc, const char* data, std::size_t size) {
  // zlib takes the length as uInt: feed large buffers in slices.
  while (size > 0) {
    const auto slice = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(data), slice));
    data += slice;
    size -= slice;
  }
  return crc;
}

std::string Trailer(std::uint32_t crc) {
  std::string trailer(kCrcMagic);
  // Lowest byte first, whatever the machine's byte order: 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i) trailer.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  return trailer;
}

}  // namespace

std::ifstream OpenForReading(const std::string& path) {
#if defined(_WIN32)
  // By its wide name: the ANSI one holds only the names of the code page and MAX_PATH characters,
  // and a program unzipped under C:\users\Ελένη\ would go unchecked.
  return std::ifstream(std::filesystem::path(WindowsPath(path)), std::ios::binary);
#else
  return std::ifstream(path, std::ios::binary);
#endif
}

FileCrcState CheckFileCrc(const std::string& path) {
  std::ifstream in = OpenForReading(path);
  if (!in) return FileCrcState::Unreadable;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return FileCrcState::Unreadable;
  // Too short to hold a trailer, which also makes an empty file Damaged.
  if (static_cast<std::size_t>(size) < kCrcTrailerSize) return FileCrcState::Damaged;
  in.seekg(0);
  const auto body = static_cast<std::size_t>(size) - kCrcTrailerSize;
  std::vector<char> buffer(1 << 16);
  std::uint32_t crc = Crc32(0, nullptr, 0);
  for (std::size_t left = body; left > 0;) {
    // A body of 70000 bytes is read as 65536 and then 4464, which leaves the stream at the
    // trailer.
    const std::size_t chunk = std::min(left, buffer.size());
    if (!in.read(buffer.data(), static_cast<std::streamsize>(chunk))) {
      return FileCrcState::Unreadable;
    }
    crc = Crc32(crc, buffer.data(), chunk);
    left -= chunk;
  }
  std::string trailer(kCrcTrailerSize, '\0');
  if (!in.read(trailer.data(), static_cast<std::streamsize>(trailer.size()))) {
    return FileCrcState::Unreadable;
  }
  return trailer == Trailer(crc) ? FileCrcState::Intact : FileCrcState::Damaged;
}

std::string StampCrc(std::string bytes) {
  // An old trailer is known by its magic alone and cut off first, so that stamping twice gives the
  // same bytes as stamping once.
  if (bytes.size() >= kCrcTrailerSize &&
      std::string_view(bytes).substr(bytes.size() - kCrcTrailerSize, kCrcMagic.size()) ==
          kCrcMagic) {
    bytes.resize(bytes.size() - kCrcTrailerSize);
  }
  const std::uint32_t crc = Crc32(Crc32(0, nullptr, 0), bytes.data(), bytes.size());
  bytes += Trailer(crc);
  return bytes;
}

}  // namespace veltrano
