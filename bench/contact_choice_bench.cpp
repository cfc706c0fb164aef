// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Choose contacts for the radio" on the inputs that once froze it: a stored list of
// 200,000 names that the database does not have, a database of 100,001 countries with 300 of
// them stored, and what a tick or a move costs on today's database ten times over (339,630
// records), where the fill is worked out again each time.
//
// Runs on the offscreen platform unless told otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/region_table.h"
#include "settings/contact_choice.h"
#include "ui/contact_choice_dialog.h"
#include "ui/contact_choice_model.h"

namespace {

QTemporaryDir* workFolder = nullptr;

veltrano::CountryCensus CensusOf(const std::string& path) {
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  return veltrano::TakeCountryCensus(path, lists, veltrano::RunOptions(), true);
}

// UserDb.bin ten times over, counted once; nullptr when UserDb.bin is absent.
const veltrano::CountryCensus* TenFold() {
  static const std::unique_ptr<veltrano::CountryCensus> census = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/UserDb.bin", std::ios::binary);
    const std::string once((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (once.empty()) return std::unique_ptr<veltrano::CountryCensus>();
    const std::string path = workFolder->filePath(QStringLiteral("UserDb.bin")).toStdString();
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 10; ++i) out << once;
    out.close();
    return std::make_unique<veltrano::CountryCensus>(CensusOf(path));
  }();
  return census.get();
}

// 100,001 countries of one record each but the first, which has two.
const veltrano::CountryCensus& ManyCountries() {
  static const veltrano::CountryCensus census = [] {
    const std::string path = workFolder->filePath(QStringLiteral("Many.bin")).toStdString();
    std::ofstream out(path, std::ios::binary);
    out << "2000000,X,Y,Z,,,Land0\r\n";
    for (int i = 0; i <= 100000; ++i) out << 2000001 + i << ",X,Y,Z,,,Land" << i << "\r\n";
    out.close();
    return CensusOf(path);
  }();
  return census;
}

veltrano::StoredContactChoice Stored(std::vector<std::string> countries) {
  veltrano::StoredContactChoice stored;
  stored.countries = std::move(countries);
  return stored;
}

void BM_OpenWithUnknownStoredNames(benchmark::State& state) {
  const veltrano::CountryCensus* census = TenFold();
  if (census == nullptr) {
    state.SkipWithError("UserDb.bin not found");
    return;
  }
  std::vector<std::string> names;
  for (int i = 0; i < 200000; ++i) names.push_back("Atlantis " + std::to_string(i));
  const veltrano::StoredContactChoice stored = Stored(names);
  for (auto _ : state) {
    veltrano::ContactChoiceModel model(*census, stored, std::nullopt, QString());
    veltrano::ContactChoiceDialog dialog(model);
    benchmark::DoNotOptimize(model.ChoiceToStore().countries.size());
  }
}
BENCHMARK(BM_OpenWithUnknownStoredNames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenManyCountries(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("Land" + std::to_string(i * 331));
  const veltrano::StoredContactChoice stored = Stored(names);
  for (auto _ : state) {
    veltrano::ContactChoiceModel model(ManyCountries(), stored, std::nullopt, QString());
    veltrano::ContactChoiceDialog dialog(model);
    benchmark::DoNotOptimize(model.ChosenRows());
  }
}
BENCHMARK(BM_OpenManyCountries)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same, shown and painted: the list scrolls to the first row chosen.
void BM_ShowManyCountries(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("Land" + std::to_string(i * 331));
  const veltrano::StoredContactChoice stored = Stored(names);
  for (auto _ : state) {
    veltrano::ContactChoiceModel model(ManyCountries(), stored, std::nullopt, QString());
    veltrano::ContactChoiceDialog dialog(model);
    dialog.show();
    QApplication::processEvents();
    dialog.repaint();
  }
}
BENCHMARK(BM_ShowManyCountries)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TickManyCountries(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("Land" + std::to_string(i * 331));
  veltrano::ContactChoiceModel model(ManyCountries(), Stored(names), std::nullopt, QString());
  veltrano::ContactChoiceDialog dialog(model);
  const int row = model.rowCount() - 1;
  for (auto _ : state) {
    // A tick and an untick: half the time is one tick.
    model.SetChosen(row, true);
    model.SetChosen(row, false);
  }
}
BENCHMARK(BM_TickManyCountries)->Unit(benchmark::kMillisecond)->UseRealTime();

// A move of one row on the ten-fold database, with the four countries of most records chosen:
// the fill worked out again, without reading the file.
void BM_RecomputeTenFold(benchmark::State& state) {
  const veltrano::CountryCensus* census = TenFold();
  if (census == nullptr) {
    state.SkipWithError("UserDb.bin not found");
    return;
  }
  std::vector<std::string> names;
  for (std::size_t group = 0; group < 4 && group < census->Groups().size(); ++group)
    names.push_back(census->Groups()[group].name);
  veltrano::ContactChoiceModel model(*census, Stored(names), std::nullopt, QString());
  model.SetDedupe(state.range(0) != 0);
  for (auto _ : state) model.Move(0, model.ChosenRows() - 1);
}
BENCHMARK(BM_RecomputeTenFold)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("dedupe")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir work;
  workFolder = &work;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
