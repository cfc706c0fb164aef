// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/hand_over_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace veltrano {
namespace {

using Ring = HandOverRing<int, 3>;

TEST(HandOverRing, RefusesAFourthBlockUntilTheFirstIsDone) {
  Ring ring;
  int a = 1, b = 2, c = 3, d = 4, e = 5;
  EXPECT_EQ(ring.Put(a), 1u);
  EXPECT_EQ(ring.Put(b), 2u);
  EXPECT_EQ(ring.Put(c), 3u);
  EXPECT_EQ(ring.Put(d), 0u) << "a fourth block is refused";
  EXPECT_EQ(ring.Size(), 3u);
  EXPECT_EQ(&ring.First(), &a) << "a refused block takes no place";
  EXPECT_FALSE(ring.IsDone(1));

  ring.Done();  // a
  EXPECT_TRUE(ring.IsDone(1));
  EXPECT_FALSE(ring.IsDone(2));
  EXPECT_EQ(&ring.First(), &b);
  EXPECT_EQ(ring.Put(d), 4u);
  EXPECT_EQ(ring.Put(e), 0u);
  EXPECT_EQ(&ring.First(), &b) << "d went into a's place, behind c";
  ring.Done();
  EXPECT_EQ(&ring.First(), &c);
  ring.Done();
  EXPECT_EQ(&ring.First(), &d);
  ring.Done();
  EXPECT_EQ(ring.Size(), 0u);
  EXPECT_TRUE(ring.IsDone(4));
}

// Items come out in the order they went in, however many are in at a time, round the ring many
// times; none beyond three is taken.
class HandOverRingBatches : public testing::TestWithParam<int> {};

TEST_P(HandOverRingBatches, GivesItemsInTheirOrder) {
  const int batch = GetParam();
  Ring ring;
  std::vector<int> items(40);
  for (int i = 0; i < 40; ++i) items[i] = i;
  std::vector<int> out;
  std::uint64_t number = 0;
  for (int next = 0; next < 40;) {
    for (int k = 0; k < batch && next < 40; ++k) {
      const std::uint64_t put = ring.Put(items[next]);
      if (k < 3) {
        ASSERT_EQ(put, ++number);
        ++next;
      } else {
        ASSERT_EQ(put, 0u);
      }
    }
    while (ring.Size() != 0) {
      out.push_back(ring.First());
      ring.Done();
    }
  }
  EXPECT_EQ(out, items);
}

INSTANTIATE_TEST_SUITE_P(OneToFour, HandOverRingBatches, testing::Values(1, 2, 3, 4));

// One thread puts items in while another takes them out: each comes out once, in order, and never
// more than three are in.
TEST(HandOverRing, HandsItemsFromOneThreadToAnother) {
  constexpr int kItems = 20000;
  Ring ring;
  std::vector<int> items(kItems);
  for (int i = 0; i < kItems; ++i) items[i] = i;
  std::vector<int> out;
  out.reserve(kItems);
  bool tooMany = false;
  std::thread taker([&] {
    while (out.size() < kItems) {
      if (ring.Size() == 0) {
        std::this_thread::yield();
        continue;
      }
      tooMany = tooMany || ring.Size() > 3;
      out.push_back(ring.First());
      ring.Done();
    }
  });
  for (int i = 0; i < kItems;) {
    if (ring.Put(items[i]) != 0) {
      ++i;
    } else {
      std::this_thread::yield();
    }
  }
  taker.join();
  EXPECT_FALSE(tooMany);
  EXPECT_EQ(out, items);
}

}  // namespace
}  // namespace veltrano
