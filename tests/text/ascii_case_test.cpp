// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrano::ascii {
namespace {

struct FoldCase {
  char in;
  char lower;
  char upper;
};

// The edges of both letter ranges, their neighbours, and bytes of UTF-8 beyond ASCII whose low
// seven bits are a letter ("\xC3" of "Ä", "\xE1" and "\xC1" whose bit 0x20 tells them apart).
class AsciiFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(AsciiFold, FoldsOnlyAsciiLetters) {
  const FoldCase c = GetParam();
  EXPECT_EQ(ToLower(c.in), c.lower);
  EXPECT_EQ(ToUpper(c.in), c.upper);
  EXPECT_EQ(IsLetter(c.in), c.lower != c.upper);
  EXPECT_EQ(ToLower(static_cast<char16_t>(static_cast<unsigned char>(c.in))),
            static_cast<char16_t>(static_cast<unsigned char>(c.lower)));
  EXPECT_EQ(ToUpper(static_cast<wchar_t>(static_cast<unsigned char>(c.in))),
            static_cast<wchar_t>(static_cast<unsigned char>(c.upper)));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, AsciiFold,
    ::testing::Values(FoldCase{'@', '@', '@'}, FoldCase{'A', 'a', 'A'}, FoldCase{'M', 'm', 'M'},
                      FoldCase{'Z', 'z', 'Z'}, FoldCase{'[', '[', '['}, FoldCase{'`', '`', '`'},
                      FoldCase{'a', 'a', 'A'}, FoldCase{'z', 'z', 'Z'}, FoldCase{'{', '{', '{'},
                      FoldCase{'0', '0', '0'}, FoldCase{'\0', '\0', '\0'},
                      FoldCase{'\x7F', '\x7F', '\x7F'}, FoldCase{'\xC3', '\xC3', '\xC3'},
                      FoldCase{'\xC1', '\xC1', '\xC1'}, FoldCase{'\xE1', '\xE1', '\xE1'},
                      FoldCase{'\xFA', '\xFA', '\xFA'}));

TEST(AsciiCase, TextsFoldAndCompareByteForByte) {
  EXPECT_EQ(LowerCased("HKEY_Current_USER\\M\xC3\x84rz"), "hkey_current_user\\m\xC3\x84rz");
  EXPECT_EQ(UpperCased("Deutschland \xC3\xA4z"), "DEUTSCHLAND \xC3\xA4Z");
  EXPECT_TRUE(EqualsIgnoringCase("Text/HTML", "text/html"));
  EXPECT_FALSE(EqualsIgnoringCase("text/htm", "text/html"));
  EXPECT_FALSE(EqualsIgnoringCase("\xC3\xA4", "\xC3\x84"));  // ä and Ä: not ASCII
  EXPECT_FALSE(EqualsIgnoringCase("@", "`"));
  EXPECT_TRUE(StartsWithIgnoringCase("Application/XHTML+xml", "application/xhtml"));
  EXPECT_FALSE(StartsWithIgnoringCase("text/ht", "text/html"));
  EXPECT_TRUE(StartsWithIgnoringCase("anything", ""));
}

}  // namespace
}  // namespace veltrano::ascii
