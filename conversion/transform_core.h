// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/contact_list.h"
#include "conversion/contact_sink.h"
#include "conversion/line_counter.h"
#include "conversion/line_list.h"
#include "conversion/not_user_database.h"
#include "conversion/record_sink.h"
#include "conversion/run_options.h"
#include "conversion/string_sink.h"  // the sink that collects ConvertBytes's bytes
#include "conversion/transform_log.h"
#include "conversion/transform_progress.h"
#include "conversion/transliterator.h"

// The conversion itself, bytes in and bytes out, touching no file: the run feeds it the input
// file block by block, the benchmark and the fuzz target feed it bytes in memory.

namespace veltrano {

struct ConversionLists;  // conversion/conversion_lists.h
class RecordPipeline;    // conversion/record_pipeline.h

// The size of the blocks the input is read and converted in: large enough that the calls per
// block cost nothing (256 KiB blocks were no faster), small enough that the run's buffers (three
// blocks and up to seven blocks' contact lines) stay in the cache and add little to its memory.
inline constexpr std::size_t kTransformBlockSize = std::size_t{64} << 10;

// How a conversion goes about its work; nothing of it shows in the contacts or the reports.
// Tests set a small block size, so that lines and fields meet the blocks' ends.
struct TransformOptions {
  std::size_t blockSize = kTransformBlockSize;
  // 0: a second thread where it pays (see OptionsFor); 1: one thread does all; 2: a second
  // thread converts blocks while the calling thread reads, writes, reports and converts what the
  // second cannot take.
  unsigned threads = 0;
};

// How much of the input's start tells its layout.
inline constexpr std::size_t kFirstLineStart = 128;

// The start of the first line of bytes (the input's first kFirstLineStart bytes or more), as the
// layout is told from it: up to the first line end or NUL, spaces protected.
std::string FirstLineOf(std::string bytes);

// What a conversion counted. 64 bits, so that no input can make them wrap.
struct TransformCounts {
  std::uint64_t lines = 0;
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::int64_t filtered = 0;  // accepted records that the selection left out
};

// The options to convert an input of inputBytes bytes with when how asks for them through
// pipeline (begun already): a second thread only where the process may use a second core, the
// input is more than two blocks and the pipeline does not select records.
TransformOptions OptionsFor(const TransformOptions& how, const RecordPipeline& pipeline,
                            std::uint64_t inputBytes);

// Converts a user database given block by block into the contacts file's bytes, reporting the
// way the run does, all through the sinks on the calling thread. The lists hold the current
// block: slUserDb its complete lines, slFields the fields of the line being converted,
// slContacts its contact lines; the region table is read. A second thread works on lists of its
// own, with a copy of the region table.
//
//   core.CountFirst(name, counter, count);  // or core.Begin(name, lines) where they are known
//   while (...) core.Commit(Read(core.SpaceForInput()));  // every line that a block completes
//   core.EndInput();                         // a last line without a line end; Begin at the latest
//   core.Report();                           // the bar full, the two counter lines
//
// Whatever the threads, the sinks see the calls that one thread converting the input after its
// lines were counted makes, in that order.
class TransformCore {
 public:
  // options.threads: 2 or more for a second thread, else one. pipeline, begun already, takes
  // every accepted record when it is active; when it selects records, the core works on one
  // thread, else the second thread takes its records through a pipeline of its own. With
  // records, every record that would become a contact line goes there instead (the second
  // thread's to records->ForSecondThread(), or the core works on one thread when that is null),
  // and contacts gets nothing: the pass counts what a run would write.
  TransformCore(ConversionLists& lists, TransformLog& log, TransformProgress& progress,
                ContactSink& contacts, const TransformOptions& options = {},
                RecordPipeline* pipeline = nullptr, RecordSink* records = nullptr);
  TransformCore(const TransformCore&) = delete;
  TransformCore& operator=(const TransformCore&) = delete;
  // Tells a count still running to stop, and ends the second thread.
  ~TransformCore();

  // Counts the lines of the input called name: count adds them to counter (which must outlive
  // the core) and is to end early once stop is set. With a second thread it runs there while this
  // one converts, and Begin(name, counter.Lines()) comes once it has ended (at EndInput at the
  // latest); until then the core writes the contacts file's bytes but holds the progress calls
  // back, and Begin makes them after its own. With one thread it runs here and now, then Begin.
  // Throws what count throws (with a second thread, from Commit, EndInput or FinishCount). At
  // most once, before the first Commit and instead of Begin.
  void CountFirst(std::string_view name, const LineCounter& counter,
                  std::function<void(const std::atomic<bool>& stop)> count);
  // Waits for the count and begins: for a run whose input failed before EndInput, right before
  // it lets that failure go on, so that the log shows what it would had the count run first.
  // Throws the count's failure instead, which came first. Nothing once begun.
  void FinishCount();
  // Starts a conversion of the input called name, of lineCount lines as LineCounter counts them:
  // logs "File name read: " and "Lines found: " (then, where a NUL ended the input, "Reading
  // stopped at a NUL byte in line N (byte B); the rest of the file is not read.", and the
  // pipeline's LayoutLine, if any), sets the
  // bar's total to lineCount - 1 (the largest total for an empty input, so that the bar ends
  // full) and its part to 0, and makes the progress calls held back until now. Once, before
  // Report; blocks may have been committed before it.
  void Begin(std::string_view name, std::uint64_t lineCount,
             std::optional<NulPlace> nul = std::nullopt);
  // Space for the next bytes of the input, block size bytes, after the start of a line that the
  // earlier blocks left open.
  std::span<char> SpaceForInput();
  // count bytes of SpaceForInput() hold the next bytes of the input: converts every line they
  // complete (with a second thread, some may still be under way). Returns false once a NUL has
  // ended the input; from there on Commit takes nothing.
  bool Commit(std::size_t count);
  // The input is complete: converts a last line that has no line end, waits for the second
  // thread's blocks and for the count.
  void EndInput();
  // Sets the bar's part to its total and logs "Lines accepted : " and "Lines ignored  : " (and
  // "Lines filtered : " when the pipeline selects records). Then throws ENotUserDatabase for an
  // input that gave no accepted record and has a line that tells it is no user database
  // (RefuseNotUserDatabase), so that nothing is written of it.
  void Report();

  const TransformCounts& Counts() const { return counts_; }
  // The bytes of the input taken so far, up to its first NUL.
  std::uint64_t InputBytes() const { return inputBytes_; }

 private:
  struct Block;
  struct Converter;
  class SecondThread;

  // Begins once the count on the second thread has ended (with wait, once it has).
  void BeginIfCounted(bool wait);
  void Dispatch(Block& block, std::span<char> lines);
  // Reports the oldest block converted and not yet reported; with wait, waits for its conversion.
  // Returns false when there is none, or it is not converted yet.
  bool ReportOldest(bool wait);
  // Converts the lines of block; touches no sink, so that either thread may.
  static void Convert(const Converter& converter, Block& block);
  // Reports a converted block through the sinks.
  void Emit(const Block& block);

  ConversionLists& lists_;
  TransformLog& log_;
  TransformProgress& progress_;
  ContactSink& contacts_;
  RecordPipeline* const pipeline_;
  const std::string_view layoutLine_;
  const std::size_t blockSize_;
  RecordSink* const records_;

  // The blocks by turns, each read, converted and reported in the order of the input.
  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t current_ = 0;  // the block the input goes to
  std::size_t oldest_ = 0;   // the oldest block not yet reported, when unreported_ != 0
  std::size_t unreported_ = 0;
  std::size_t hereBlock_ = 0;  // the block converted here last, whose lines slUserDb shows
  std::size_t consumed_ = 0;   // bytes at the current block's start that are converted or passed
  std::size_t open_ = 0;       // bytes after those: the start of a line without its end yet
  bool skipLf_ = false;        // the input so far ends in a CR, whose LF is part of its line end
  bool linesOut_ = false;      // the current block's lines went out to be converted
  bool ended_ = false;
  bool kept_ = false;  // the last block's lines are copied into slUserDb
  std::uint64_t inputBytes_ = 0;
  std::string start_;  // the input's first bytes, which may tell what it is
  NonRecordLines nonRecords_;
  std::uint64_t dispatched_ = 0;
  TransformCounts counts_;
  bool begun_ = false;
  // The progress calls of the blocks reported before Begin, in order.
  std::vector<std::uint32_t> heldParts_;
  // The count on the second thread, until it has ended and the core has begun.
  std::string_view countName_;
  const LineCounter* counter_ = nullptr;

  std::unique_ptr<RecordPipeline> secondPipeline_;  // outlives the thread
  std::unique_ptr<SecondThread> second_;
};

// The whole conversion of bytes in memory, as the run with options makes it of a file called
// name: the log from "File name read: " to the counter lines, the progress calls, the contacts
// file's bytes into contacts; throws EUtf16Input as the run does, before any of it. how does not
// change what it does. transliterator: the ASCII names' in place of the system's, or null.
TransformCounts ConvertBytes(std::string_view bytes, std::string_view name, ConversionLists& lists,
                             TransformLog& log, TransformProgress& progress, ContactSink& contacts,
                             const TransformOptions& how = {}, const RunOptions& options = {},
                             std::shared_ptr<Transliterator> transliterator = nullptr);

}  // namespace veltrano
