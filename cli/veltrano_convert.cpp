// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-convert: the conversion run of the window, from the command line.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "platform/file_system.h"
#include "platform/version_info.h"

#include "cli/console.h"
#include "cli/download_command.h"
#include "cli/options.h"

#ifdef _WIN32
#include "platform/windows_names.h"
#endif

namespace {

constexpr int kExitFailure = 1;

void Print(std::FILE* to, std::string_view text) { veltrano::WriteText(to, text); }

// A message on a line of its own.
void PrintLine(std::FILE* to, std::string_view text) { Print(to, std::string(text) + '\n'); }

// A text bar on standard error, redrawn only when its whole percentage changes.
class TerminalProgress : public veltrano::TransformProgress {
 public:
  ~TerminalProgress() override { EndLine(); }
  // Ends the bar's line, so that what is printed next starts on a line of its own.
  void EndLine() {
    if (!open_) return;
    std::fputc('\n', stderr);
    open_ = false;
  }
  void SetTotalParts(std::uint32_t total) override {
    total_ = total;
    done_ = 0;
    Draw();
  }
  void SetPartsComplete(std::uint32_t done) override {
    done_ = done < total_ ? done : total_;
    Draw();
  }
  std::uint32_t TotalParts() const override { return total_; }

 private:
  void Draw() {
    const int percent = total_ == 0 ? 0 : static_cast<int>(std::uint64_t{done_} * 100 / total_);
    if (percent == shown_) return;
    shown_ = percent;
    constexpr int kWidth = 40;
    std::string bar(kWidth, '.');
    bar.replace(0, static_cast<std::size_t>(percent * kWidth / 100),
                static_cast<std::size_t>(percent * kWidth / 100), '#');
    std::fprintf(stderr, "%s[%s] %3d%%", open_ ? "\r" : "", bar.c_str(), percent);
    std::fflush(stderr);
    open_ = true;
  }

  std::uint32_t total_ = 0;
  std::uint32_t done_ = 0;
  int shown_ = -1;
  bool open_ = false;
};

class StdoutLog : public veltrano::TransformLog {
 public:
  explicit StdoutLog(TerminalProgress* bar) : bar_(bar) {}
  void AddLine(std::string_view line) override {
    if (bar_ != nullptr) bar_->EndLine();
    PrintLine(stdout, line);
    std::fflush(stdout);
  }

 private:
  TerminalProgress* bar_;
};

#ifndef _WIN32
// Takes the run's temporary file away, then lets the signal end the process as it would have
// (SA_RESETHAND put its default action back; it is delivered once the handler returns), so that
// the shell sees a run ended by that signal.
extern "C" void EndOnSignal(int signal) {
  veltrano::RemoveTemporaryFilesOnSignal();
  ::raise(signal);
}

void EndCleanlyOnSignals() {
  constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kSignals) {
    // A signal ignored from the start (nohup, a background job) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}
#endif

void PrintCountries(const std::vector<veltrano::CountryGroup>& groups) {
  const std::size_t width = groups.empty() ? 1 : std::to_string(groups.front().records).size();
  for (const veltrano::CountryGroup& group : groups) {
    std::string count = std::to_string(group.records);
    if (count.size() < width) count.insert(0, width - count.size(), ' ');
    // The name is the database's bytes: a pipe gets them as they are, a console as --ascii reads
    // them.
    std::string row =
        count + "  " + (group.name.empty() ? std::string("(no country)") : group.name);
    if (!group.code.empty()) row += " (" + group.code + ")";
    veltrano::WriteText(stdout, row + '\n', veltrano::TextOrigin::kDatabase);
  }
}

// Prints the countries of the records that a run would write, most first. Returns the exit code.
int ListCountries(const std::string& input, veltrano::ConversionLists& lists,
                  const veltrano::RunOptions& run) {
  try {
    PrintCountries(veltrano::TakeCountryCensus(input, lists, run, false).Groups());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    PrintLine(stderr, e.what());
    return kExitFailure;
  }
  return std::fflush(stdout) == 0 ? 0 : kExitFailure;
}

// Converts input, its log on standard output and its bar on a terminal. Returns the exit code.
int Convert(const std::string& input, veltrano::ConversionLists& lists,
            const veltrano::RunOptions& run) {
  std::unique_ptr<veltrano::TransformProgress> progress;
  TerminalProgress* bar = nullptr;
  if (veltrano::StandardErrorIsTerminal()) {
    auto terminal = std::make_unique<TerminalProgress>();
    bar = terminal.get();
    progress = std::move(terminal);
  } else {
    progress = std::make_unique<veltrano::NullProgress>();
  }
  StdoutLog log(bar);
  std::uint64_t written = 0;
  try {
    written = veltrano::RunTransform(input, lists, log, *progress, run);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    progress.reset();  // ends the bar's line before the message
    PrintLine(stderr, e.what());
    return kExitFailure;
  }
  progress.reset();
  if (std::fflush(stdout) != 0) return kExitFailure;
  if (written > veltrano::kRadioContactCapacity) {
    PrintLine(stderr, veltrano::CapacityWarning(written));
  }
  return 0;
}

// Runs the program on its arguments (UTF-8). Returns the exit code.
int Run(const std::vector<std::string>& args) {
  veltrano::CommandLine line = veltrano::ParseCommandLine(args);
  switch (line.action) {
    case veltrano::CommandLine::Action::kShowHelp:
      Print(stdout, veltrano::HelpText());
      return line.exitCode;
    case veltrano::CommandLine::Action::kShowVersion:
      Print(stdout, veltrano::VersionText(veltrano::VersionInfo().String("ProductVersion")));
      return line.exitCode;
    case veltrano::CommandLine::Action::kWrongUsage:
      Print(stderr, veltrano::WrongUsageText(line.error));
      return line.exitCode;
    case veltrano::CommandLine::Action::kConvert:
      break;
  }
  veltrano::ConvertOptions& options = line.options;
  if (const std::optional<std::string> error = veltrano::CheckOptionsOnThisSystem(options)) {
    Print(stderr, veltrano::WrongUsageText(*error));
    return veltrano::kExitUsage;
  }

  if (options.download.wanted) {
    // The other options were checked first: a wrong value costs no download.
    if (const std::optional<int> failure = veltrano::RunDownload(options.download)) return *failure;
    if (!options.download.convert) return 0;
    options.input = std::string(veltrano::kDownloadTarget);
  }

  // The window's test: whatever else than a regular file stands there counts as missing.
  if (!veltrano::IsExistingFile(options.input)) {
    PrintLine(stderr, "File not exists or blocked");
    return kExitFailure;
  }

#ifndef _WIN32
  EndCleanlyOnSignals();
#endif
  auto lists = std::make_unique<veltrano::ConversionLists>();
  veltrano::FillRegionTable(*lists);
  if (options.listCountries) return ListCountries(options.input, *lists, options.run);
  // Only a run that writes makes the folder it writes into.
  if (const std::optional<std::string> error = veltrano::MakeOutputFolder(options.run)) {
    PrintLine(stderr, *error);
    return kExitFailure;
  }
  return Convert(options.input, *lists, options.run);
}

}  // namespace

#ifdef _WIN32
// Windows hands the arguments over as UTF-16.
int wmain(int argc, wchar_t** argv) { return Run(veltrano::Utf8Arguments(argc, argv)); }
#else
int main(int argc, char** argv) {
  return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif
