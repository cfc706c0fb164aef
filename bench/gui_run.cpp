// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Transform against the command line's run on the same input of today's size
// (UserDb.bin ten times over, 339,630 lines): the window adds its progress bar's repaints and its
// log, and should cost little beyond the run itself.
//
// Runs on the offscreen platform unless told otherwise; under a real X server:
//   xvfb-run -a bin/gui_run -platform xcb
// bench/gui_run.sh runs both side by side, many rounds, and prints the medians and ratios.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "conversion/transform.h"
#include "null_sinks.h"
#include "ui/button_edit.h"
#include "ui/gradient_progress_bar.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

extern char** environ;

namespace {

constexpr int kRepeats = 10;
// The lines of the input, as the window's log counts them.
std::uint32_t inputLines = 0;

QTemporaryDir* workFolder = nullptr;

// The benchmark input beside its contacts file, written once; empty when UserDb.bin is absent.
const std::string& InputPath() {
  static const std::string path = [] {
    std::ifstream in(std::string(VELTRANO_DATA_DIR) + "/UserDb.bin", std::ios::binary);
    const std::string once((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (once.empty()) return std::string();
    const std::string target = workFolder->filePath(QStringLiteral("UserDb.bin")).toStdString();
    std::ofstream out(target, std::ios::binary);
    for (int i = 0; i < kRepeats; ++i) out << once;
    // The file ends in a line end: one line a line feed.
    inputLines = kRepeats * static_cast<std::uint32_t>(std::count(once.begin(), once.end(), '\n'));
    return target;
  }();
  return path;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.empty()      ? 0
         : values.size() % 2 ? values[half]
                             : (values[half - 1] + values[half]) / 2;
}

// Whether the input is there; skips the benchmark when not.
bool HaveInput(benchmark::State& state) {
  if (!InputPath().empty()) return true;
  state.SkipWithError("no UserDb.bin in VELTRANO_DATA_DIR");
  return false;
}

// Returns the main window shown and on the screen (until then, repaints cost nothing), as a
// user would see it; null, the benchmark skipped, without the input or when it does not get there.
std::unique_ptr<veltrano::TfrmUserDb> ShownWindow(benchmark::State& state) {
  if (!HaveInput(state)) return nullptr;
  auto window = std::make_unique<veltrano::TfrmUserDb>();
  window->show();
  const QDeadlineTimer deadline(10000);
  while (!window->windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  QCoreApplication::processEvents();
  if (window->windowHandle()->isExposed()) return window;
  state.SkipWithError("the window was not shown");
  return nullptr;
}

// One Transform in window, whose path field holds the input: the same handler the button's click
// runs, with the progress bar and the log on screen, then the repaints it left to the event loop,
// which show the log's new lines.
void TransformIn(veltrano::TfrmUserDb& window) {
  window.btnWeiterClick();
  QCoreApplication::processEvents();
}

void BM_WindowTransform(benchmark::State& state) {
  const auto window = ShownWindow(state);
  if (!window) return;
  window->edtUserdbauswahl->setText(QString::fromStdString(InputPath()));
  for (auto _ : state) TransformIn(*window);
  if (window->ProgressBar->Percent() != 100) state.SkipWithError("the run did not end full");
}
BENCHMARK(BM_WindowTransform)->Unit(benchmark::kMillisecond)->UseRealTime();

// veltrano-convert on the input, started as a process as a user would.
class CommandLine {
 public:
  CommandLine() : program_(VELTRANO_CONVERT), input_(InputPath()) {
    posix_spawn_file_actions_init(&actions_);
    // Standard output and the warning on standard error (more contacts than a radio takes) go
    // to /dev/null.
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  ~CommandLine() { posix_spawn_file_actions_destroy(&actions_); }
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // Runs it once; returns what went wrong, or nullptr.
  const char* Run() {
    char* argv[] = {program_.data(), input_.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program_.c_str(), &actions_, nullptr, argv, environ) != 0)
      return "veltrano-convert did not start";
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? nullptr : "veltrano-convert failed";
  }

 private:
  posix_spawn_file_actions_t actions_;
  std::string program_;
  std::string input_;
};

void BM_CommandLine(benchmark::State& state) {
  if (!HaveInput(state)) return;
  CommandLine commandLine;
  for (auto _ : state) {
    if (const char* error = commandLine.Run()) {
      state.SkipWithError(error);
      break;
    }
  }
}
BENCHMARK(BM_CommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's Transform and the command line one right after the other, in turn which goes
// first: the ratio of each pair, whose two runs met the same load on the machine, and their
// medians. The time is that of a pair.
void BM_WindowOverCommandLine(benchmark::State& state) {
  const auto window = ShownWindow(state);
  if (!window) return;
  window->edtUserdbauswahl->setText(QString::fromStdString(InputPath()));
  CommandLine commandLine;
  std::vector<double> windowMs, commandLineMs, ratios;
  const auto msOf = [](auto&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  const char* error = nullptr;
  for (auto _ : state) {
    const bool windowFirst = windowMs.size() % 2 == 0;
    double inWindow = windowFirst ? msOf([&] { TransformIn(*window); }) : 0;
    const double onCommandLine = msOf([&] { error = commandLine.Run(); });
    if (!windowFirst) inWindow = msOf([&] { TransformIn(*window); });
    if (error != nullptr) {
      state.SkipWithError(error);
      return;
    }
    windowMs.push_back(inWindow);
    commandLineMs.push_back(onCommandLine);
    ratios.push_back(inWindow / onCommandLine);
  }
  state.counters["window_ms"] = Median(windowMs);
  state.counters["command_line_ms"] = Median(commandLineMs);
  state.counters["ratio"] = Median(ratios);
}
// Enough pairs for a median.
BENCHMARK(BM_WindowOverCommandLine)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run alone in the window's lists, with sinks that do nothing: what neither front end can go
// below.
void BM_RunOnly(benchmark::State& state) {
  if (!HaveInput(state)) return;
  veltrano::TfrmUserDb window;
  veltrano::bench::NullLog log;
  veltrano::bench::NullProgress progress;
  for (auto _ : state) veltrano::RunTransform(InputPath(), *window.Lists(), log, progress);
}
BENCHMARK(BM_RunOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The progress bar's share of the window's run: the steps of a run of as many lines, on the
// window as shown, without the conversion.
void BM_ProgressSteps(benchmark::State& state) {
  const auto window = ShownWindow(state);
  if (!window) return;
  veltrano::GradientProgressBar& bar = *window->ProgressBar;
  for (auto _ : state) {
    bar.SetTotalParts(inputLines - 1);
    bar.SetPartsComplete(0);
    for (std::uint32_t line = 0; line < inputLines; line += 100) bar.SetPartsComplete(line);
    bar.SetPartsComplete(bar.TotalParts());
    // The next round starts from an empty bar, as the next run does.
    bar.SetTotalParts(0);
  }
}
BENCHMARK(BM_ProgressSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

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
