// The run's hot path on the real database: split every line and compose its contact line.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/record_split.h"
#include "conversion/region_table.h"

namespace {

const std::string& Database() {
  static const std::string bytes = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/users.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

void ForEachLine(benchmark::State& state, auto&& perLine) {
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  std::string bytes = Database();
  veltrano::ProtectSpacesInPlace(bytes);  // as the run does, once for the file
  lists.slUserDb.Assign(std::move(bytes));
  if (lists.slUserDb.Count() == 0) {
    state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
    return;
  }
  for (auto _ : state) {
    lists.slContacts.Clear();
    for (const std::string_view line : lists.slUserDb) perLine(lists, line);
    benchmark::DoNotOptimize(lists.slContacts.Text().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lists.slUserDb.Count()));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(lists.slUserDb.Text().size()));
}

void BM_Split(benchmark::State& state) {
  ForEachLine(state, [](veltrano::ConversionLists& lists, std::string_view line) {
    veltrano::SplitRecordInPlace(line, lists.slFields, 7);
    benchmark::DoNotOptimize(lists.slFields.Count());
  });
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond);

void BM_SplitAndCompose(benchmark::State& state) {
  ForEachLine(state, [](veltrano::ConversionLists& lists, std::string_view line) {
    veltrano::SplitRecordInPlace(line, lists.slFields, 7);
    if (lists.slFields.Count() > 3 && lists.slFields[0].size() == 7) {
      const veltrano::ContactLine contact(lists);
      lists.slContacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
    }
  });
}
BENCHMARK(BM_SplitAndCompose)->Unit(benchmark::kMillisecond);

void BM_LineList(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    veltrano::LineList lines;
    lines.Assign(Database());
    for (const std::string_view line : lines) count += line.size();
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Database().size()));
}
BENCHMARK(BM_LineList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
