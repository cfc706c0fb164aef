#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/contact_list.h"
#include "conversion/contact_sink.h"
#include "conversion/line_counter.h"
#include "conversion/line_list.h"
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
//   core.Begin(name, lines);                          // the first two log lines, the bar's total
//   while (...) core.Commit(Read(core.Room()));       // every line that a block completes
//   core.EndInput();                                  // a last line without a line end
//   core.Report();                                    // the bar full, the two counter lines
//
// The lines may also be counted while the blocks are converted: RunBeside gives the count to
// the second thread, and Begin comes once it is done. Until then the core writes the contacts
// file's bytes but holds the progress calls back, and Begin makes them after its own, so that
// the sinks see the same calls in the same order.
class TransformCore {
 public:
  // options.threads: 2 or more for a second thread, else one. pipeline, begun already, takes
  // every accepted record when it is active; when it selects records, the core works on one
  // thread, else the second thread takes its records through a pipeline of its own. With
  // records, every record that would become a contact line goes there instead (the second
  // thread's to records->Beside(), or the core works on one thread when that is null), and
  // contacts gets nothing: the pass counts what a run would write.
  TransformCore(ConversionLists& lists, TransformLog& log, TransformProgress& progress,
                ContactSink& contacts, const TransformOptions& options = {},
                RecordPipeline* pipeline = nullptr, RecordSink* records = nullptr);
  TransformCore(const TransformCore&) = delete;
  TransformCore& operator=(const TransformCore&) = delete;
  ~TransformCore();

  // Runs job on the second thread before that converts anything, while the calling thread
  // converts the blocks itself; with one thread, runs it here and now. job is to end early once
  // stop is set (the core is then being destroyed). At most once, before the first Commit.
  void RunBeside(std::function<void(const std::atomic<bool>& stop)> job);
  // Whether the job of RunBeside has ended (with wait, once it has); throws what the job threw.
  // True when there is none.
  bool BesideDone(bool wait);

  // Starts a conversion of the input called name, of lineCount lines as LineCounter counts them:
  // logs "File name read: " and "Lines found: " (and the pipeline's LayoutLine, if any), sets the
  // bar's total to lineCount - 1 (the largest total for an empty input, so that
  // the bar ends full) and its part to 0, and makes the progress calls held back until now. Once,
  // before Report; blocks may have been committed before it.
  void Begin(std::string_view name, std::uint64_t lineCount);
  // Begin(name, counter.Lines()) once the job of RunBeside, which counts into counter, has
  // ended (with wait, once it has); nothing when begun already. Throws what the job threw.
  void BeginOnceCounted(std::string_view name, const LineCounter& counter, bool wait);
  // Room for the next bytes of the input, block size bytes, after the start of a line that the
  // earlier blocks left open.
  std::span<char> Room();
  // count bytes of Room() hold the next bytes of the input: converts every line they complete
  // (with a second thread, the lines of this block or the one before may still be under way).
  // Returns false once a NUL has ended the input; from there on Commit takes nothing.
  bool Commit(std::size_t count);
  // The input is complete: converts a last line that has no line end, and waits for the second
  // thread's block.
  void EndInput();
  // Sets the bar's part to its total and logs "Lines accepted : " and "Lines ignored  : " (and
  // "Lines filtered : " when the pipeline selects records).
  void Report();

  const TransformCounts& Counts() const { return counts_; }
  // The bytes of the input taken so far, up to its first NUL.
  std::uint64_t InputBytes() const { return inputBytes_; }

 private:
  // The complete lines of one block and what converting them made.
  struct Unit {
    ConversionLists* lists = nullptr;    // the lists it is converted with: lists_, or the worker's
    ContactList* contacts = nullptr;     // where its contact lines go
    RecordPipeline* pipeline = nullptr;  // the thread's own, when it is active
    RecordSink* records = nullptr;       // takes the records in place of their contact lines
    std::span<char> text;                // its bytes, spaces not yet protected
    std::uint64_t lines = 0;
    std::int64_t accepted = 0;
    std::int64_t ignored = 0;
    std::int64_t filtered = 0;
    // Its lines of three fields or fewer, which move no bar, by their index in it.
    std::vector<std::uint64_t> skipped;
    std::uint64_t ticket = 0;    // the second thread's number for it; 0: converted here
    std::uint64_t sequence = 0;  // its place among the blocks of the input
    bool unreported = false;
  };
  struct FreeBytes {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  struct Slot {
    std::unique_ptr<char, FreeBytes> buffer;  // from malloc, so that it can grow by realloc
    std::size_t capacity = 0;
    std::uint64_t ticket = 0;  // the second thread's unit last read into it, 0 for none
  };
  class Worker;

  // The slot for the next block.
  int ChooseSlot();
  void Dispatch(std::span<char> text);
  // Converts a last line without a line end.
  void ConvertOpenLine();
  // Converts text, the lines after those before, in unit on the calling thread.
  void ConvertHere(Unit& unit, std::span<char> text);
  // Converts the lines of unit.text; touches no sink, so that any thread may.
  static void Convert(Unit& unit);
  // Reports a converted unit through the sinks.
  void Emit(const Unit& unit);
  // Reports the converted units in the order of the input: those done (all, when wait is set),
  // or up to and including last.
  void ReportDone(bool wait, const Unit* last = nullptr);

  ConversionLists& lists_;
  TransformLog& log_;
  TransformProgress& progress_;
  ContactSink& contacts_;
  RecordPipeline* const pipeline_;
  const std::string_view layoutLine_;
  const std::size_t blockSize_;

  // A block goes to the second thread while that has fewer than kSlots - 1 blocks to convert,
  // else the calling thread converts it: so the calling thread, which also reads, writes and
  // reports (and in the window repaints the bar), converts only what the second thread cannot
  // take; on two cores the two then balance (bench/README.md). The blocks go to the slots by
  // turns, but past a slot whose block the second thread has not converted yet: rather than wait
  // for it, the calling thread reads the next block into a free slot. Each slot holds about
  // 300 KiB at its peak; four are as fast as six on two cores within the spread of the machine,
  // and six put the run over a quarter of a ten-fold database. One thread uses the first slot
  // alone.
  static constexpr int kSlots = 4;
  Slot slots_[kSlots];
  int next_ = 0;              // the slot the next block goes to
  int openSlot_ = 0;          // the slot that holds the open bytes
  int ownSlot_ = -1;          // the slot of the last block converted here
  std::size_t consumed_ = 0;  // bytes at that slot's start whose lines are converted
  std::size_t open_ = 0;      // bytes after those: the start of a line without its end yet
  bool skipLf_ = false;       // the input so far ends in a CR, whose LF is part of its line end
  bool ended_ = false;
  bool kept_ = false;  // the last block's lines are copied into slUserDb
  std::uint64_t inputBytes_ = 0;
  TransformCounts counts_;
  bool begun_ = false;
  // The progress calls of the blocks reported before Begin, in order.
  std::vector<std::uint32_t> heldParts_;
  bool beside_ = false;  // the job of RunBeside is on the second thread, its end not yet seen

  // The units of the blocks converted here: the first one's contact lines go to slContacts (the
  // only one with one thread), the second one's to moreContacts_.
  Unit own_[2];
  int ownTurn_ = 0;
  ContactList moreContacts_;
  // The pipeline of the second thread's units; it outlives the thread.
  std::unique_ptr<RecordPipeline> besidePipeline_;
  std::unique_ptr<Worker> worker_;
  std::uint64_t handed_ = 0;      // the blocks handed to the second thread
  std::uint64_t dispatched_ = 0;  // the blocks converted or handed over
  // The units converted or under way and not yet reported, in the order of the input: at most
  // the second thread's kSlots + 1 and the two of this thread.
  static constexpr int kMostUnreported = kSlots + 3;
  Unit* unreported_[kMostUnreported] = {};
  int firstUnreported_ = 0;
  int unreportedCount_ = 0;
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
