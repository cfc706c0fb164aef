// SPDX-License-Identifier: GPL-3.0-or-later
// The run's hot path on the real database: split every line and compose its contact line, and
// the whole conversion in memory.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/fill_plan.h"
#include "conversion/input_layout.h"
#include "conversion/record_split.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "conversion/transform_core.h"
#include "null_sinks.h"

namespace {

const std::string& Database() {
  static const std::string bytes = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/users.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// A database of today's size: users.csv ten times over.
const std::string& TenFold() {
  static const std::string bytes = [] {
    std::string all;
    for (int i = 0; i < 10; ++i) all += Database();
    return all;
  }();
  return bytes;
}

using veltrano::bench::NullLog;
using veltrano::bench::NullProgress;

class NullSink : public veltrano::ContactSink {
 public:
  void Write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

// The lists with the region table filled, as the window and the command line make them, and a
// log and a bar that cost nothing.
struct Engine {
  Engine() { veltrano::FillRegionTable(lists); }
  veltrano::ConversionLists lists;
  NullLog log;
  NullProgress progress;
};

// Whether the ten-fold database is there; else the benchmark is skipped.
bool HaveTenFold(benchmark::State& state) {
  if (!TenFold().empty()) return true;
  state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
  return false;
}

// Runs pass over the whole of users.csv in every iteration.
void OverDatabase(benchmark::State& state, auto&& pass) {
  for (auto _ : state) benchmark::DoNotOptimize(pass(Database()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Database().size()));
}

void ForEachLine(benchmark::State& state, auto&& perLine) {
  Engine engine;
  veltrano::ConversionLists& lists = engine.lists;
  std::string bytes = Database();
  veltrano::ProtectSpacesInPlace(bytes.data(), bytes.size());  // as the run does, per block
  lists.slUserDb.Assign(bytes);
  if (bytes.empty()) {
    state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
    return;
  }
  for (auto _ : state) {
    lists.slContacts.Clear();
    for (const std::string_view line : lists.slUserDb) perLine(lists, line);
    benchmark::DoNotOptimize(lists.slContacts.Text().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lists.slUserDb.Count()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_Split(benchmark::State& state) {
  ForEachLine(state, [](veltrano::ConversionLists& lists, std::string_view line) {
    veltrano::SplitRecord(line, lists.slFields, 7);
    benchmark::DoNotOptimize(lists.slFields.Count());
  });
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond);

void BM_SplitAndCompose(benchmark::State& state) {
  veltrano::RegionMemos memos;  // as the run keeps them, from record to record
  ForEachLine(state, [&memos](veltrano::ConversionLists& lists, std::string_view line) {
    veltrano::SplitRecord(line, lists.slFields, 7);
    if (veltrano::KindOfLine(lists.slFields) == veltrano::LineKind::kRecord) {
      const veltrano::ContactLine contact(lists, memos);
      lists.slContacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
    }
  });
}
BENCHMARK(BM_SplitAndCompose)->Unit(benchmark::kMillisecond);

// The whole conversion in memory, as the run makes it block by block, sinks doing nothing, on
// the ten-fold database.
void BM_Convert(benchmark::State& state) {
  if (!HaveTenFold(state)) return;
  Engine engine;
  NullSink sink;
  const veltrano::TransformOptions options{static_cast<std::size_t>(state.range(0)) << 10,
                                           static_cast<unsigned>(state.range(1))};
  std::uint64_t lines = 0;
  for (auto _ : state) {
    lines = veltrano::ConvertBytes(TenFold(), "UserDb.bin", engine.lists, engine.log,
                                   engine.progress, sink, options)
                .lines;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(TenFold().size()));
}
// Blocks of 64 KiB to 1 MiB, one thread or two.
BENCHMARK(BM_Convert)
    ->ArgsProduct({{64, 128, 256}, {1, 2}})
    ->ArgNames({"KiB", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A record whose line is MiB long (a name of that length), between two ordinary ones, in blocks
// of 64 KiB: the time should grow with the line's length, not with its square.
void BM_LongLine(benchmark::State& state) {
  Engine engine;
  NullSink sink;
  const std::string record = "1234568,DL2ABC,Eva,Bonn,,,Germany\n";
  const std::string bytes = record + "1234567,DL1ABC," +
                            std::string(static_cast<std::size_t>(state.range(0)) << 20, 'x') +
                            ",Mainz,Hessen,,Germany\n" + record;
  const veltrano::TransformOptions options{veltrano::kTransformBlockSize,
                                           static_cast<unsigned>(state.range(1))};
  for (auto _ : state) {
    benchmark::DoNotOptimize(veltrano::ConvertBytes(bytes, "UserDb.bin", engine.lists, engine.log,
                                                    engine.progress, sink, options)
                                 .lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LongLine)
    ->ArgsProduct({{1, 4, 16}, {1, 2}})
    ->ArgNames({"MiB", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The ten-fold database as a file in a folder of TMPDIR (/dev/shm: a tmpfs), removed at the end.
class TenFoldFile {
 public:
  explicit TenFoldFile(const std::string& bytes = TenFold()) {
    folder_ = (std::filesystem::temp_directory_path() / "veltrano-bench.XXXXXX").string();
    if (::mkdtemp(folder_.data()) == nullptr) {
      folder_.clear();
      return;
    }
    std::ofstream(Path(), std::ios::binary) << bytes;
  }
  ~TenFoldFile() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  bool Made(benchmark::State& state) const {
    if (!folder_.empty()) return true;
    state.SkipWithError("no temporary folder");
    return false;
  }
  std::string Path() const { return folder_ + "/UserDb.bin"; }

 private:
  std::string folder_;
};

// The whole run on the ten-fold database, one thread or two: reading twice, converting, writing
// and flushing the contacts file.
void BM_Run(benchmark::State& state) {
  if (!HaveTenFold(state)) return;
  const TenFoldFile file;
  if (!file.Made(state)) return;
  Engine engine;
  const veltrano::TransformOptions options{veltrano::kTransformBlockSize,
                                           static_cast<unsigned>(state.range(0))};
  for (auto _ : state)
    veltrano::RunTransform(file.Path(), engine.lists, engine.log, engine.progress, {}, options);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(TenFold().size()));
}
BENCHMARK(BM_Run)->Arg(1)->Arg(2)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// UserDb.bin ten times over: its fifth field is the region (users.csv, read as a user database,
// has the city there, which changes from one record to the next).
const std::string& TenFoldUserDb() {
  static const std::string bytes = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/UserDb.bin", std::ios::binary);
    const std::string once{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string all;
    for (int i = 0; i < 10; ++i) all += once;
    return all;
  }();
  return bytes;
}

// The census of countries of the ten-fold database, as --countries takes it (ids 0) and as the
// window takes it before it offers the choice (ids 1): one pass, writing nothing; of users.csv
// (userdb 0) or of UserDb.bin (userdb 1), ten times over.
void BM_Census(benchmark::State& state) {
  if (!HaveTenFold(state)) return;
  const std::string& bytes = state.range(1) != 0 ? TenFoldUserDb() : TenFold();
  if (bytes.empty()) {
    state.SkipWithError("no UserDb.bin in VELTRANO_DATA_DIR");
    return;
  }
  const TenFoldFile file(bytes);
  if (!file.Made(state)) return;
  Engine engine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        veltrano::TakeCountryCensus(file.Path(), engine.lists, {}, state.range(0) != 0).Records());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_Census)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"ids", "userdb"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the contact choice dialog recomputes at every tick and move, on the census of the ten-fold
// database, without the file: rows of a region, its country and two more, then the fill to
// 100,000 (fill 1) or the rows alone (fill 0), one contact per ID or not.
void BM_PlanFill(benchmark::State& state) {
  if (!HaveTenFold(state)) return;
  const TenFoldFile file;
  if (!file.Made(state)) return;
  Engine engine;
  const veltrano::CountryCensus census =
      veltrano::TakeCountryCensus(file.Path(), engine.lists, {}, true);
  veltrano::FillRequest request;
  for (const char* item :
       {"United States/Raleigh", "United States", "Germany", "Italy", "Canada"}) {
    if (auto row = veltrano::FindRow(census, *veltrano::ParseRowItem(item)))
      request.rows.push_back(*row);
  }
  request.fill = state.range(0) != 0;
  request.dedupe = state.range(1) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::PlanFill(census, request).total);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(census.Records()));
}
BENCHMARK(BM_PlanFill)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"fill", "dedupe"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first pass of the run: the lines counted for the log.
void BM_CountLines(benchmark::State& state) {
  OverDatabase(state, [](std::string_view bytes) {
    veltrano::LineCounter counter;
    counter.Add(bytes);
    return counter.Lines();
  });
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond);

void BM_LineList(benchmark::State& state) {
  OverDatabase(state, [](std::string_view bytes) {
    veltrano::LineList lines;
    lines.Assign(bytes);
    std::size_t count = 0;
    for (const std::string_view line : lines) count += line.size();
    return count;
  });
}
BENCHMARK(BM_LineList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
