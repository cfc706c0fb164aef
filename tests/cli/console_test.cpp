// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/files.h"

namespace veltrano {
namespace {

// A file, as a pipe, gets the bytes themselves, whatever they are and wherever they come from.
TEST(Console, AFileGetsTheBytesUnchanged) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("out.txt");
  const std::string program =
      "ge\xC3\xB6"
      "ffnet: C:\\J\xC3\xBCrgen M\xC3\xBCller\\UserDb.bin\n";
  const std::string database = "1  \xD6sterreich\n1  Li\xC3\x83\xC2\xA8ge\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(WriteText(file, program));
  EXPECT_TRUE(WriteText(file, database, TextOrigin::kDatabase));
  std::fclose(file);
  EXPECT_EQ(test::ReadFileBytes(path), program + database);
}

#ifdef _WIN32
// What a console shows: the program's UTF-8 as UTF-8, the database's bytes as --ascii reads them.
TEST(Console, AConsoleGetsCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    TextOrigin origin;
    std::u16string shown;
  };
  const Case cases[] = {
      {"a message naming an umlaut folder",
       "C:\\J\xC3\xBCrgen M\xC3\xBCller\\ ge\xC3\xB6"
       "ffnet",
       TextOrigin::kProgram, u"C:\\J\u00FCrgen M\u00FCller\\ ge\u00F6ffnet"},
      {"a Greek name", "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", TextOrigin::kProgram,
       u"\u0395\u03BB\u03AD\u03BD\u03B7"},
      {"broken UTF-8 of the program", "M\xFCller", TextOrigin::kProgram, u"M\uFFFDller"},
      // Names that only look as if encoded twice are the program's own and stay as they are.
      {"a file name like a double encoding", "Li\xC3\x83\xC2\xA8ge", TextOrigin::kProgram,
       u"Li\u00C3\u00A8ge"},
      {"a Windows-1252 country", "1  \xD6sterreich", TextOrigin::kDatabase, u"1  \u00D6sterreich"},
      {"a UTF-8 country", "2  \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
       TextOrigin::kDatabase, u"2  \u0395\u03BB\u03BB\u03AC\u03B4\u03B1"},
      {"a country encoded twice", "1  Li\xC3\x83\xC2\xA8ge", TextOrigin::kDatabase,
       u"1  Li\u00E8ge"},
      {"a Windows-1252 quote", "\x93X\x94", TextOrigin::kDatabase, u"\u201CX\u201D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleCharacters(c.bytes, c.origin), c.shown) << c.what;
  }
}
#endif

}  // namespace
}  // namespace veltrano
