// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/block_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace veltrano {
namespace {

// Fills a buffer's room with text and returns the buffer's first open + text.size() bytes.
std::string Filled(BlockBuffer& buffer, std::span<char> room, std::string_view text) {
  std::memcpy(room.data(), text.data(), text.size());
  return std::string(buffer.Data(),
                     static_cast<std::size_t>(room.data() - buffer.Data()) + text.size());
}

TEST(BlockBuffer, KeepsTheOpenLineAtItsStart) {
  BlockBuffer buffer;
  std::span<char> room = buffer.KeepOpen(0, 0, 8);
  ASSERT_EQ(room.size(), 8u);
  EXPECT_EQ(Filled(buffer, room, "ab\ncdefg"), "ab\ncdefg");
  // "cdefg" is open after the line "ab".
  room = buffer.KeepOpen(3, 5, 8);
  ASSERT_EQ(room.size(), 8u);
  EXPECT_EQ(Filled(buffer, room, "h\n"), "cdefgh\n");
  EXPECT_EQ(buffer.Capacity(), 13u) << "the open line and a block";
}

TEST(BlockBuffer, TakesTheOpenLineOfAnotherBlock) {
  BlockBuffer from;
  Filled(from, from.KeepOpen(0, 0, 8), "ab\ncdefg");
  BlockBuffer to;
  Filled(to, to.KeepOpen(0, 0, 8), "XXXXXXXX");
  const std::span<char> room = to.TakeOpen({from.Data() + 3, 5}, 8);
  ASSERT_EQ(room.size(), 8u);
  EXPECT_EQ(Filled(to, room, "h\n"), "cdefgh\n");
  EXPECT_EQ(std::string(from.Data(), 8), "ab\ncdefg") << "the other block is left as it was";
}

// The capacity a line of open bytes (after blocks of 10) grows a buffer to: its length and a
// block while it is no longer than a block, past that twice the buffer at a time.
struct Growth {
  const char* name;
  std::size_t capacityBefore;  // from a first read with this much open
  std::size_t open;
  std::size_t capacityAfter;
};

class BlockBufferGrowth : public testing::TestWithParam<Growth> {};

TEST_P(BlockBufferGrowth, GrowsByItsRule) {
  const Growth& g = GetParam();
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "taken");
    BlockBuffer buffer;
    buffer.KeepOpen(0, g.capacityBefore - 10, 10);
    ASSERT_EQ(buffer.Capacity(), g.capacityBefore);
    std::string line(g.open, 'x');
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('a' + i % 26);
    if (keep) {
      if (g.open > g.capacityBefore) continue;  // a line kept is in the buffer already
      std::memcpy(buffer.Data(), line.data(), line.size());
      buffer.KeepOpen(0, g.open, 10);
    } else {
      buffer.TakeOpen(line, 10);
    }
    EXPECT_EQ(buffer.Capacity(), g.capacityAfter);
    EXPECT_EQ(std::string(buffer.Data(), g.open), line);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BlockBufferGrowth,
                         testing::Values(Growth{"room_enough", 30, 20, 30},
                                         Growth{"line_and_a_block", 10, 10, 20},
                                         Growth{"short_line_no_doubling", 18, 10, 20},
                                         Growth{"long_line_doubles", 20, 11, 40},
                                         Growth{"longer_than_double", 20, 35, 45}),
                         [](const testing::TestParamInfo<Growth>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace veltrano
