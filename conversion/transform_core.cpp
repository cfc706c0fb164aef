// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/transform_core.h"

#if defined(__SSE2__)
#include <emmintrin.h>  // _mm_pause
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "conversion/block_buffer.h"
#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/cores.h"
#include "conversion/hand_over_ring.h"
#include "conversion/input_layout.h"
#include "conversion/not_user_database.h"
#include "conversion/record_pipeline.h"
#include "conversion/record_split.h"
#include "conversion/utf16_input.h"

namespace veltrano {

namespace {

// The fields of a record that its contact line reads.
constexpr std::size_t kRecordFields = 7;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// One block of the input and what converting it made. Aligned to cache lines, so that the two
// threads, which convert neighbouring blocks at once, never write the same line.
struct alignas(64) TransformCore::Block {
  BlockBuffer buffer;
  ContactList ownContacts;
  ContactList* contacts = &ownContacts;  // where its contact lines go
  std::span<char> lines;                 // its complete lines, spaces not yet protected
  std::uint64_t sequence = 0;            // its place among the blocks of the input
  std::uint64_t handOver = 0;            // its number with the second thread; 0: converted here
  bool unreported = false;               // its lines were handed out, not yet reported
  std::uint64_t lineCount = 0;
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::int64_t filtered = 0;
  // Its lines that are passed over, which move no bar, by their index in it.
  std::vector<std::uint64_t> passedOver;
  NonRecordLines nonRecords;  // what its lines that gave no record tell of the input
};

// What a thread converts blocks with.
struct TransformCore::Converter {
  ConversionLists* lists = nullptr;
  RecordPipeline* pipeline = nullptr;  // the thread's own, when it is active
  RecordSink* records = nullptr;       // takes the records in place of their contact lines
};

// The second thread. It converts the blocks handed to it one after the other, in the order they
// came, with lists of its own; before any block it may run one job (the count of the lines).
// Blocks are numbered from 1 as they are handed over, and a block goes through these states:
//
//   waiting     handed over (in the ring), not yet taken
//   converting  the ring's first: the second thread converts it without the lock
//   converted   done in the ring: the calling thread may read what converting it made and put
//               new bytes into it; a failure of its conversion is thrown once, by the next
//               Converted
//
// While the job runs (jobRunning_), no block is taken. The ring changes under the lock; a thread
// that waits for the other spins up to kSpin without the lock before it sleeps, since waking a
// sleeping thread can cost milliseconds where a wait lasts a block's conversion
// (bench/README.md).
class TransformCore::SecondThread {
 public:
  // The lists are made on the second thread, from its own heap: made here, they would lie beside
  // the calling thread's busiest memory, and the threads would fight over the same cache lines
  // for every line (which made two threads as slow as one). The constructor does not wait for
  // them. pipeline: that of the second thread's records, or null.
  SecondThread(const ConversionLists& table, RecordPipeline* pipeline, RecordSink* records)
      : thread_([this, &table, pipeline, records, callerCore = CurrentCore()] {
          // Never on the calling thread's core, where the scheduler would otherwise put it
          // whenever the calling thread wakes it (cores.h).
          KeepOffCore(callerCore);
          lists_ = std::make_unique<ConversionLists>();
          lists_->slRegionNames = table.slRegionNames;
          lists_->slRegionCodes = table.slRegionCodes;
          converter_ = {lists_.get(), pipeline, records};
          Loop();
        }) {}
  SecondThread(const SecondThread&) = delete;
  SecondThread& operator=(const SecondThread&) = delete;
  ~SecondThread() {
    stopJob_ = true;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // Runs job before any block; it is to end early once its argument is set.
  void RunFirst(std::function<void(const std::atomic<bool>&)> job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      job_ = std::move(job);
      jobRunning_ = true;
    }
    wake_.notify_all();
  }
  // Whether the job has ended (with wait, once it has); throws what it threw, once.
  bool JobEnded(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) wake_.wait(lock, [this] { return !jobRunning_; });
    if (jobError_) std::rethrow_exception(std::exchange(jobError_, nullptr));
    return !jobRunning_;
  }

  // Hands block over and returns its number; 0 when the second thread has enough to do (or
  // counts), and block stays with the caller.
  std::uint64_t Hand(Block& block) {
    if (jobRunning_) return 0;
    std::uint64_t number = 0;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      number = ring_.Put(block);
    }
    if (number != 0) wake_.notify_all();
    return number;
  }
  // Whether block number is converted; with wait, waits for it. Throws a conversion's failure.
  bool Converted(std::uint64_t number, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) Await(lock, [this, number] { return ring_.IsDone(number); });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return ring_.IsDone(number);
  }
  // No more blocks come: from now on the second thread sleeps at once instead of spinning.
  void NoMoreBlocks() { noMoreBlocks_ = true; }

 private:
  static constexpr auto kSpin = std::chrono::milliseconds(2);

  // Waits until ready() holds, spinning first without the lock (ready reads atomics only).
  template <class Ready>
  void Await(std::unique_lock<std::mutex>& lock, Ready ready) {
    if (ready()) return;
    lock.unlock();
    const auto until = std::chrono::steady_clock::now() + kSpin;
    bool spun = false;
    while (!spun && !ready()) {
      // The clock is read every few dozen turns only.
      for (int turn = 0; turn < 64 && !ready(); ++turn) Pause();
      spun = std::chrono::steady_clock::now() >= until;
    }
    lock.lock();
    wake_.wait(lock, ready);
  }

  static void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
  }

  // Runs work without the lock held, and returns what it threw.
  template <class Work>
  static std::exception_ptr Unlocked(std::unique_lock<std::mutex>& lock, Work&& work) {
    lock.unlock();
    std::exception_ptr error;
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    return error;
  }

  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto work = [this] { return jobRunning_ || ring_.Size() != 0 || stop_; };
    for (;;) {
      if (!noMoreBlocks_) Await(lock, [&] { return work() || noMoreBlocks_; });
      wake_.wait(lock, work);
      if (stop_) return;
      if (jobRunning_) {
        const std::function<void(const std::atomic<bool>&)> job = std::move(job_);
        jobError_ = Unlocked(lock, [&] { job(stopJob_); });
        jobRunning_ = false;
      } else {
        Block& block = ring_.First();
        if (std::exception_ptr error = Unlocked(lock, [&] { Convert(converter_, block); }))
          error_ = error;
        ring_.Done();
      }
      wake_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<ConversionLists> lists_;  // made and used on the second thread
  Converter converter_;
  // At most three blocks wait for the second thread, the one it converts among them; a fourth
  // stays with the calling thread, which converts what the second cannot take, so that on two
  // cores the two balance (bench/README.md). Changed under the lock; read without it while a
  // thread spins.
  HandOverRing<Block, 3> ring_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> jobRunning_{false};
  std::atomic<bool> noMoreBlocks_{false};
  std::atomic<bool> stopJob_{false};
  std::exception_ptr error_;
  std::function<void(const std::atomic<bool>&)> job_;
  std::exception_ptr jobError_;
  std::thread thread_;  // last: it starts once the rest is there
};

TransformOptions OptionsFor(const TransformOptions& how, const RecordPipeline& pipeline,
                            std::uint64_t inputBytes) {
  TransformOptions chosen = how;
  // The selection takes the records in file order: one thread.
  if (pipeline.Selects()) {
    chosen.threads = 1;
  } else if (how.threads == 0) {
    chosen.threads = UsableCores() >= 2 && inputBytes > 2 * how.blockSize ? 2 : 1;
  }
  return chosen;
}

namespace {

// With a second thread, the blocks go round this many: up to three with the second thread, the one
// this thread reads (and converts when those are taken), and one that waits for its report. Eight
// were no faster on two cores and put the run's memory near a quarter of a ten-fold database; each
// block holds about 140 KiB at its peak.
constexpr std::size_t kBlocksWithSecondThread = 5;

}  // namespace

TransformCore::TransformCore(ConversionLists& lists, TransformLog& log, TransformProgress& progress,
                             ContactSink& contacts, const TransformOptions& options,
                             RecordPipeline* pipeline, RecordSink* records)
    : lists_(lists),
      log_(log),
      progress_(progress),
      contacts_(contacts),
      pipeline_(pipeline != nullptr && pipeline->Active() ? pipeline : nullptr),
      // Also where the pipeline has nothing to do with the records.
      layoutLine_(pipeline != nullptr ? pipeline->LayoutLine() : std::string_view()),
      blockSize_(std::max<std::size_t>(options.blockSize, 1)),
      records_(records) {
  lists_.slContacts.Clear();
  lists_.slFields.Clear();
  lists_.slUserDb.Clear();
  const auto makeSecondThread = [&] {
    if (options.threads < 2) return false;
    RecordSink* secondRecords = nullptr;
    if (records != nullptr) {
      // A sink that takes all records in file order keeps the core on this thread.
      secondRecords = records->ForSecondThread();
      if (secondRecords == nullptr) return false;
    }
    if (pipeline_ != nullptr) {
      // The selection decides record by record in file order.
      secondPipeline_ = pipeline_->ForSecondThread();
      if (!secondPipeline_) return false;
    }
    second_ = std::make_unique<SecondThread>(lists_, secondPipeline_.get(), secondRecords);
    return true;
  };
  const bool two = makeSecondThread();
  blocks_.resize(two ? kBlocksWithSecondThread : 1);
  for (std::unique_ptr<Block>& block : blocks_) block = std::make_unique<Block>();
  // One thread converts into slContacts. The second thread would write it beside the lists that
  // this thread works with, and fight with it over their cache lines.
  if (!two) blocks_[0]->contacts = &lists_.slContacts;
}

TransformCore::~TransformCore() {
  // The second thread ends before the blocks it may be converting.
  second_.reset();
  // The lists outlive the blocks; only EndInput keeps the last block's lines.
  if (!kept_) lists_.slUserDb.Clear();
  lists_.slFields.Clear();
}

void TransformCore::CountFirst(std::string_view name, const LineCounter& counter,
                               std::function<void(const std::atomic<bool>& stop)> count) {
  if (!second_) {
    const std::atomic<bool> never{false};
    count(never);
    Begin(name, counter.Lines(), counter.Nul());
    return;
  }
  countName_ = name;
  counter_ = &counter;
  second_->RunFirst(std::move(count));
}

void TransformCore::BeginIfCounted(bool wait) {
  if (begun_ || counter_ == nullptr) return;
  bool ended = false;
  try {
    ended = second_->JobEnded(wait);
  } catch (...) {
    // A count that failed begins nothing, as with one thread.
    counter_ = nullptr;
    throw;
  }
  if (ended) Begin(countName_, counter_->Lines(), counter_->Nul());
}

void TransformCore::FinishCount() { BeginIfCounted(true); }

void TransformCore::Begin(std::string_view name, std::uint64_t lineCount,
                          std::optional<NulPlace> nul) {
  log_.AddLine("File name read: " + std::string(name));
  log_.AddLine("Lines found: " + std::to_string(lineCount));
  if (nul) {
    log_.AddLine("Reading stopped at a NUL byte in line " + std::to_string(nul->line) + " (byte " +
                 std::to_string(nul->byte) + "); the rest of the file is not read.");
  }
  if (!layoutLine_.empty()) log_.AddLine(layoutLine_);
  // An empty input gives 0 - 1, the largest total: the bar then ends full.
  progress_.SetTotalParts(static_cast<std::uint32_t>(lineCount) - 1u);
  progress_.SetPartsComplete(0);
  begun_ = true;
  for (const std::uint32_t part : heldParts_) progress_.SetPartsComplete(part);
  std::vector<std::uint32_t>().swap(heldParts_);
}

std::span<char> TransformCore::SpaceForInput() {
  // Once the current block's lines went out, the open line moves to the next block, which must
  // be reported first. Else it stays and grows: a line longer than a block copied on with every
  // block would be copied thousands of times.
  const std::size_t target = linesOut_ ? (current_ + 1) % blocks_.size() : current_;
  Block& to = *blocks_[target];
  while (to.unreported) ReportOldest(true);
  if (target == hereBlock_) lists_.slUserDb.Clear();
  const std::span<char> space =
      target == current_
          ? to.buffer.KeepOpen(consumed_, open_, blockSize_)
          : to.buffer.TakeOpen({blocks_[current_]->buffer.Data() + consumed_, open_}, blockSize_);
  current_ = target;
  consumed_ = 0;
  linesOut_ = false;
  return space;
}

bool TransformCore::Commit(std::size_t count) {
  if (ended_) return false;
  if (count == 0) return true;
  Block& block = *blocks_[current_];
  char* const begin = block.buffer.Data() + consumed_;
  char* const fresh = begin + open_;
  if (const void* nul = std::memchr(fresh, '\0', count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
    ended_ = true;
    if (count == 0) return false;
  }
  if (start_.size() < kFirstLineStart)
    start_.append(fresh, std::min(count, kFirstLineStart - start_.size()));
  inputBytes_ += count;

  std::size_t from = 0;  // where the lines to convert begin
  if (skipLf_) {
    // The CR that ended the last block and this LF are one line end (nothing is open then).
    skipLf_ = false;
    if (fresh[0] == '\n') from = 1;
  }
  // The open bytes hold no line end: the last one is among the fresh bytes, if anywhere.
  const std::size_t size = open_ + count;
  const std::size_t low = std::max(open_, from);
  std::size_t end = size;
  while (end > low && !IsLineEnd(begin[end - 1])) --end;
  if (end > low) {
    // A CR at the very end may still be the first half of a CR LF.
    skipLf_ = end == size && begin[end - 1] == '\r';
    consumed_ += end;
    open_ = size - end;
    Dispatch(block, {begin + from, end - from});
  } else {
    consumed_ += from;
    open_ = size - from;
  }
  BeginIfCounted(false);
  return !ended_;
}

void TransformCore::Dispatch(Block& block, std::span<char> lines) {
  block.lines = lines;
  block.sequence = dispatched_++;
  block.unreported = true;
  linesOut_ = true;
  if (unreported_++ == 0) oldest_ = current_;
  // The second thread takes the block unless it has enough to do (or counts): this thread, which
  // also reads, writes and reports (and in the window repaints the bar), converts only what the
  // second cannot take, so that on two cores the two balance (bench/README.md).
  block.handOver = second_ ? second_->Hand(block) : 0;
  if (block.handOver == 0) {
    Convert({&lists_, pipeline_, records_}, block);
    hereBlock_ = current_;
  }
  // What is converted is reported now; with a second thread, that overlaps its conversion.
  while (ReportOldest(false)) {
  }
}

bool TransformCore::ReportOldest(bool wait) {
  if (unreported_ == 0) return false;
  Block& block = *blocks_[oldest_];
  if (block.handOver != 0 && !second_->Converted(block.handOver, wait)) return false;
  Emit(block);
  block.unreported = false;
  oldest_ = (oldest_ + 1) % blocks_.size();
  --unreported_;
  return true;
}

void TransformCore::EndInput() {
  while (ReportOldest(true)) {
  }
  if (second_) second_->NoMoreBlocks();
  if (open_ != 0) {
    // A last line without a line end, converted here in the block that holds it.
    Block& block = *blocks_[current_];
    block.lines = {block.buffer.Data() + consumed_, open_};
    block.sequence = dispatched_++;
    block.handOver = 0;
    Convert({&lists_, pipeline_, records_}, block);
    hereBlock_ = current_;
    Emit(block);
    consumed_ += open_;
    open_ = 0;
  }
  // slUserDb keeps the lines of the last block converted here until the next run.
  lists_.slUserDb.Keep();
  kept_ = true;
  BeginIfCounted(true);
}

void TransformCore::Report() {
  progress_.SetPartsComplete(progress_.TotalParts());
  log_.AddLine("Lines accepted : " + std::to_string(counts_.accepted));
  log_.AddLine("Lines ignored  : " + std::to_string(counts_.ignored));
  if (pipeline_ != nullptr && pipeline_->Selects())
    log_.AddLine("Lines filtered : " + std::to_string(counts_.filtered));
  RefuseNotUserDatabase(start_, counts_.accepted, nonRecords_);
}

void TransformCore::Convert(const Converter& converter, Block& block) {
  ConversionLists& lists = *converter.lists;
  ContactList& contacts = *block.contacts;
  // Spaces are protected a block at a time rather than line by line, so that the fields can be
  // views into the lines; by the thread that converts them, so that the calling thread, which
  // also reads and writes, has less to do.
  ProtectSpacesInPlace(block.lines.data(), block.lines.size());
  lists.slUserDb.Assign({block.lines.data(), block.lines.size()});
  contacts.Clear();
  // Contact lines are shorter than their input lines as a rule.
  if (converter.records == nullptr)
    contacts.Reserve(block.lines.size() + block.lines.size() / 8 + 64);
  block.passedOver.clear();
  block.nonRecords.Clear();
  // Counted in locals, which the other thread never comes near.
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::int64_t filtered = 0;
  std::uint64_t i = 0;
  // radioid.net's header is passed over as a size line is, in the layout that it names.
  const bool headerFirst = block.sequence == 0 && converter.pipeline != nullptr &&
                           converter.pipeline->Layout() == InputLayout::kRadioId;
  RegionMemos memos;
  for (const std::string_view line : lists.slUserDb) {
    const std::uint64_t index = i++;
    SplitRecord(line, lists.slFields, kRecordFields);
    const LineKind kind = index == 0 && headerFirst && IsRadioIdHeader(line)
                              ? LineKind::kPassedOver
                              : KindOfLine(lists.slFields);
    if (kind == LineKind::kPassedOver) {
      block.passedOver.push_back(index);
      block.nonRecords.Add(line);
      continue;
    }
    if (kind == LineKind::kIgnored) {
      ++ignored;
      block.nonRecords.Add(line);
      continue;
    }
    ++accepted;
    if (converter.pipeline != nullptr && !converter.pipeline->Apply(lists.slFields)) {
      ++filtered;
      continue;
    }
    if (converter.records != nullptr) {
      converter.records->Add(lists.slFields, block.sequence << 32 | index);
      continue;
    }
    const ContactLine contact(lists, memos);
    contacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
  }
  block.lineCount = i;
  block.accepted = accepted;
  block.ignored = ignored;
  block.filtered = filtered;
}

void TransformCore::Emit(const Block& block) {
  // The bar moves at every hundredth line of the input that is not passed over: the blocks are
  // reported in the input's order, so the lines before them are those reported.
  const std::uint64_t first = counts_.lines;
  auto passed = block.passedOver.begin();
  for (std::uint64_t index = (first + 99) / 100 * 100; index < first + block.lineCount;
       index += 100) {
    while (passed != block.passedOver.end() && first + *passed < index) ++passed;
    if (passed != block.passedOver.end() && first + *passed == index) continue;
    const auto part = static_cast<std::uint32_t>(index);
    if (begun_) {
      progress_.SetPartsComplete(part);
    } else {
      heldParts_.push_back(part);
    }
  }
  counts_.lines += block.lineCount;
  counts_.accepted += block.accepted;
  counts_.ignored += block.ignored;
  counts_.filtered += block.filtered;
  nonRecords_.Add(block.nonRecords);
  const std::string_view bytes = block.contacts->Text();
  if (!bytes.empty()) contacts_.Write(bytes);
}

std::string FirstLineOf(std::string bytes) {
  bytes.resize(std::min(bytes.find_first_of(std::string_view("\r\n\0", 3)), bytes.size()));
  ProtectSpacesInPlace(bytes.data(), bytes.size());
  return bytes;
}

TransformCounts ConvertBytes(std::string_view bytes, std::string_view name, ConversionLists& lists,
                             TransformLog& log, TransformProgress& progress, ContactSink& contacts,
                             const TransformOptions& how, const RunOptions& options,
                             std::shared_ptr<Transliterator> transliterator) {
  RecordPipeline pipeline(options, lists, std::move(transliterator));
  RefuseUtf16(bytes.substr(0, kFirstLineStart));
  pipeline.Begin(FirstLineOf(std::string(bytes.substr(0, kFirstLineStart))));
  LineCounter counter;  // outlives the core's second thread, which counts into it
  TransformCore core(lists, log, progress, contacts, OptionsFor(how, pipeline, bytes.size()),
                     &pipeline);
  // As the run counts: beside the conversion where there is a second thread.
  core.CountFirst(name, counter,
                  [&counter, bytes](const std::atomic<bool>&) { counter.Add(bytes); });
  bool more = true;
  while (more && !bytes.empty()) {
    const std::span<char> space = core.SpaceForInput();
    const std::size_t count = std::min(space.size(), bytes.size());
    std::memcpy(space.data(), bytes.data(), count);
    bytes.remove_prefix(count);
    more = core.Commit(count);
  }
  core.EndInput();
  core.Report();
  return core.Counts();
}

}  // namespace veltrano
