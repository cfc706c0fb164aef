// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_file.h"
#include "platform/version_info.h"
#include "platform/windows_names.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// The header every block of a version resource begins with, followed by its key (UTF-16, NUL
// ended), its value and its children, each starting on a 4-byte boundary of the resource.
struct BlockHeader {
  WORD length;
  WORD valueLength;
  WORD type;
};

struct Block {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::wstring key;
  std::size_t children = 0;
};

std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Reads the block at offset inside data[0, limit); false when it does not fit there.
bool ReadBlock(const std::vector<char>& data, std::size_t offset, std::size_t limit, Block& block) {
  if (offset + sizeof(BlockHeader) > limit) return false;
  BlockHeader header;
  std::memcpy(&header, data.data() + offset, sizeof header);
  if (header.length < sizeof header || offset + header.length > limit) return false;
  block.begin = offset;
  block.end = offset + header.length;
  block.key.clear();
  std::size_t at = offset + sizeof header;
  for (;;) {
    if (at + sizeof(wchar_t) > block.end) return false;
    wchar_t c;
    std::memcpy(&c, data.data() + at, sizeof c);
    at += sizeof c;
    if (c == L'\0') break;
    block.key.push_back(c);
  }
  // Text values count their length in characters, binary ones in bytes.
  const std::size_t valueBytes =
      header.type == 1 ? header.valueLength * sizeof(wchar_t) : header.valueLength;
  block.children = Align4(Align4(at) + valueBytes);
  return true;
}

// Calls visit for every child block of parent.
template <typename Visit>
void ForEachChild(const std::vector<char>& data, const Block& parent, Visit visit) {
  Block child;
  for (std::size_t at = parent.children; at < parent.end; at = Align4(child.end)) {
    if (!ReadBlock(data, at, parent.end, child)) return;
    visit(child);
  }
}

// Keys of a version resource compare without regard to letter case, as VerQueryValue does.
bool SameKey(const std::wstring& key, const char* ascii) {
  const std::size_t n = std::strlen(ascii);
  if (key.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (ascii::ToLower(key[i]) != static_cast<wchar_t>(ascii::ToLower(ascii[i]))) return false;
  }
  return true;
}

// The names of the strings that the resource holds for one language and code page ("040704E4").
std::vector<std::string> StringNames(const std::vector<char>& data, const char* table) {
  std::vector<std::string> names;
  Block root;
  if (!ReadBlock(data, 0, data.size(), root)) return names;
  ForEachChild(data, root, [&](const Block& info) {
    if (!SameKey(info.key, "StringFileInfo")) return;
    ForEachChild(data, info, [&](const Block& strings) {
      if (!SameKey(strings.key, table)) return;
      ForEachChild(data, strings,
                   [&](const Block& entry) { names.push_back(Utf8FromWide(entry.key)); });
    });
  });
  return names;
}

}  // namespace

// The wide API throughout: the file's name may hold any letter and be long, and the strings come
// out in UTF-8 rather than in the ANSI code page.
VersionInfo::VersionInfo(const std::string& programFile) {
  const std::wstring path = WindowsPath(programFile.empty() ? ProgramFilePath() : programFile);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return;
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return;
  available_ = true;

  // The strings are those of the first language and code page that the resource lists.
  void* translation = nullptr;
  UINT translationSize = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &translation, &translationSize) ||
      translationSize < 2 * sizeof(WORD)) {
    return;
  }
  WORD language[2];
  std::memcpy(language, translation, sizeof language);
  char table[9];
  std::snprintf(table, sizeof table, "%04X%04X", language[0], language[1]);

  for (const std::string& name : StringNames(data, table)) {
    const std::wstring query =
        WideFromUtf8(std::string("\\StringFileInfo\\") + table + "\\" + name);
    void* value = nullptr;
    UINT length = 0;
    std::string text;
    // A text value's length counts its characters, the NUL at its end among them.
    if (VerQueryValueW(data.data(), query.c_str(), &value, &length) && value != nullptr) {
      const auto* characters = static_cast<const wchar_t*>(value);
      text = Utf8FromWide(std::wstring_view(characters, wcsnlen(characters, length)));
    }
    block_ += name + '=' + text + '\0';
  }
}

}  // namespace veltrano
