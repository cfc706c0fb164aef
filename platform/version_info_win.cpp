#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_file.h"
#include "platform/version_info.h"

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

unsigned AsciiLower(unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Keys of a version resource compare without regard to letter case, as VerQueryValue does.
bool SameKey(const std::wstring& key, const char* ascii) {
  const std::size_t n = std::strlen(ascii);
  if (key.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (AsciiLower(key[i]) != AsciiLower(static_cast<unsigned char>(ascii[i]))) return false;
  }
  return true;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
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
      ForEachChild(data, strings, [&](const Block& entry) { names.push_back(Narrow(entry.key)); });
    });
  });
  return names;
}

}  // namespace

VersionInfo::VersionInfo(const std::string& programFile) {
  const std::string path = programFile.empty() ? ProgramFilePath() : programFile;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return;
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return;
  available_ = true;

  // The strings are those of the first language and code page that the resource lists.
  void* translation = nullptr;
  UINT translationSize = 0;
  if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", &translation, &translationSize) ||
      translationSize < 2 * sizeof(WORD)) {
    return;
  }
  WORD language[2];
  std::memcpy(language, translation, sizeof language);
  char table[9];
  std::snprintf(table, sizeof table, "%04X%04X", language[0], language[1]);

  for (const std::string& name : StringNames(data, table)) {
    const std::string query = std::string("\\StringFileInfo\\") + table + "\\" + name;
    void* value = nullptr;
    UINT length = 0;
    std::string text;
    if (VerQueryValueA(data.data(), query.c_str(), &value, &length) && value != nullptr) {
      text.assign(static_cast<const char*>(value),
                  strnlen(static_cast<const char*>(value), length));
    }
    block_ += name + '=' + text + '\0';
  }
}

}  // namespace veltrano
