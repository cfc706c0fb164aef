// SPDX-License-Identifier: GPL-3.0-or-later
// The cores that the conversion's threads may use: the process's affinity mask (as taskset or a
// container cuts it down), not the machine's count, and the second thread kept off the first's
// core. Each test changes the mask of a thread of its own only.

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/cores.h"
#include "conversion/record_pipeline.h"
#include "conversion/transform_core.h"

namespace veltrano {
namespace {

cpu_set_t AffinityNow() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  EXPECT_EQ(::sched_getaffinity(0, sizeof mask, &mask), 0);
  return mask;
}

// The allowed cores, lowest first.
std::vector<int> AllowedCores() {
  const cpu_set_t mask = AffinityNow();
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &mask)) cores.push_back(core);
  }
  return cores;
}

bool Allow(const std::vector<int>& cores) {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  for (const int core : cores) CPU_SET(core, &mask);
  return ::sched_setaffinity(0, sizeof mask, &mask) == 0;
}

// Runs body on a thread of its own, whose mask it may change.
template <class Body>
void OnOwnThread(Body body) {
  std::thread(body).join();
}

// The threads of a large input's conversion with the default options.
unsigned ThreadsChosen() {
  ConversionLists lists;
  RecordPipeline pipeline(RunOptions{}, lists);
  pipeline.Begin("1234567,DL1ABC,Hans,Mainz,Hessen,,Germany");
  return OptionsFor(TransformOptions{}, pipeline, std::uint64_t{1} << 30).threads;
}

TEST(CoresTest, UsableCoresAreThoseOfTheAffinityMask) {
  const std::vector<int> allowed = AllowedCores();
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(UsableCores(), allowed.size());
  OnOwnThread([&] {
    // One core: two threads there would take turns on it, and one that spins while it waits
    // would keep the other from its work.
    ASSERT_TRUE(Allow({allowed.back()}));
    EXPECT_EQ(UsableCores(), 1u);
    EXPECT_EQ(ThreadsChosen(), 1u);
    if (allowed.size() >= 2) {
      ASSERT_TRUE(Allow({allowed[0], allowed[1]}));
      EXPECT_EQ(UsableCores(), 2u);
      EXPECT_EQ(ThreadsChosen(), 2u);
    }
  });
}

TEST(CoresTest, KeepOffCoreLeavesEveryOtherCore) {
  const std::vector<int> allowed = AllowedCores();
  if (allowed.size() < 2) GTEST_SKIP() << "one core only";
  OnOwnThread([&] {
    KeepOffCore(allowed[0]);
    std::vector<int> rest(allowed.begin() + 1, allowed.end());
    EXPECT_EQ(AllowedCores(), rest);
    // The thread now runs elsewhere.
    EXPECT_NE(CurrentCore(), allowed[0]);
  });
}

TEST(CoresTest, KeepOffCoreNeverStrandsAThread) {
  const std::vector<int> allowed = AllowedCores();
  OnOwnThread([&] {
    // The last allowed core, a core not allowed, and none known: the mask stays as it is.
    ASSERT_TRUE(Allow({allowed[0]}));
    KeepOffCore(allowed[0]);
    EXPECT_EQ(AllowedCores(), std::vector<int>{allowed[0]});
    if (allowed.size() >= 2) {
      KeepOffCore(allowed[1]);
      EXPECT_EQ(AllowedCores(), std::vector<int>{allowed[0]});
    }
    KeepOffCore(-1);
    EXPECT_EQ(AllowedCores(), std::vector<int>{allowed[0]});
  });
}

}  // namespace
}  // namespace veltrano
