// SPDX-License-Identifier: GPL-3.0-or-later
#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/program_file.h"
#include "platform/version_info.h"

namespace veltrano {

namespace {

// Finds the version block inside a 64-bit ELF file and hands its raw bytes to the constructor,
// which keeps them for String to search. The way leads from the file header to the section table,
// then to the table of section names, and last to the section whose name matches. A short read or
// a failed check ends it with nothing, which leaves available_ false.
constexpr const char* kSectionName = ".veltrano_version";

bool ReadAt(std::ifstream& in, std::uint64_t offset, void* out, std::size_t size) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount()) == size;
}

// Returns the bytes of the ELF section holding the version block, or nothing when the file is no
// 64-bit ELF file or has no such section.
std::optional<std::string> ReadVersionSection(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Elf64_Ehdr header{};
  // The index test also turns away a file with no sections, since no index is below 0, so
  // sections[header.e_shstrndx] stays in range.
  if (!ReadAt(in, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
      header.e_shstrndx >= header.e_shnum) {
    return std::nullopt;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!ReadAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    return std::nullopt;
  }
  const Elf64_Shdr& names = sections[header.e_shstrndx];
  std::string nameTable(names.sh_size, '\0');
  if (!ReadAt(in, names.sh_offset, nameTable.data(), nameTable.size())) return std::nullopt;
  for (const Elf64_Shdr& section : sections) {
    // The string's own closing NUL stops strcmp even when the last name in the table has none.
    if (section.sh_name >= nameTable.size() ||
        std::strcmp(nameTable.c_str() + section.sh_name, kSectionName) != 0) {
      continue;
    }
    if (section.sh_type == SHT_NOBITS) return std::nullopt;
    std::string bytes(section.sh_size, '\0');
    if (!ReadAt(in, section.sh_offset, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
  }
  return std::nullopt;
}

}  // namespace

VersionInfo::VersionInfo(const std::string& programFile) {
  const std::string path = programFile.empty() ? ProgramFilePath() : programFile;
  if (auto block = ReadVersionSection(path)) {
    available_ = true;
    block_ = std::move(*block);
  }
}

}  // namespace veltrano
