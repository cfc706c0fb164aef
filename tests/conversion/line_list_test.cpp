// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/line_list.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "conversion/transform_core.h"
#include "reference_conversion.h"

namespace veltrano {
namespace {

struct LinesCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;
  friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class LineEndRules : public testing::TestWithParam<LinesCase> {};

// The lines of a block, which the conversion cuts at the first NUL of the input.
TEST_P(LineEndRules, CutTheBytesIntoLines) {
  const std::string& bytes = GetParam().bytes;
  LineList list;
  list.Assign(std::string_view(bytes).substr(0, bytes.find('\0')));
  std::vector<std::string> lines;
  for (const std::string_view line : list) lines.emplace_back(line);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(list.Count(), GetParam().lines.size());
}

// The first pass counts the same lines, in pieces of any size.
TEST_P(LineEndRules, CountTheSameLinesInPiecesOfAnySize) {
  const std::string& bytes = GetParam().bytes;
  std::vector<std::size_t> pieces = {bytes.size(), bytes.size() + 1};
  for (std::size_t piece = 1; piece <= std::min<std::size_t>(bytes.size(), 40); ++piece)
    pieces.push_back(piece);
  for (const std::size_t piece : pieces) {
    LineCounter counter;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      if (!counter.Add(std::string_view(bytes).substr(at, piece))) break;
    }
    ASSERT_EQ(counter.Lines(), GetParam().lines.size()) << "pieces of " << piece;
    ASSERT_EQ(counter.Bytes(), std::min(bytes.find('\0'), bytes.size())) << "pieces of " << piece;
  }
}

// The counter that goes a block of bytes at a time against the plain one of the reference, on
// runs of line ends long enough to fill its blocks (and overflow a counter of one byte), at every
// offset from a block's start.
TEST(LineList, CountsLongRunsOfLineEndsAsTheReferenceDoes) {
  std::vector<std::size_t> runs;
  for (std::size_t n = 1; n <= 40; ++n) runs.push_back(n);
  for (const std::size_t n : {239, 240, 241, 254, 255, 256, 257, 300, 480, 511, 512, 513, 1000})
    runs.push_back(n);
  for (const std::string end : {"\n", "\r", "\r\n", "\n\r"}) {
    for (const std::size_t run : runs) {
      for (std::size_t offset = 0; offset <= 17; ++offset) {
        std::string bytes(offset, 'x');
        for (std::size_t i = 0; i < run; ++i) bytes += end;
        for (const std::string& tail : {std::string(), std::string("y")}) {
          const std::string text = bytes + tail;
          LineList list;
          list.Assign(text);
          ASSERT_EQ(list.Count(), reference::Lines(text).size())
              << run << " times "
              << (end == "\n"   ? "LF"
                  : end == "\r" ? "CR"
                                : "two bytes")
              << " after " << offset << " bytes" << (tail.empty() ? "" : ", then a last line");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LineEndRules,
    testing::Values(
        LinesCase{"Empty", "", {}}, LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        LinesCase{"CrAlone", "a\rb\r", {"a", "b"}}, LinesCase{"LfAlone", "a\nb\n", {"a", "b"}},
        LinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        LinesCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
        LinesCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}}, LinesCase{"LoneLineEnd", "\n", {""}},
        LinesCase{"LoneCrLf", "\r\n", {""}},
        LinesCase{"EmptyLines", "\n\n\r\n\r", {"", "", "", ""}},
        LinesCase{"MixedEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        LinesCase{"CrLfCrLf", "\r\n\r\n", {"", ""}}, LinesCase{"LfCrLf", "\n\r\n", {"", ""}},
        LinesCase{"StopsAtNul", std::string("a\nb\0c\nd", 7), {"a", "b"}},
        LinesCase{"NulFirst", std::string("\0a\n", 3), {}},
        LinesCase{"NulAfterLineEnd", std::string("a\r\n\0\r\n", 6), {"a"}},
        LinesCase{"NoByteOrderMark",
                  "\xEF\xBB\xBF"
                  "1,2\n",
                  {"\xEF\xBB\xBF"
                   "1,2"}},
        LinesCase{"LongLine", std::string(100000, 'x') + "\ny", {std::string(100000, 'x'), "y"}}),
    [](const testing::TestParamInfo<LinesCase>& rule) { return rule.param.name; });

TEST(LineList, AssignReplacesTheEarlierLines) {
  LineList list;
  list.Assign("a\nb\nc");
  list.Assign("d");
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(*list.begin(), "d");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace veltrano
