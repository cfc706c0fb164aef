// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace veltrano::utf8 {
namespace {

using namespace std::literals;

struct SequenceCase {
  std::string_view bytes;
  char32_t code;       // of the sequence at the start; 0 when it is ill-formed
  std::size_t length;  // 0 when ill-formed
  bool surrogate;      // well-formed only where surrogates are allowed
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  for (const char b : c.bytes) *os << std::hex << (static_cast<unsigned>(b) & 0xFF) << ' ';
}

// The edges of each length and each narrowed range, and the faults of a sequence.
class SequenceTable : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTable, DecodesTheFirstSequence) {
  const SequenceCase c = GetParam();
  const Sequence allowed = SequenceAt(c.bytes, 0, Surrogates::kAllowed);
  EXPECT_EQ(allowed.length, c.length);
  EXPECT_EQ(allowed.length > 0 ? allowed.code : 0, c.code);
  const Sequence strict = SequenceAt(c.bytes, 0, Surrogates::kIllFormed);
  EXPECT_EQ(strict.length, c.surrogate ? 0 : c.length);
  if (!c.surrogate && c.length > 0) {
    EXPECT_EQ(strict.code, c.code);
  }
  // The same bytes behind others: at is where the sequence starts, not the text.
  const std::string behind = "ab" + std::string(c.bytes);
  EXPECT_EQ(SequenceAt(behind, 2, Surrogates::kAllowed).length, c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, SequenceTable,
    ::testing::Values(
        SequenceCase{"\0"sv, 0, 1, false}, SequenceCase{"\x7F"sv, 0x7F, 1, false},
        SequenceCase{"\x80"sv, 0, 0, false}, SequenceCase{"\xC0\x80"sv, 0, 0, false},
        SequenceCase{"\xC1\xBF"sv, 0, 0, false}, SequenceCase{"\xC2\x80"sv, 0x80, 2, false},
        SequenceCase{"\xDF\xBF"sv, 0x7FF, 2, false}, SequenceCase{"\xC3\x28"sv, 0, 0, false},
        SequenceCase{"\xC3"sv, 0, 0, false}, SequenceCase{"\xE0\x9F\xBF"sv, 0, 0, false},
        SequenceCase{"\xE0\xA0\x80"sv, 0x800, 3, false},
        SequenceCase{"\xE2\x82\xAC"sv, 0x20AC, 3, false}, SequenceCase{"\xE2\x82"sv, 0, 0, false},
        SequenceCase{"\xE2\x28\xA1"sv, 0, 0, false}, SequenceCase{"\xE2\x82\x28"sv, 0, 0, false},
        SequenceCase{"\xED\x9F\xBF"sv, 0xD7FF, 3, false},
        SequenceCase{"\xED\xA0\x80"sv, 0xD800, 3, true},
        SequenceCase{"\xED\xAF\xBF"sv, 0xDBFF, 3, true},
        SequenceCase{"\xED\xB0\x80"sv, 0xDC00, 3, true},
        SequenceCase{"\xED\xBF\xBF"sv, 0xDFFF, 3, true},
        SequenceCase{"\xED\xC0\x80"sv, 0, 0, false},
        SequenceCase{"\xEE\x80\x80"sv, 0xE000, 3, false},
        SequenceCase{"\xEF\xBF\xBF"sv, 0xFFFF, 3, false},
        SequenceCase{"\xF0\x8F\xBF\xBF"sv, 0, 0, false},
        SequenceCase{"\xF0\x90\x80\x80"sv, 0x10000, 4, false},
        SequenceCase{"\xF0\x9F\x98\x80"sv, 0x1F600, 4, false},
        SequenceCase{"\xF0\x9F\x98"sv, 0, 0, false},
        SequenceCase{"\xF4\x8F\xBF\xBF"sv, 0x10FFFF, 4, false},
        SequenceCase{"\xF4\x90\x80\x80"sv, 0, 0, false},
        SequenceCase{"\xF5\x80\x80\x80"sv, 0, 0, false}, SequenceCase{"\xFF"sv, 0, 0, false}));

// Each length's first and last character, and a lone surrogate (which only names from Windows
// hold), come out as the bytes and units that encode them.
TEST(Utf8Encoding, AppendsEachLength) {
  std::string bytes;
  for (const char32_t code : {U'\x7F', U'\x80', U'\x7FF', U'\x800', char32_t{0xDC80}, U'\xFFFF',
                              U'\x10000', U'\x10FFFF'}) {
    AppendUtf8(bytes, code);
  }
  EXPECT_EQ(
      bytes,
      "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\xB2\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
  std::u16string units;
  for (const char32_t code : {U'\xFFFF', U'\x10000', U'\x1F600', U'\x10FFFF'})
    AppendUtf16(units, code);
  EXPECT_EQ(units, u"\xFFFF\xD800\xDC00\xD83D\xDE00\xDBFF\xDFFF");
}

}  // namespace
}  // namespace veltrano::utf8
