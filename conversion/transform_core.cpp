#include "conversion/transform_core.h"

#if defined(__SSE2__)
#include <emmintrin.h>  // _mm_pause
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/cores.h"
#include "conversion/input_layout.h"
#include "conversion/record_pipeline.h"
#include "conversion/record_split.h"
#include "conversion/utf16_input.h"

namespace veltrano {

namespace {

// The fields of a record that its contact line reads.
constexpr std::size_t kRecordFields = 7;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// How long a thread that waits for the other one spins before it sleeps. A wait lasts about a
// block's conversion, a tenth of a millisecond or so; waking a thread that sleeps may take
// milliseconds where an idle core has to be woken by the host of a virtual machine, and the
// waits add up to more than the spinning (bench/README.md).
constexpr auto kSpin = std::chrono::milliseconds(2);

// Spins until ready() holds or kSpin has passed.
template <class Ready>
void SpinUntil(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (;;) {
    // The clock is read every few dozen turns only.
    for (int turn = 0; turn < 64; ++turn) {
      if (ready()) return;
#if defined(__SSE2__)
      _mm_pause();
#else
      std::this_thread::yield();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return;
  }
}

}  // namespace

// The second thread: converts the units handed to it, in order, with lists of its own. Units
// are numbered from 1 as they are handed over.
class TransformCore::Worker {
 public:
  // The worker's lists and units are made on its own thread, from its own heap: made here, they
  // would lie beside the calling thread's busiest memory, and the two threads would fight over
  // the same cache lines for every line (which made two threads as slow as one). The
  // constructor does not wait for them: the calling thread may convert blocks meanwhile.
  // pipeline: that of its units, or null.
  Worker(const ConversionLists& table, RecordPipeline* pipeline, RecordSink* records)
      : thread_([this, &table, pipeline, records, callerCore = CurrentCore()] {
          // Never on the calling thread's core, where the scheduler would otherwise put it
          // whenever the calling thread wakes it (cores.h).
          KeepOffCore(callerCore);
          {
            auto side = std::make_unique<Side>();
            side->lists.slRegionNames = table.slRegionNames;
            side->lists.slRegionCodes = table.slRegionCodes;
            for (int i = 0; i < kUnits; ++i) {
              side->units[i].lists = &side->lists;
              side->units[i].contacts = &side->contacts[i];
              side->units[i].pipeline = pipeline;
              side->units[i].records = records;
            }
            const std::lock_guard<std::mutex> lock(mutex_);
            side_ = std::move(side);
          }
          wake_.notify_all();
          Loop();
        }) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    cancel_ = true;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // At most kSlots - 1 blocks are with the second thread at once; one unit more than the slots,
  // used by turns, lets a converted unit wait for its report while the next ones are converted.
  static constexpr int kUnits = kSlots + 1;

  // The unit to hand over the nth block in (counted from 0). The calling thread fills it in
  // before Start, reads it once it is done.
  Unit& UnitOf(std::uint64_t n) {
    if (!ready_) {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return side_ != nullptr; });
      ready_ = true;
    }
    return side_->units[n % kUnits];
  }

  // Runs job before any unit.
  void Beside(std::function<void(const std::atomic<bool>&)> job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      job_ = std::move(job);
      hasJob_ = true;
    }
    wake_.notify_all();
  }

  // No more units come: from now on the second thread sleeps at once instead of spinning.
  void Idle() { idle_ = true; }

  // Whether the job of Beside is still running.
  bool BesideBusy() const { return hasJob_; }

  // Whether it has ended (with wait, once it has); throws what it threw, once.
  bool BesideDone(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) wake_.wait(lock, [this] { return !hasJob_; });
    if (jobError_) std::rethrow_exception(std::exchange(jobError_, nullptr));
    return !hasJob_;
  }

  // Hands over a unit and returns its number.
  std::uint64_t Start(Unit& unit) {
    std::uint64_t ticket = 0;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ticket = ++started_;
      queue_[ticket % kSlots] = &unit;
    }
    wake_.notify_all();
    return ticket;
  }

  // The units handed over and not yet converted (started_ changes on the calling thread only).
  std::uint64_t Waiting() const { return started_ - done_; }

  // Waits until the unit under way, if any, is converted.
  void WaitForNext() {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t done = done_;
    Await(lock, [this, done] { return done_ == started_ || done_ > done; });
  }

  // Whether unit number ticket is converted; with wait, waits for it. A failure of a conversion
  // is thrown here.
  bool IsDone(std::uint64_t ticket, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) Await(lock, [this, ticket] { return done_ >= ticket; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return done_ >= ticket;
  }

 private:
  // Waits until ready() holds, spinning first without the lock (ready must read atomics only).
  template <class Ready>
  void Await(std::unique_lock<std::mutex>& lock, Ready ready) {
    if (ready()) return;
    lock.unlock();
    SpinUntil(ready);
    lock.lock();
    wake_.wait(lock, ready);
  }

  struct Side {
    ConversionLists lists;
    ContactList contacts[kUnits];
    Unit units[kUnits];
  };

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
    for (;;) {
      if (!idle_) {
        const auto handed = [this] { return hasJob_ || done_ < started_ || stop_ || idle_; };
        Await(lock, handed);
      }
      wake_.wait(lock, [this] { return hasJob_ || done_ < started_ || stop_; });
      if (stop_) return;
      if (hasJob_) {
        // Stays set while it runs: no unit is handed over meanwhile.
        const std::function<void(const std::atomic<bool>&)> job = job_;
        jobError_ = Unlocked(lock, [&] { job(cancel_); });
        job_ = nullptr;
        hasJob_ = false;
      } else {
        Unit& unit = *queue_[(done_ + 1) % kSlots];
        if (std::exception_ptr error = Unlocked(lock, [&] { Convert(unit); })) error_ = error;
        ++done_;
      }
      wake_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<Side> side_;
  Unit* queue_[kSlots] = {};  // by number: at most one unit per slot is under way
  // Changed under the lock; read without it while a thread spins.
  std::atomic<std::uint64_t> started_{0};
  std::atomic<std::uint64_t> done_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> hasJob_{false};  // job_ is set: the job waits or runs
  std::atomic<bool> idle_{false};    // no more units come
  std::exception_ptr error_;
  std::function<void(const std::atomic<bool>&)> job_;
  std::exception_ptr jobError_;
  std::atomic<bool> cancel_{false};  // the job is to end early
  bool ready_ = false;               // side_ is there (read on the calling thread only)
  std::thread thread_;               // last: it starts once the rest is there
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
      blockSize_(std::max<std::size_t>(options.blockSize, 1)) {
  lists_.slContacts.Clear();
  lists_.slFields.Clear();
  lists_.slUserDb.Clear();
  for (Unit& own : own_) {
    own.lists = &lists_;
    own.pipeline = pipeline_;
    own.records = records;
  }
  own_[0].contacts = &lists_.slContacts;
  own_[1].contacts = &moreContacts_;
  if (options.threads < 2) return;
  RecordSink* besideRecords = nullptr;
  if (records != nullptr) {
    // A sink that takes all records in file order keeps the core on this thread.
    besideRecords = records->Beside();
    if (besideRecords == nullptr) return;
  }
  if (pipeline_ != nullptr) {
    // The selection decides record by record in file order.
    besidePipeline_ = pipeline_->Beside();
    if (!besidePipeline_) return;
  }
  worker_ = std::make_unique<Worker>(lists_, besidePipeline_.get(), besideRecords);
}

TransformCore::~TransformCore() {
  // The lists outlive the blocks; only EndInput keeps the last block's lines.
  if (!kept_) lists_.slUserDb.Clear();
  lists_.slFields.Clear();
}

void TransformCore::RunBeside(std::function<void(const std::atomic<bool>& stop)> job) {
  if (!worker_) {
    const std::atomic<bool> never{false};
    job(never);
    return;
  }
  worker_->Beside(std::move(job));
  beside_ = true;
}

bool TransformCore::BesideDone(bool wait) {
  if (!beside_) return true;
  const bool done = worker_->BesideDone(wait);
  if (done) beside_ = false;
  return done;
}

void TransformCore::BeginOnceCounted(std::string_view name, const LineCounter& counter, bool wait) {
  if (!begun_ && BesideDone(wait)) Begin(name, counter.Lines());
}

void TransformCore::Begin(std::string_view name, std::uint64_t lineCount) {
  log_.AddLine("File name read: " + std::string(name));
  log_.AddLine("Lines found: " + std::to_string(lineCount));
  if (!layoutLine_.empty()) log_.AddLine(layoutLine_);
  // An empty input gives 0 - 1, the largest total: the bar then ends full.
  progress_.SetTotalParts(static_cast<std::uint32_t>(lineCount) - 1u);
  progress_.SetPartsComplete(0);
  begun_ = true;
  for (const std::uint32_t part : heldParts_) progress_.SetPartsComplete(part);
  std::vector<std::uint32_t>().swap(heldParts_);
}

int TransformCore::ChooseSlot() {
  // One thread uses the first slot alone.
  if (!worker_) return 0;
  const auto free = [this](int slot) {
    return slots_[slot].ticket == 0 || worker_->IsDone(slots_[slot].ticket, false);
  };
  // A line longer than a block stays in its slot as it grows: copied to the next slot with
  // every block, a line of megabytes would be copied thousands of times.
  if (consumed_ == 0 && free(openSlot_)) return openSlot_;
  // The slot after the last one, unless the second thread is still on its block: then any free
  // slot, so that this thread converts the next block itself rather than wait.
  for (int k = 0; k < kSlots; ++k) {
    const int slot = (next_ + k) % kSlots;
    if (free(slot)) return slot;
  }
  // All are with the second thread, which converts them in the order it got them.
  int oldest = 0;
  for (int slot = 1; slot < kSlots; ++slot) {
    if (slots_[slot].ticket < slots_[oldest].ticket) oldest = slot;
  }
  return oldest;
}

std::span<char> TransformCore::Room() {
  const int chosen = ChooseSlot();
  Slot& to = slots_[chosen];
  // The slot's last block must be converted before its bytes are overwritten.
  if (to.ticket != 0) {
    worker_->IsDone(to.ticket, true);
    to.ticket = 0;
  }
  if (chosen == ownSlot_) lists_.slUserDb.Clear();
  // The lines before are converted or under way in another slot: the open line moves to the
  // front of the slot the block goes to.
  if (openSlot_ == chosen && consumed_ != 0 && open_ != 0)
    std::memmove(to.buffer.get(), to.buffer.get() + consumed_, open_);
  // A line longer than a block grows the buffer to its own length and a block, and past that to
  // twice its size at a time, so that a long line is copied a few times in all rather than once
  // for every block.
  // Where the open line is in this slot, the buffer is reallocated: the system moves the pages
  // of a large one rather than copy them, so that the line is held once, not twice meanwhile.
  if (to.capacity < open_ + blockSize_) {
    const std::size_t capacity =
        open_ > blockSize_ ? std::max(open_ + blockSize_, 2 * to.capacity) : open_ + blockSize_;
    if (openSlot_ != chosen) to.buffer.reset();
    void* const larger = std::realloc(to.buffer.get(), capacity);
    if (larger == nullptr) throw std::bad_alloc();
    static_cast<void>(to.buffer.release());
    to.buffer.reset(static_cast<char*>(larger));
    to.capacity = capacity;
  }
  if (openSlot_ != chosen && open_ != 0)
    std::memcpy(to.buffer.get(), slots_[openSlot_].buffer.get() + consumed_, open_);
  openSlot_ = chosen;
  consumed_ = 0;
  return {to.buffer.get() + open_, blockSize_};
}

bool TransformCore::Commit(std::size_t count) {
  if (ended_) return false;
  if (count == 0) return true;
  char* const begin = slots_[openSlot_].buffer.get() + consumed_;
  char* const fresh = begin + open_;
  if (const void* nul = std::memchr(fresh, '\0', count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
    ended_ = true;
    if (count == 0) return false;
  }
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
    Dispatch({begin + from, end - from});
  } else {
    consumed_ += from;
    open_ = size - from;
  }
  return !ended_;
}

void TransformCore::Dispatch(std::span<char> text) {
  const int slot = openSlot_;
  if (worker_) next_ = (slot + 1) % kSlots;
  Unit* unit = nullptr;
  // While the second thread is on the job of RunBeside, every block is converted here.
  const auto toWorker = [this] {
    return worker_ && !(beside_ && worker_->BesideBusy()) && worker_->Waiting() < kSlots - 1;
  };
  bool handOver = toWorker();
  // Both units of this thread may still wait for the report of blocks before them: then it
  // waits for the second thread's next block, and asks again. Had it waited for its unit and
  // converted the block itself, the second thread would have had nothing to do meanwhile.
  while (!handOver && worker_) {
    ReportDone(false);
    if (!own_[ownTurn_ ^ 1].unreported) break;
    worker_->WaitForNext();
    handOver = toWorker();
  }
  if (handOver) {
    unit = &worker_->UnitOf(handed_++);
    // Its results of its last turn must be reported before they are overwritten.
    if (unit->unreported) ReportDone(true, unit);
    unit->text = text;
    unit->sequence = dispatched_++;
    unit->ticket = worker_->Start(*unit);
    slots_[slot].ticket = unit->ticket;
  } else {
    // Two units by turns, so that the block before may wait for its report meanwhile.
    if (worker_) ownTurn_ ^= 1;
    unit = &own_[ownTurn_];
    if (unit->unreported) ReportDone(true, unit);
    unit->sequence = dispatched_++;
    ConvertHere(*unit, text);
    ownSlot_ = slot;
  }
  unit->unreported = true;
  unreported_[(firstUnreported_ + unreportedCount_++) % kMostUnreported] = unit;
  // What is done is reported now; with a second thread, that overlaps its conversion.
  ReportDone(false);
}

void TransformCore::ReportDone(bool wait, const Unit* last) {
  while (unreportedCount_ != 0) {
    Unit* const unit = unreported_[firstUnreported_];
    if (unit->ticket != 0 && !worker_->IsDone(unit->ticket, wait)) return;
    Emit(*unit);
    unit->unreported = false;
    firstUnreported_ = (firstUnreported_ + 1) % kMostUnreported;
    --unreportedCount_;
    if (unit == last) return;
  }
}

void TransformCore::EndInput() {
  ReportDone(true);
  if (worker_) worker_->Idle();
  ConvertOpenLine();
  // slUserDb keeps the lines of the last block converted here until the next run.
  lists_.slUserDb.Keep();
  kept_ = true;
}

void TransformCore::ConvertOpenLine() {
  if (open_ == 0) return;
  // The second thread is done: the last line may be converted in whichever slot holds it.
  Unit& unit = own_[ownTurn_];
  unit.sequence = dispatched_++;
  ConvertHere(unit, {slots_[openSlot_].buffer.get() + consumed_, open_});
  Emit(unit);
  consumed_ += open_;
  open_ = 0;
}

void TransformCore::ConvertHere(Unit& unit, std::span<char> text) {
  unit.text = text;
  unit.ticket = 0;
  Convert(unit);
}

void TransformCore::Report() {
  progress_.SetPartsComplete(progress_.TotalParts());
  log_.AddLine("Lines accepted : " + std::to_string(counts_.accepted));
  log_.AddLine("Lines ignored  : " + std::to_string(counts_.ignored));
  if (pipeline_ != nullptr && pipeline_->Selects())
    log_.AddLine("Lines filtered : " + std::to_string(counts_.filtered));
}

void TransformCore::Convert(Unit& unit) {
  ConversionLists& lists = *unit.lists;
  ContactList& contacts = *unit.contacts;
  // Spaces are protected a block at a time rather than line by line, so that the fields can be
  // views into the lines; by the thread that converts them, so that the calling thread, which
  // also reads and writes, has less to do.
  ProtectSpacesInPlace(unit.text.data(), unit.text.size());
  lists.slUserDb.Assign({unit.text.data(), unit.text.size()});
  contacts.Clear();
  // Contact lines are shorter than their input lines as a rule.
  if (unit.records == nullptr) contacts.Reserve(unit.text.size() + unit.text.size() / 8 + 64);
  unit.skipped.clear();
  // Counted in locals: the two threads' units lie side by side in memory, and counting in them
  // would make both cores fight over the same cache line for every line.
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::int64_t filtered = 0;
  std::uint64_t i = 0;
  RegionMemos memos;
  for (const std::string_view line : lists.slUserDb) {
    const std::uint64_t index = i++;
    SplitRecord(line, lists.slFields, kRecordFields);
    // radioid.net's header is passed over as a size line is, in the layout that it names.
    const LineKind kind = index == 0 && unit.sequence == 0 && unit.pipeline != nullptr &&
                                  unit.pipeline->Layout() == InputLayout::kRadioId &&
                                  IsRadioIdHeader(line)
                              ? LineKind::kPassedOver
                              : KindOfLine(lists.slFields);
    if (kind == LineKind::kPassedOver) {
      unit.skipped.push_back(index);
      continue;
    }
    if (kind == LineKind::kIgnored) {
      ++ignored;
      continue;
    }
    ++accepted;
    if (unit.pipeline != nullptr && !unit.pipeline->Take(lists.slFields)) {
      ++filtered;
      continue;
    }
    if (unit.records != nullptr) {
      unit.records->Take(lists.slFields, unit.sequence << 32 | index);
      continue;
    }
    const ContactLine contact(lists, memos);
    contacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
  }
  unit.lines = i;
  unit.accepted = accepted;
  unit.ignored = ignored;
  unit.filtered = filtered;
}

void TransformCore::Emit(const Unit& unit) {
  // The bar moves at every hundredth line of the input that is not skipped: the units are
  // reported in the input's order, so the lines before them are those reported.
  const std::uint64_t first = counts_.lines;
  auto skipped = unit.skipped.begin();
  for (std::uint64_t index = (first + 99) / 100 * 100; index < first + unit.lines; index += 100) {
    while (skipped != unit.skipped.end() && first + *skipped < index) ++skipped;
    if (skipped != unit.skipped.end() && first + *skipped == index) continue;
    const auto part = static_cast<std::uint32_t>(index);
    if (begun_) {
      progress_.SetPartsComplete(part);
    } else {
      heldParts_.push_back(part);
    }
  }
  counts_.lines += unit.lines;
  counts_.accepted += unit.accepted;
  counts_.ignored += unit.ignored;
  counts_.filtered += unit.filtered;
  const std::string_view bytes = unit.contacts->Text();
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
  core.RunBeside([&counter, bytes](const std::atomic<bool>&) { counter.Add(bytes); });
  core.BeginOnceCounted(name, counter, false);
  bool more = true;
  while (more && !bytes.empty()) {
    const std::span<char> room = core.Room();
    const std::size_t count = std::min(room.size(), bytes.size());
    std::memcpy(room.data(), bytes.data(), count);
    bytes.remove_prefix(count);
    more = core.Commit(count);
    core.BeginOnceCounted(name, counter, false);
  }
  core.EndInput();
  core.BeginOnceCounted(name, counter, true);
  core.Report();
  return core.Counts();
}

}  // namespace veltrano
