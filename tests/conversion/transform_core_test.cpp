// SPDX-License-Identifier: GPL-3.0-or-later
// The lines counted on the second thread while the calling thread converts: the sinks must see
// the very calls of a count made first, whenever the count ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/line_counter.h"
#include "conversion/record_pipeline.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "tests/support/expect_throw.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

class TransformCoreTest : public ::testing::Test {
 protected:
  TransformCoreTest() { FillRegionTable(lists_); }

  // Feeds bytes block by block; calls between(k) after the kth block is committed.
  template <class Between>
  static void Feed(TransformCore& core, std::string_view bytes, Between between) {
    for (int k = 1; !bytes.empty(); ++k) {
      const std::span<char> space = core.SpaceForInput();
      const std::size_t count = std::min(space.size(), bytes.size());
      std::memcpy(space.data(), bytes.data(), count);
      bytes.remove_prefix(count);
      core.Commit(count);
      between(k);
    }
  }

  ConversionLists lists_;
  RecordingLog log_;
  RecordingProgress progress_;
  StringSink contacts_;
};

// Lines enough for the bar to move; the lines of three fields or fewer move none, also where
// one of them is a hundredth line.
std::string Hundreds() {
  std::string bytes;
  for (int i = 0; i < 450; ++i) {
    const bool skipped = i % 7 == 3 || i == 200 || i == 300;
    bytes += skipped ? "x,y\r\n" : "1234567,DL1ABC,Hans,Mainz,Hessen,,Germany\r\n";
  }
  return bytes + "1234568,DL2ABC,Eva,Bonn,,,Germany";
}

// The count ends only after half the blocks are converted: their progress calls wait for Begin,
// and the sinks then hold what a count made before the first block gives.
TEST_F(TransformCoreTest, CountEndingWhileBlocksAreConvertedChangesNoCall) {
  const std::string bytes = Hundreds();
  RecordingLog wholeLog;
  RecordingProgress wholeProgress;
  StringSink whole;
  ConvertBytes(bytes, "UserDb.bin", lists_, wholeLog, wholeProgress, whole, {bytes.size() + 1, 1});
  // The total, 0 at the start and at the first line, 100, 400 and the bar full.
  ASSERT_EQ(wholeProgress.calls.size(), 6u);

  for (const std::size_t blockSize : {std::size_t{97}, std::size_t{1000}}) {
    SCOPED_TRACE("blocks of " + std::to_string(blockSize));
    RecordingLog log;
    RecordingProgress progress;
    StringSink contacts;
    // Before the core, which ends its second thread.
    std::promise<void> gate;
    LineCounter counter;
    TransformCore core(lists_, log, progress, contacts, {blockSize, 2});
    core.CountFirst("UserDb.bin", counter, [&](const std::atomic<bool>&) {
      gate.get_future().wait();
      counter.Add(bytes);
    });
    const std::size_t blocks = (bytes.size() + blockSize - 1) / blockSize;
    Feed(core, bytes, [&](int k) {
      if (static_cast<std::size_t>(k) != blocks / 2) return;
      EXPECT_TRUE(progress.calls.empty());
      EXPECT_TRUE(log.lines.empty());
      EXPECT_FALSE(contacts.text.empty());  // the blocks converted meanwhile are written
      gate.set_value();
    });
    core.EndInput();
    core.Report();
    EXPECT_EQ(contacts.text, whole.text);
    EXPECT_EQ(log.lines, wholeLog.lines);
    EXPECT_EQ(progress.calls, wholeProgress.calls);
  }
}

// What the count throws comes out once, and the run then begins nothing, as with one thread,
// where it comes out of CountFirst itself.
TEST_F(TransformCoreTest, FailureOfTheCountIsThrownOnceAndBeginsNothing) {
  LineCounter counter;
  const auto failing = [](const std::atomic<bool>&) { throw std::runtime_error("count failed"); };
  {
    TransformCore two(lists_, log_, progress_, contacts_, {64, 2});
    two.CountFirst("UserDb.bin", counter, failing);
    EXPECT_THROW_MSG(two.EndInput(), std::runtime_error, "count failed");
    two.FinishCount();
  }
  EXPECT_EQ(log_.lines, std::vector<std::string>());
  EXPECT_TRUE(progress_.calls.empty());

  TransformCore one(lists_, log_, progress_, contacts_, {64, 1});
  EXPECT_THROW_MSG(one.CountFirst("UserDb.bin", counter, failing), std::runtime_error,
                   "count failed");
  EXPECT_EQ(log_.lines, std::vector<std::string>());
}

// A run that fails while the count goes on does not wait for the whole count: the core's end
// tells the count to stop.
TEST_F(TransformCoreTest, EndOfTheCoreStopsTheCount) {
  std::atomic<bool> stopped{false};
  std::promise<void> running;
  LineCounter counter;
  {
    TransformCore core(lists_, log_, progress_, contacts_, {64, 2});
    core.CountFirst("UserDb.bin", counter, [&](const std::atomic<bool>& stop) {
      running.set_value();
      while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      stopped = true;
    });
    running.get_future().wait();
  }
  EXPECT_TRUE(stopped);
}

// Records of names in many scripts and encodings, which repeat at strides that put each of them
// into the blocks of both threads; in the radioid.net layout with its header when asked.
std::string NamesInManyScripts(bool radioId) {
  const std::vector<std::string> names = {"Bj\xC3\xB6rn M\xC3\xBCller",
                                          "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
                                          "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
                                          "Fran\xE7ois",
                                          "S\xC3\xA3o Paulo",
                                          "Z\xC3\xBCrich",
                                          "Hans",
                                          "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9"};
  std::string bytes = radioId ? "radio_id,callsign,first_name,last_name,city,state,country\n" : "";
  for (std::size_t i = 0; i < 600; ++i) {
    bytes += std::to_string(2620000 + i) + ",DL" + std::to_string(i) + "," + names[i % 8] + "," +
             names[i % 5] + "," + names[i % 3] + "," + (i % 4 == 0 ? "" : names[i % 7]) + "," +
             names[(i / 100) % 8] + "\n";
  }
  return bytes;
}

// A pipeline that selects no records: the second thread takes its records through one of its
// own (ASCII names that share the transliterator, a layout mapped apart), and the sinks get what
// one thread gives them. With no count beside it, the second thread takes the first block.
TEST_F(TransformCoreTest, PipelineOfTheSecondThreadGivesWhatOneThreadGives) {
  struct Case {
    const char* name;
    bool radioId;
    bool ascii;
    const char* shown;  // in the contacts of one thread
  };
  for (const Case& c : {Case{"ASCII names", false, true, "Bjorn Muller|"},
                        Case{"the radioid.net layout", true, false, "DL1 \xCE\x95"},
                        Case{"both", true, true, "DL1 Ellada"}}) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.ascii = c.ascii;
    const std::string bytes = NamesInManyScripts(c.radioId);
    const auto run = [&](unsigned threads) {
      RecordPipeline pipeline(options, lists_);
      pipeline.Begin(FirstLineOf(bytes.substr(0, kFirstLineStart)));
      RecordingLog log;
      RecordingProgress progress;
      StringSink contacts;
      TransformCore core(lists_, log, progress, contacts, {997, threads}, &pipeline);
      core.Begin("UserDb.bin", 600);
      Feed(core, bytes, [](int) {});
      core.EndInput();
      core.Report();
      return std::make_tuple(contacts.text, log.lines, progress.calls);
    };
    try {
      const auto one = run(1);
      EXPECT_NE(std::get<0>(one).find(c.shown), std::string::npos);
      EXPECT_EQ(run(2), one);
    } catch (const EAsciiUnavailable&) {
      // No transliterator on this system (Wine brings no icu.dll).
    }
  }
}

// Takes the records of one thread, and makes the sink of the other.
class OrderSink : public RecordSink {
 public:
  void Add(const FieldList& fields, std::uint64_t order) override {
    taken.emplace_back(order, std::string(fields[0]));
  }
  RecordSink* ForSecondThread() override {
    beside = std::make_unique<OrderSink>();
    return beside.get();
  }
  std::vector<std::pair<std::uint64_t, std::string>> taken;
  std::unique_ptr<OrderSink> beside;
};

TEST_F(TransformCoreTest, RecordsGoToTheSinksInPlaceOfContactLinesInAnOrderOfTheFile) {
  std::string bytes = "header,only\n";
  std::vector<std::string> ids;
  for (int i = 0; i < 3000; ++i) {
    ids.push_back(std::to_string(2620000 + i));
    bytes += ids.back() + (i % 5 == 0 ? ",C,\"N, a\",X,,,Germany\r\n" : ",C,N,X,,,Austria\n");
  }
  for (const unsigned threads : {1u, 2u}) {
    SCOPED_TRACE(threads);
    OrderSink sink;
    RecordPipeline pipeline(RunOptions(), lists_);
    pipeline.Begin("header,only");
    {
      TransformCore core(lists_, log_, progress_, contacts_, {64, threads}, &pipeline, &sink);
      core.Begin("x", 0);
      Feed(core, bytes, [](int) {});
      core.EndInput();
      EXPECT_EQ(core.Counts().accepted, 3000);
    }
    EXPECT_EQ(contacts_.text, "") << "no contact line is made";
    std::vector<std::pair<std::uint64_t, std::string>> all = sink.taken;
    if (sink.beside) all.insert(all.end(), sink.beside->taken.begin(), sink.beside->taken.end());
    std::sort(all.begin(), all.end());
    std::vector<std::string> inOrder;
    for (const auto& [order, id] : all) inOrder.push_back(id);
    EXPECT_EQ(inOrder, ids);
    if (threads == 2) {
      ASSERT_TRUE(sink.beside);
      EXPECT_FALSE(sink.beside->taken.empty()) << "the second thread took no block";
    }
  }
}

}  // namespace
}  // namespace veltrano
