// SPDX-License-Identifier: GPL-3.0-or-later
// A database saved as UTF-16 is refused before anything is written: read as bytes, it gave no
// contacts and a run that seemed to succeed.

#include "conversion/utf16_input.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "conversion/country_census.h"
#include "tests/support/expect_throw.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

constexpr const char* kRecords =
    "820\r\n"
    "2620001,DL1ABC,J\u00FCrgen,Mainz,Rheinland-Pfalz,,Germany\r\n"
    "2620002,DL2ABC,\u0415\u0432\u0430,Bonn,,,Germany\r\n";

// The UTF-16 of UTF-8 text, least significant byte first or not.
std::string Utf16(std::u16string_view text, bool littleEndian) {
  std::string bytes;
  for (const char16_t c : text) {
    const char low = static_cast<char>(c & 0xFF);
    const char high = static_cast<char>(c >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

std::u16string Records() {
  return u"820\r\n2620001,DL1ABC,J\u00FCrgen,Mainz,Rheinland-Pfalz,,Germany\r\n"
         u"2620002,DL2ABC,\u0415\u0432\u0430,Bonn,,,Germany\r\n";
}

struct StartCase {
  const char* name;
  std::string bytes;
  bool utf16;
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class Utf16Start : public testing::TestWithParam<StartCase> {};

TEST_P(Utf16Start, IsToldApart) {
  EXPECT_EQ(IsUtf16Start(GetParam().bytes.substr(0, 128)), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Utf16Start,
    testing::Values(
        StartCase{"LittleEndianWithMark", "\xFF\xFE" + Utf16(Records(), true), true},
        StartCase{"BigEndianWithMark", "\xFE\xFF" + Utf16(Records(), false), true},
        StartCase{"LittleEndian", Utf16(Records(), true), true},
        StartCase{"BigEndian", Utf16(Records(), false), true},
        // Cyrillic has no NUL in its pairs: a quarter of them may be others.
        StartCase{"MostlyCyrillic",
                  Utf16(u"2620002,\u0415\u0432\u0430 \u041C\u043E\u0441\u043A\u0432\u0430 "
                        u"\u0415\u0432\u0430,Bonn,,,Germany,DL2ABC,Eva,Bonn,,,Germany",
                        true),
                  true},
        StartCase{"FourCharacters", Utf16(u"820\n", true), true},
        StartCase{"ThreeCharactersTellNothing", Utf16(u"82\n", true), false},
        StartCase{"Utf8", kRecords, false},
        StartCase{"Utf8WithMark", std::string("\xEF\xBB\xBF") + kRecords, false},
        StartCase{"Empty", "", false},
        // A NUL ends a file of bytes early: after a line, after one byte, and then NULs or
        // bytes that have a NUL every other byte.
        StartCase{"NulAfterALine", std::string("820\r\n") + std::string(200, '\0'), false},
        StartCase{"NulAfterOneByte", std::string("8\0", 2) + kRecords, false},
        StartCase{"NulAfterOneByteThenPairs", std::string("82\r\n1\0", 6) + Utf16(Records(), true),
                  false},
        StartCase{"NulsOnly", std::string(128, '\0'), false}),
    [](const auto& each) { return std::string(each.param.name); });

class Utf16RunTest : public TransformTest {};

// The run fails with the message before the log's first line and writes nothing, no
// contacts file and no temporary one; so does the census of countries.
TEST_F(Utf16RunTest, FailsBeforeAnythingIsLoggedOrWritten) {
  for (const bool littleEndian : {true, false}) {
    for (const std::string mark : {"", "\xFF\xFE"}) {
      const std::string input = WriteInput(mark + Utf16(Records(), littleEndian));
      SCOPED_TRACE(testing::PrintToString(ReadBytes(input).substr(0, 4)));
      EXPECT_THROW_MSG(Run(input), EUtf16Input,
                       "UTF-16 text is not read: save the database as UTF-8 or ANSI");
      EXPECT_THROW_MSG(TakeCountryCensus(input, lists_, RunOptions(), true), EUtf16Input,
                       "UTF-16 text is not read: save the database as UTF-8 or ANSI");
      EXPECT_TRUE(log_.lines.empty());
      EXPECT_TRUE(progress_.calls.empty());
      EXPECT_EQ(FolderNames(), std::vector<std::string>{"UserDb.bin"});
    }
  }
  // A file that a NUL ends after its first byte is read up to it, as before.
  Run(WriteInput(std::string("8\0", 2) + kRecords));
  EXPECT_EQ(log_.lines.at(1), "Lines found: 1");
}

}  // namespace
}  // namespace veltrano
