// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/record_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "reference_conversion.h"
#include "tests/support/row_name.h"

namespace veltrano {
namespace {

std::vector<std::string> FieldsOf(const FieldList& fields) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < fields.Count(); ++i) out.emplace_back(fields[i]);
  return out;
}

std::vector<std::string> Split(const std::string& text) {
  FieldList fields;
  SplitRecord(text, fields);
  return FieldsOf(fields);
}

struct SplitCase {
  std::string text;  // already protected
  std::vector<std::string> fields;
  friend void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
  }
};

class SplitTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, GivesTheFields) {
  EXPECT_EQ(Split(GetParam().text), GetParam().fields) << "text: " << GetParam().text;
  EXPECT_EQ(reference::Split(GetParam().text), GetParam().fields)
      << "reference, text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SplitTable,
    testing::Values(SplitCase{"a,b", {"a", "b"}}, SplitCase{"a,,b", {"a", "", "b"}},
                    SplitCase{"a,b,", {"a", "b", ""}}, SplitCase{"a,,", {"a", "", ""}},
                    SplitCase{",", {"", ""}}, SplitCase{",a", {"", "a"}},
                    SplitCase{"a\tb", {"a", "b"}}, SplitCase{"a\t,b", {"a", "b"}},
                    SplitCase{"a,\t", {"a"}}, SplitCase{"\ta", {"a"}},
                    SplitCase{"a\xA0"
                              "b,c",
                              {"a\xA0"
                               "b",
                               "c"}},
                    SplitCase{"a,\xA0", {"a", "\xA0"}}, SplitCase{"\"x,y\",z", {"x,y", "z"}},
                    SplitCase{"\"x\"\"y\"", {"x\"y"}}, SplitCase{"a,\"\",b", {"a", "", "b"}},
                    SplitCase{"\t\"x\"\t,\ty", {"x", "y"}}, SplitCase{"\"abc", {"ab"}},
                    SplitCase{"\"a", {""}}, SplitCase{"\"a\"\"b", {"a\""}},
                    SplitCase{"\"ab\"\"", {"ab"}}, SplitCase{"\"\"\"", {""}},
                    SplitCase{"\"ab\"cd", {"ab", "cd"}}, SplitCase{"a\xA0\"b\"", {"a\xA0\"b\""}},
                    SplitCase{"ab\"c,d\"", {"ab\"c", "d\""}}, SplitCase{"", {}}),
    [](const testing::TestParamInfo<SplitCase>& row) {
      return test::RowName(row.index, row.param.text);
    });

INSTANTIATE_TEST_SUITE_P(EdgeCases, SplitTable,
                         testing::Values(
                             // a tab inside a name shifts every later field
                             SplitCase{"1234567,DL1ABC,Hans\tMuster,Mainz",
                                       {"1234567", "DL1ABC", "Hans", "Muster", "Mainz"}},
                             // a quoted field keeps commas, doubled quotes, tabs and other blanks
                             SplitCase{"\"a,\"\"b\"\"\tc\x01\",d", {"a,\"b\"\tc\x01", "d"}},
                             // an unclosed quoted field holding one doubled quote after a comma
                             SplitCase{"a,\"\"\"", {"a", ""}},
                             // quotes inside a field, and a closing quote followed by text
                             SplitCase{"x\"\"y", {"x\"\"y"}}, SplitCase{"\"a\"\"\"b", {"a\"", "b"}},
                             // only blanks, and every blank byte from 0x01 to 0x20 separates
                             SplitCase{"\t \x01", {}},
                             SplitCase{std::string("a\x01"
                                                   "b\x1F"
                                                   "c d\x7F",
                                                   8),
                                       {"a", "b", "c", "d\x7F"}},
                             // bytes above 0x7F are ordinary bytes
                             SplitCase{"\xC3\xA4,\xFF", {"\xC3\xA4", "\xFF"}}),
                         [](const testing::TestParamInfo<SplitCase>& row) {
                           return test::RowName(row.index, row.param.text);
                         });

// The split that looks at many bytes at a time against the plain one of the reference: every byte
// value at every offset of texts of 1 to 40 bytes, so that it falls in the first, a middle and the
// last group of bytes looked at together.
TEST(SplitRecord, SplitsAsTheReferenceForEveryByteAtEveryOffset) {
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int value = 1; value <= 0xFF; ++value) {
        if (value == '"') continue;  // a quote only counts at a field's start: the table's cases
        std::string text(length, 'a');
        text[at] = static_cast<char>(value);
        ASSERT_EQ(Split(text), reference::Split(text))
            << "byte " << value << " at " << at << " of " << length;
      }
    }
  }
}

// Lines of sixteen bytes and more without blanks or quotes are split by commas alone, sixteen
// bytes at a time; any other byte that a blank, a quote or a comma stands for sends the line to
// the general split. Every such byte at every offset of lines of commas and fields, split up to
// each number of fields, against the first fields of the reference's whole split.
TEST(SplitRecord, SplitsLinesOfCommasAsTheReferenceUpToEveryFieldCount) {
  std::string special = "\",x\xA0";
  for (int blank = 1; blank <= 0x20; ++blank) special += static_cast<char>(blank);
  for (const std::string_view pattern : {"ab,", "a,", "abcdefghijklmnopq,", ","}) {
    // Short of, at and past one, two and three groups of sixteen.
    for (const std::size_t length : {15, 16, 17, 18, 23, 30, 31, 32, 33, 34, 40, 47, 48, 49}) {
      std::string line;
      while (line.size() < length) line += pattern;
      line.resize(length);
      for (std::size_t at = 0; at <= length; ++at) {
        for (const char byte : special) {
          std::string text = line;
          if (at < length) text[at] = byte;
          const std::vector<std::string> whole = reference::Split(text);
          for (std::size_t most = 0; most <= whole.size() + 1; ++most) {
            FieldList fields;
            SplitRecord(text, fields, most);
            const std::vector<std::string> expected(
                whole.begin(),
                whole.begin() + static_cast<std::ptrdiff_t>(std::min(most, whole.size())));
            ASSERT_EQ(FieldsOf(fields), expected)
                << "byte " << int{static_cast<unsigned char>(byte)} << " at " << at << " of \""
                << line << "\", " << most << " fields";
          }
          if (at == length) break;  // the line unchanged, once
        }
      }
    }
  }
}

TEST(SplitRecord, EmptiesTheListBeforeEachSplit) {
  FieldList fields;
  SplitRecord("a,b,c,d,e", fields);
  SplitRecord("x", fields);
  EXPECT_EQ(FieldsOf(fields), std::vector<std::string>{"x"});
  EXPECT_EQ(fields.Field(1), "");
}

TEST(SplitRecord, GivesViewsIntoTheText) {
  const std::string text =
      ProtectSpaces("1234567,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany");
  FieldList fields;
  SplitRecord(text, fields);
  ASSERT_EQ(fields.Count(), 7u);
  EXPECT_EQ(fields[2], "Hans\xA0Muster");
  EXPECT_EQ(fields[2].data(), text.data() + 15) << "no copy of an unquoted field";
}

TEST(SplitRecord, StopsAfterMaxFields) {
  FieldList fields;
  const std::string text = "a,b,c,d,e,f,g,h,i";
  SplitRecord(text, fields, 7);
  EXPECT_EQ(FieldsOf(fields), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
  SplitRecord("a,", fields, 1);
  EXPECT_EQ(FieldsOf(fields), std::vector<std::string>{"a"});
}

TEST(ProtectAndRestoreSpaces, SwapOnlySpacesAndA0) {
  const std::string all = [] {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
  }();
  const std::string protectedText = ProtectSpaces(all);
  const std::string restored = RestoreSpaces(all);
  for (int b = 0; b < 256; ++b) {
    const auto i = static_cast<std::size_t>(b);
    EXPECT_EQ(protectedText[i], b == 0x20 ? '\xA0' : all[i]) << "byte " << b;
    EXPECT_EQ(restored[i], b == 0xA0 ? ' ' : all[i]) << "byte " << b;
  }
  // an 0xA0 of the input cannot be told from a protected space
  EXPECT_EQ(RestoreSpaces(ProtectSpaces("a\xA0 b")), "a  b");
  std::string inPlace = all;
  ProtectSpacesInPlace(inPlace.data(), inPlace.size());
  EXPECT_EQ(inPlace, protectedText);
}

}  // namespace
}  // namespace veltrano
