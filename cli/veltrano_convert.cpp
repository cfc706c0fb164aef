// veltrano-convert: the conversion run of the window, from the command line.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "platform/version_info.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "Usage: veltrano-convert INPUT\n"
    "Converts the DMR user database INPUT into the contacts file of TYT MD9600/MD2017 radios,\n"
    "written beside it as contacts_users_N.csv (N contacts). The run's log goes to standard\n"
    "output.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the program's version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when INPUT does not exist or the run fails, 2 on wrong usage.\n"
    "Ended by SIGINT, SIGTERM or SIGHUP, it leaves no temporary file and the earlier contacts\n"
    "file as it was, and ends by that signal (status 130, 143 or 129 in the shell).\n";

void Print(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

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

class NoProgress : public veltrano::TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override { total_ = total; }
  void SetPartsComplete(std::uint32_t) override {}
  std::uint32_t TotalParts() const override { return total_; }

 private:
  std::uint32_t total_ = 0;
};

class StdoutLog : public veltrano::TransformLog {
 public:
  explicit StdoutLog(TerminalProgress* bar) : bar_(bar) {}
  void AddLine(std::string_view line) override {
    if (bar_ != nullptr) bar_->EndLine();
    Print(stdout, line);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  TerminalProgress* bar_;
};

// The window's test: a regular file of that name, links followed; a folder, a device or nothing
// of that name is missing, a file held open is not.
bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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

int Usage() {
  Print(stderr, kUsage);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input;
  bool haveInput = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
      Print(stdout, kUsage);
      return 0;
    } else if (!optionsEnded && (arg == "-V" || arg == "--version")) {
      const veltrano::VersionInfo version;
      std::printf("veltrano-convert %s\n", version.String("ProductVersion").c_str());
      return 0;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      std::fprintf(stderr, "veltrano-convert: unknown option %s\n", argv[i]);
      return Usage();
    } else if (haveInput) {
      std::fprintf(stderr, "veltrano-convert: only one INPUT may be given\n");
      return Usage();
    } else {
      input = arg;
      haveInput = true;
    }
  }
  if (!haveInput) return Usage();

  if (!FileExists(input)) {
    std::fprintf(stderr, "File not exists or blocked\n");
    return kExitFailure;
  }

#ifndef _WIN32
  EndCleanlyOnSignals();
#endif
  auto lists = std::make_unique<veltrano::ConversionLists>();
  veltrano::FillRegionTable(*lists);
  std::unique_ptr<veltrano::TransformProgress> progress;
  TerminalProgress* bar = nullptr;
  if (::isatty(STDERR_FILENO)) {
    auto terminal = std::make_unique<TerminalProgress>();
    bar = terminal.get();
    progress = std::move(terminal);
  } else {
    progress = std::make_unique<NoProgress>();
  }
  StdoutLog log(bar);
  try {
    veltrano::RunTransform(input, *lists, log, *progress);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    progress.reset();  // ends the bar's line before the message
    std::fprintf(stderr, "%s\n", e.what());
    return kExitFailure;
  }
  progress.reset();
  if (std::fflush(stdout) != 0) return kExitFailure;
  return 0;
}
