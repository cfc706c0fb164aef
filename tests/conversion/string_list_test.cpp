// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/string_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

TEST(StringList, IndexOfTextIgnoresOnlyAsciiLetterCase) {
  StringList list;
  list.Add("Alpha");
  list.Add(
      "b\xA0"
      "c");
  list.Add("ALPHA");
  EXPECT_EQ(list.IndexOfText("aLpHa"), 0u);
  EXPECT_EQ(list.IndexOfText("B\xA0"
                             "C"),
            1u);
  EXPECT_EQ(list.IndexOfText("b c"), StringList::kNotFound);
  EXPECT_EQ(list.IndexOfText("Alpha "), StringList::kNotFound);
  EXPECT_EQ(list.IndexOfText(""), StringList::kNotFound);
  // the bytes of the letters' case bit elsewhere must not fold: '@' (0x40) is not '`' (0x60)
  list.Add("@");
  EXPECT_EQ(list.IndexOfText("`"), StringList::kNotFound);
  list.Put(0, "gamma");
  EXPECT_EQ(list.IndexOfText("alpha"), 2u);
  EXPECT_EQ(list.Count(), 4u);
}

// Every byte at every place of entries of the lengths that are compared a word, half a word or
// a byte at a time: only a-z and A-Z meet.
TEST(StringList, IndexOfTextFoldsEveryByteAtEveryPlace) {
  const auto upper = [](int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
  for (const std::size_t length : {1u, 3u, 4u, 7u, 8u, 9u, 16u, 20u}) {
    const std::string entry = std::string("aBcDeFgHiJkLmNoPqRsT").substr(0, length);
    StringList list;
    list.Add(entry);
    for (std::size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text = entry;
        text[at] = static_cast<char>(byte);
        const bool same = upper(byte) == upper(static_cast<unsigned char>(entry[at]));
        ASSERT_EQ(list.IndexOfText(text) != StringList::kNotFound, same)
            << "length " << length << ", place " << at << ", byte " << byte;
      }
    }
  }
}

}  // namespace
}  // namespace veltrano
