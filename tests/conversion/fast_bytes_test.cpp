// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/fast_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {
namespace {

// Runs a fast version and its plain twin on text; returns what differs between them, or nothing.
using Comparison = std::function<std::string(std::string_view text)>;

std::string Differs(const std::string& what, auto fast, auto plain) {
  return fast == plain ? std::string()
                       : what + ": " + testing::PrintToString(fast) + " against plain " +
                             testing::PrintToString(plain);
}

// What a copy wrote into a buffer with guard bytes around it: bytes written past the copy's
// end, or before its start, show as changed guards.
template <class Copy>
std::string Copied(Copy copy, std::string_view text) {
  std::string buffer(text.size() + 16, '\x5A');
  char* const end = copy(buffer.data() + 8, text);
  if (end != buffer.data() + 8 + text.size())
    return "end at " + std::to_string(end - buffer.data());
  return buffer;
}

struct Primitive {
  std::string name;
  // Bytes the primitive looks for, or that stand beside them: the fills of the texts besides
  // "x", and the bytes of the long runs.
  std::string special;
  Comparison compare;
};

void PrintTo(const Primitive& primitive, std::ostream* os) { *os << primitive.name; }

std::vector<Primitive> Primitives() {
  return {
      {"CountLineEnds", "\r\n",
       [](std::string_view text) {
         return Differs("line ends", fast::CountLineEnds(text.data(), text.size()),
                        plain::CountLineEnds(text.data(), text.size()));
       }},
      {"FieldEnd", " ,\x21",
       [](std::string_view text) {
         for (std::size_t p = 0; p <= text.size(); ++p) {
           const std::size_t got = fast::FieldEnd(text.data(), p, text.size());
           const std::size_t expected = plain::FieldEnd(text.data(), p, text.size());
           if (got != expected)
             return Differs("field end from " + std::to_string(p), got, expected);
         }
         return std::string();
       }},
      {"FindLineEnd", "\r\n",
       [](std::string_view text) {
         // From every line's start in turn, as the line list asks, keeping the CR it found.
         const char* const end = text.data() + text.size();
         const char* nextCr = nullptr;
         for (const char* from = text.data(); from != end;) {
           const char* const lineEnd = fast::FindLineEnd(from, end, nextCr);
           if (lineEnd != plain::FindLineEnd(from, end))
             return "line end from " + std::to_string(from - text.data());
           from = lineEnd == end ? end : lineEnd + 1;
         }
         return std::string();
       }},
      {"Copy", "\xA0 ",
       [](std::string_view text) {
         return Differs("copy", Copied(fast::Copy, text), Copied(plain::Copy, text));
       }},
      {"CopyRestored", "\xA0 ",
       [](std::string_view text) {
         return Differs("copy", Copied(fast::CopyRestored, text),
                        Copied(plain::CopyRestored, text));
       }},
      {"EqualsFolded", "aZ@`",
       [](std::string_view text) {
         // Against the text folded, and against texts that differ from it in one byte by a
         // letter's case bit or by the high bit.
         std::string folded(text);
         for (char& c : folded) c = ascii::ToUpper(c);
         if (fast::EqualsFolded(folded, text) != plain::EqualsFolded(folded, text))
           return std::string("differs from the text folded");
         // The bytes of the first and the last words; those between go through the same loop.
         // Of those, the first, the last and each byte beside another byte.
         for (std::size_t at = 0; at < text.size();
              at = at == 24 ? std::max<std::size_t>(at + 1, text.size() - 24) : at + 1) {
           const bool alone = at == 0 || at + 1 == text.size() || text[at - 1] != text[at] ||
                              text[at + 1] != text[at];
           if (!alone) continue;
           for (const char flip : {'\x20', '\x80', '\x01'}) {
             folded[at] = static_cast<char>(folded[at] ^ flip);
             const bool differs =
                 fast::EqualsFolded(folded, text) != plain::EqualsFolded(folded, text);
             folded[at] = static_cast<char>(folded[at] ^ flip);
             if (differs)
               return "differs with byte " + std::to_string(at) + " of the folded text changed";
           }
         }
         return std::string();
       }},
  };
}

class FastBytes : public testing::TestWithParam<Primitive> {};

// Every byte value at every offset of texts of 1 to 40 bytes, which meet every word, vector and
// block a fast version looks at together, at its start, in its middle and at its end; on fills
// of an ordinary byte and of each byte that the primitive looks for, so that each byte also
// stands beside those.
TEST_P(FastBytes, EqualsThePlainVersionForEveryByteAtEveryOffset) {
  const Primitive& primitive = GetParam();
  std::string fills = "x" + primitive.special;
  for (std::size_t length = 1; length <= 40; ++length) {
    for (const char fill : fills) {
      for (std::size_t at = 0; at < length; ++at) {
        for (int value = 0; value < 256; ++value) {
          std::string text(length, fill);
          text[at] = static_cast<char>(value);
          const std::string differs = primitive.compare(text);
          ASSERT_EQ(differs, "") << "byte " << value << " at " << at << " of " << length
                                 << " bytes of " << static_cast<int>(fill);
        }
      }
    }
  }
}

// Runs of each byte the primitive looks for, and of CR LF, of up to 600 bytes (more than a block
// of the line counter can count) at every offset from 0 to 17, with and without a byte after.
TEST_P(FastBytes, EqualsThePlainVersionOnLongRuns) {
  const Primitive& primitive = GetParam();
  std::vector<std::string> units = {"\r\n", "\n\r"};
  for (const char c : primitive.special) units.emplace_back(1, c);
  for (const std::string& unit : units) {
    for (std::size_t run = 1; run <= 600; run += run < 40 ? 1 : 13) {
      for (std::size_t offset = 0; offset <= 17; ++offset) {
        std::string text(offset, 'x');
        for (std::size_t i = 0; i < run; ++i) text += unit;
        for (const std::string& tail : {std::string(), std::string("y")}) {
          const std::string differs = primitive.compare(text + tail);
          ASSERT_EQ(differs, "") << run << " times " << testing::PrintToString(unit) << " after "
                                 << offset << " bytes" << (tail.empty() ? "" : ", then a byte");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, FastBytes, testing::ValuesIn(Primitives()),
                         [](const testing::TestParamInfo<Primitive>& p) { return p.param.name; });

// The plain versions themselves, on the cases the rules name.
TEST(PlainBytes, FollowTheRules) {
  EXPECT_EQ(plain::CountLineEnds("a\r\nb\rc\nd\n\r", 11), 5u);
  EXPECT_EQ(plain::CountLineEnds("\r", 1), 1u) << "a last CR ends a line";
  EXPECT_EQ(plain::FieldEnd("ab\xA0"
                            "c,d",
                            0, 6),
            4u)
      << "0xA0 ends no field";
  EXPECT_EQ(plain::FieldEnd("ab\x20", 0, 3), 2u);
  EXPECT_EQ(plain::FieldEnd("ab\x21", 0, 3), 3u);
  EXPECT_EQ(plain::FieldEnd(std::string("a\0b\x01", 4).data(), 0, 4), 3u) << "NUL ends none";
  std::string out(4, '-');
  plain::CopyRestored(out.data(), "\xA0\xA1 a");
  EXPECT_EQ(out, " \xA1 a");
  EXPECT_TRUE(plain::EqualsFolded("AZ@[", "aZ@["));
  EXPECT_FALSE(plain::EqualsFolded("AZ@[", "aZ`["));
  EXPECT_FALSE(plain::EqualsFolded("A", "\xE1")) << "only ASCII letters fold";
}

}  // namespace
}  // namespace veltrano
