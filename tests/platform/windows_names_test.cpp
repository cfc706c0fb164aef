// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows_names.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace veltrano {
namespace {

// The code units of a wide text, for messages that show what differs.
std::string Units(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    char unit[8];
    std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(c));
    out += unit;
  }
  return out;
}

struct Conversion {
  const char* what;
  std::string utf8;
  std::wstring wide;
};

const std::vector<Conversion>& WellFormed() {
  static const std::vector<Conversion> cases = {
      {"ASCII", "C:\\Radio\\UserDb.bin", L"C:\\Radio\\UserDb.bin"},
      {"two bytes", "J\xC3\xBCrgen M\xC3\xBCller", L"J\u00FCrgen M\u00FCller"},
      {"Greek", "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", L"\u0395\u03BB\u03AD\u03BD\u03B7"},
      {"three bytes", "\xE5\x8C\x97\xE4\xBA\xAC", L"\u5317\u4EAC"},
      {"above the BMP", "\xF0\x9F\x93\xBB.csv", L"\xD83D\xDCFB.csv"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", L"\xDBFF\xDFFF"},
      {"a NUL inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
      {"empty", "", L""},
      // NTFS keeps names with a surrogate alone; they must come back as they were.
      {"a high surrogate alone", "x\xED\xA0\xBDy", L"x\xD83Dy"},
      {"a low surrogate alone", "\xED\xB3\xBB", L"\xDCFB"},
      {"a high surrogate at the end", "a\xED\xAF\xBF", L"a\xDBFF"},
  };
  return cases;
}

TEST(WindowsNames, ConvertsEitherWayAndBack) {
  for (const Conversion& c : WellFormed()) {
    EXPECT_EQ(Units(WideFromUtf8(c.utf8)), Units(c.wide)) << c.what;
    EXPECT_EQ(Utf8FromWide(c.wide), c.utf8) << c.what;
    EXPECT_EQ(WideFromUtf8(Utf8FromWide(c.wide)), c.wide) << c.what;
  }
}

// Every byte that is no part of a well-formed sequence is one U+FFFD; the rest is kept.
TEST(WindowsNames, BrokenUtf8BecomesReplacementCharacters) {
  const std::vector<Conversion> cases = {
      {"Windows-1252", "M\xFCller", L"M\xFFFDller"},
      {"a lead byte at the end", "ab\xC3", L"ab\xFFFD"},
      {"a lead byte before ASCII", "\xC3x", L"\xFFFDx"},
      {"a continuation byte alone", "\x80z", L"\xFFFDz"},
      {"overlong two bytes", "\xC0\xAF", L"\xFFFD\xFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD"},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
      {"no lead byte at all", "\xF8\xFF", L"\xFFFD\xFFFD"},
      {"a sequence cut short", "\xE5\x8C.", L"\xFFFD\xFFFD."},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(Units(WideFromUtf8(c.utf8)), Units(c.wide)) << c.what;
  }
}

const std::string kPart(60, 'p');  // four of them and a drive make a path longer than 248

struct PathCase {
  const char* what;
  std::string path;
  std::wstring expected;
};

TEST(WindowsNames, GivesLongAbsolutePathsThePrefixAndLeavesTheRest) {
  const std::wstring p(kPart.begin(), kPart.end());
  const std::string longTail = kPart + "\\" + kPart + "\\" + kPart + "\\" + kPart + "\\x.csv";
  const std::wstring longWide = p + L"\\" + p + L"\\" + p + L"\\" + p + L"\\x.csv";
  const std::string greek = "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7";  // Ελένη
  // A file in C:\Radio whose path has exactly length characters.
  const auto ofLength = [](std::size_t length) {
    return "C:\\Radio\\" + std::string(length - 13, 'n') + ".csv";
  };
  const auto wide = [](const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
  };
  const std::vector<PathCase> cases = {
      // Below 248 characters every call takes a path as it is; from there on CreateDirectoryW
      // (which keeps room for an 8.3 name) needs the prefix.
      {"247 characters", ofLength(247), wide(ofLength(247))},
      {"248 characters", ofLength(248), L"\\\\?\\" + wide(ofLength(248))},
      {"249 characters", ofLength(249), L"\\\\?\\" + wide(ofLength(249))},
      // Counted in the characters of the system's names, not in the bytes of UTF-8.
      {"247 characters, 252 bytes", "C:\\" + greek + "\\" + std::string(234, 'n') + ".csv",
       L"C:\\\u0395\u03BB\u03AD\u03BD\u03B7\\" + wide(std::string(234, 'n') + ".csv")},
      {"empty", "", L""},
      {"short", "C:\\Radio\\UserDb.bin", L"C:\\Radio\\UserDb.bin"},
      // The system normalises a short path itself.
      {"short, unnormalised", "C:/Radio/./x/../UserDb.bin", L"C:/Radio/./x/../UserDb.bin"},
      {"short, relative", "Radio\\UserDb.bin", L"Radio\\UserDb.bin"},
      {"long", "C:\\" + longTail, L"\\\\?\\C:\\" + longWide},
      {"long, Greek", "C:\\" + greek + "\\" + longTail,
       L"\\\\?\\C:\\\u0395\u03BB\u03AD\u03BD\u03B7\\" + longWide},
      {"long, slashes, . and ..",
       "C:/" + kPart + "/./" + kPart + "//gone/../" + kPart + "/" + kPart + "/x.csv",
       L"\\\\?\\C:\\" + longWide},
      {"long, UNC", "\\\\server\\share\\" + longTail, L"\\\\?\\UNC\\server\\share\\" + longWide},
      {"long, UNC with slashes",
       "//server/share/" + kPart + "/" + kPart + "/" + kPart + "/" + kPart + "/x.csv",
       L"\\\\?\\UNC\\server\\share\\" + longWide},
      // \\?\ asks for the name exactly as it stands.
      {"prefixed, kept", "\\\\?\\C:\\" + kPart + "\\.\\x.csv", L"\\\\?\\C:\\" + p + L"\\.\\x.csv"},
      {"prefixed, long, kept", "\\\\?\\C:\\" + longTail, L"\\\\?\\C:\\" + longWide},
      {"prefixed UNC, kept", "\\\\?\\UNC\\server\\share\\a", L"\\\\?\\UNC\\server\\share\\a"},
      {"device, kept", "\\\\.\\pipe\\" + longTail, L"\\\\.\\pipe\\" + longWide},
  };
  ASSERT_EQ(ofLength(248).size(), std::size_t{248});
  for (const PathCase& c : cases) {
    EXPECT_EQ(WindowsPath(c.path), c.expected) << c.what;
  }
}

// A relative path is long when the current folder makes it long.
TEST(WindowsNames, MakesALongRelativePathAbsolute) {
  const test::TempFolder folder;
  const test::WorkingFolderGuard guard;
  std::filesystem::current_path(folder.path());
  const std::wstring here = std::filesystem::current_path().wstring();
  const std::wstring p(kPart.begin(), kPart.end());
  const std::string relative = kPart + "\\..\\" + kPart + "/" + kPart + "\\" + kPart + "\\" + kPart;
  const std::wstring expected = L"\\\\?\\" + here + L"\\" + p + L"\\" + p + L"\\" + p + L"\\" + p;
  EXPECT_EQ(WindowsPath(relative), expected);
  EXPECT_EQ(WindowsPath(".\\short.csv"), L".\\short.csv");
  // The bound is on the path that the current folder makes of the name, not on the name.
  ASSERT_LT(here.size(), std::size_t{200});
  const std::string name247(247 - here.size() - 1, 'n');  // the folder, a backslash, the name
  const std::wstring wide247(name247.begin(), name247.end());
  EXPECT_EQ(WindowsPath(name247), wide247);
  EXPECT_EQ(WindowsPath(name247 + "n"), L"\\\\?\\" + here + L"\\" + wide247 + L"n");
}

// The prefix is what lets the wide API reach a name beyond MAX_PATH: a 300-character path with
// folders, a file written and read back, and found again by its UTF-8 name.
TEST(WindowsNames, OpensFilesBeyondMaxPath) {
  const test::TempFolder folder;
  const std::string base = Utf8FromWide(folder.path().wstring());
  const std::string greek = "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7";
  std::string path = base;
  for (int i = 0; i < 4; ++i) {
    path += "\\" + greek + kPart;
    ASSERT_TRUE(CreateDirectoryW(WindowsPath(path).c_str(), nullptr)) << GetLastError();
  }
  path += "\\UserDb.bin";
  ASSERT_GT(WideFromUtf8(path).size(), std::size_t{MAX_PATH});
  const HANDLE out = CreateFileW(WindowsPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(out, INVALID_HANDLE_VALUE) << GetLastError();
  DWORD put = 0;
  ASSERT_TRUE(WriteFile(out, "1234567", 7, &put, nullptr));
  CloseHandle(out);
  EXPECT_NE(GetFileAttributesW(WindowsPath(path).c_str()), INVALID_FILE_ATTRIBUTES);

  WIN32_FIND_DATAW found{};
  const std::wstring pattern = WindowsPath(path.substr(0, path.rfind('\\')) + "\\*.bin");
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE) << GetLastError();
  FindClose(search);
  EXPECT_EQ(Utf8FromWide(found.cFileName), "UserDb.bin");
  EXPECT_EQ(std::filesystem::file_size(WindowsPath(path)), 7u);
}

}  // namespace
}  // namespace veltrano
