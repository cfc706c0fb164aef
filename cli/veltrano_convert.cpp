// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-convert: the conversion run of the window, from the command line.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/file_io.h"
#include "conversion/fill_plan.h"
#include "conversion/null_sinks.h"
#include "conversion/own_contacts.h"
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

// One line of the listing: the count right-aligned to width, the name (or instead), its code.
std::string ListedRow(std::uint64_t records, std::size_t width, const std::string& name,
                      const char* instead, const std::string& code) {
  std::string row = std::to_string(records);
  if (row.size() < width) row.insert(0, width - row.size(), ' ');
  row += "  " + (name.empty() ? std::string(instead) : name);
  if (!code.empty()) row += " (" + code + ")";
  return row + '\n';
}

void PrintCountries(const std::vector<veltrano::CountryGroup>& groups) {
  const std::size_t width = groups.empty() ? 1 : std::to_string(groups.front().records).size();
  for (const veltrano::CountryGroup& group : groups) {
    // The names are the database's bytes: a pipe gets them as they are, a console as --ascii
    // reads them.
    std::string rows = ListedRow(group.records, width, group.name, "(no country)", group.code);
    // A country whose records name no region has no regions to list.
    if (group.regions.size() > 1 || (group.regions.size() == 1 && !group.regions[0].name.empty())) {
      for (const veltrano::RegionGroup& region : group.regions)
        rows += "    " + ListedRow(region.records, width, region.name, "(no region)", region.code);
    }
    veltrano::WriteText(stdout, rows, veltrano::TextOrigin::kDatabase);
  }
}

// The places to fill: --limit, or the radio's with --fill; without either, the rows whole as
// --country has always kept them.
std::size_t Capacity(const veltrano::ConvertOptions& options) {
  if (options.run.selection.limit != 0) return options.run.selection.limit;
  return options.fill ? veltrano::kRadioContactCapacity : std::numeric_limits<std::size_t>::max();
}

// With --country or --fill, puts the plan of the fill into run's selection: a census of INPUT
// (as the ID prefixes keep it), the rows found in it, the plan over it. A row that INPUT does not
// hold takes nothing. Throws what the census throws.
void PlanTheFill(const veltrano::ConvertOptions& options, const std::string& input,
                 veltrano::ConversionLists& lists, veltrano::RunOptions& run) {
  if (options.rows.empty() && !options.fill && !run.own) return;
  veltrano::RunOptions counting;
  counting.layout = run.layout;
  counting.selection.idPrefixes = run.selection.idPrefixes;
  const veltrano::CountryCensus census = veltrano::TakeCountryCensus(input, lists, counting, true);
  veltrano::FillRequest request;
  for (const veltrano::RowItem& item : options.rows) {
    if (std::optional<veltrano::FillRow> row = veltrano::FindRow(census, item))
      request.rows.push_back(std::move(*row));
  }
  // Own contacts alone keep the rest of the database, in its order.
  request.fill = options.fill || options.rows.empty();
  request.own = run.own;
  request.dedupe = run.selection.dedupe;
  request.capacity = Capacity(options);
  const veltrano::FillPlan plan = veltrano::PlanFill(census, request);
  run.selection.keep = plan.keep;
  run.ownLimit = plan.own;
  run.selection.dedupe = false;
  run.selection.limit = 0;
}

// Prints the countries of the records that a run would write, most first. Returns the exit code.
int ListCountries(const veltrano::ConvertOptions& options, const std::string& input,
                  veltrano::ConversionLists& lists, veltrano::RunOptions run) {
  try {
    PlanTheFill(options, input, lists, run);
    PrintCountries(veltrano::TakeCountryCensus(input, lists, run, false).Groups());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    PrintLine(stderr, e.what());
    return kExitFailure;
  }
  return std::fflush(stdout) == 0 ? 0 : kExitFailure;
}

// Converts input, its log on standard output and its bar on a terminal. Returns the exit code.
int Convert(const veltrano::ConvertOptions& options, const std::string& input,
            veltrano::ConversionLists& lists, veltrano::RunOptions run) {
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
    PlanTheFill(options, input, lists, run);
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
  if (!options.ownFiles.empty()) {
    // Before anything is counted or written, so that a file that cannot be read stops the run.
    for (const std::string& file : options.ownFiles) {
      if (!veltrano::IsExistingFile(file)) {
        PrintLine(stderr, "Own contacts file not exists or blocked: " + file);
        return kExitFailure;
      }
    }
    try {
      options.run.own = std::make_shared<const veltrano::OwnContacts>(
          veltrano::ReadOwnContacts(options.ownFiles, *lists, options.run, Capacity(options)));
    } catch (const std::exception& e) {
      PrintLine(stderr, e.what());
      return kExitFailure;
    }
  }
  if (options.listCountries) return ListCountries(options, options.input, *lists, options.run);
  // Only a run that writes makes the folder it writes into.
  if (const std::optional<std::string> error = veltrano::MakeOutputFolder(options.run)) {
    PrintLine(stderr, *error);
    return kExitFailure;
  }
  return Convert(options, options.input, *lists, options.run);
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
