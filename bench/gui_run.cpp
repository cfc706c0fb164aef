// The window's Transform against the command line's run on the same input of realistic size
// (users.csv ten times over, about 340,000 lines): the window adds its progress bar's repaints
// and its log, and should cost little beyond the run itself.
//
// Runs on the offscreen platform unless told otherwise; under a real X server:
//   xvfb-run -a bin/gui_run -platform xcb

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "null_sinks.h"
#include "ui/button_edit.h"
#include "ui/gradient_progress_bar.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

extern char** environ;

namespace {

constexpr int kRepeats = 10;

QTemporaryDir* workFolder = nullptr;

// The benchmark input beside its contacts file, written once; empty when users.csv is absent.
const std::string& InputPath() {
  static const std::string path = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/users.csv", std::ios::binary);
    const std::string once((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (once.empty()) return std::string();
    const std::string target = workFolder->filePath(QStringLiteral("UserDb.bin")).toStdString();
    std::ofstream out(target, std::ios::binary);
    for (int i = 0; i < kRepeats; ++i) out << once;
    return target;
  }();
  return path;
}

using veltrano::bench::NullLog;
using veltrano::bench::NullProgress;

void BM_WindowTransform(benchmark::State& state) {
  if (InputPath().empty()) {
    state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
    return;
  }
  veltrano::TfrmUserDb window;
  window.show();
  // Until the window is exposed, repaints cost nothing; wait for it as a user would.
  const QDeadlineTimer deadline(10000);
  while (!window.windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  if (!window.windowHandle()->isExposed()) {
    state.SkipWithError("the window was not shown");
    return;
  }
  window.edtUserdbauswahl->setText(QString::fromStdString(InputPath()));
  for (auto _ : state) {
    // The same handler the button's click runs, with the progress bar and the log on screen.
    window.btnWeiterClick();
  }
  if (window.ProgressBar->Percent() != 100) state.SkipWithError("the run did not end full");
}
BENCHMARK(BM_WindowTransform)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandLine(benchmark::State& state) {
  if (InputPath().empty()) {
    state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = VELTRANO_CONVERT;
  std::string input = InputPath();
  char* argv[] = {program.data(), input.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("veltrano-convert did not start");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("veltrano-convert failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_CommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run alone, with sinks that do nothing: what neither front end can go below.
void BM_RunOnly(benchmark::State& state) {
  if (InputPath().empty()) {
    state.SkipWithError("no users.csv in VELTRANO_DATA_DIR");
    return;
  }
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  NullLog log;
  NullProgress progress;
  for (auto _ : state) veltrano::RunTransform(InputPath(), lists, log, progress);
}
BENCHMARK(BM_RunOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir work;
  workFolder = &work;
  // The window remembers the input's folder: keep that out of the user's own settings.
  qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("config")).toLocal8Bit());
  veltrano::VeltranoApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
