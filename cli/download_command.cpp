// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/download_command.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

#ifdef VELTRANO_WITH_DOWNLOAD
#include "cli/console.h"
#include "fetch/download.h"
#include "fetch/download_checks.h"
#include "platform/file_system.h"
#endif

namespace veltrano {

namespace {

constexpr int kExitFailure = 1;

#ifdef VELTRANO_WITH_DOWNLOAD

// The download's bar on standard error: bytes, rate and time left, redrawn a few times a second.
class DownloadBar : public DownloadProgress {
 public:
  DownloadBar() : start_(Clock::now()) {}
  ~DownloadBar() override { EndLine(); }
  void EndLine() {
    if (!open_) return;
    if (shown_ != received_) Draw();  // the last figures, not those of a fifth of a second ago
    std::fputc('\n', stderr);
    open_ = false;
  }
  void Update(std::uint64_t received, std::optional<std::uint64_t> total) override {
    received_ = received;
    total_ = total;
    const Clock::time_point now = Clock::now();
    if (open_ && now - drawn_ < std::chrono::milliseconds(200) && received != total.value_or(0))
      return;
    drawn_ = now;
    Draw();
    open_ = true;
  }

 private:
  using Clock = std::chrono::steady_clock;

  static std::string Megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
  }

  void Draw() {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = seconds > 0.1 ? static_cast<double>(received_) / seconds : 0.0;
    std::string line;
    if (total_ && *total_ > 0) {
      constexpr std::uint64_t kWidth = 30;
      const std::uint64_t done = std::min(received_, *total_);
      const auto filled = static_cast<std::size_t>(done * kWidth / *total_);
      line.assign(1, '[');
      line.append(filled, '#').append(kWidth - filled, '.').append("] ");
      char percent[8];
      std::snprintf(percent, sizeof percent, "%3u%%  ",
                    static_cast<unsigned>(done * 100 / *total_));
      line.append(percent).append(Megabytes(done));
      line.append(" of ").append(Megabytes(*total_));
    } else {
      line = Megabytes(received_);
    }
    if (rate > 0) {
      line += "  " + Megabytes(static_cast<std::uint64_t>(rate)) + "/s";
      if (total_ && *total_ > received_) {
        const auto left =
            static_cast<std::uint64_t>(static_cast<double>(*total_ - received_) / rate);
        char text[32];
        std::snprintf(text, sizeof text, "  %u:%02u left", static_cast<unsigned>(left / 60),
                      static_cast<unsigned>(left % 60));
        line += text;
      }
    }
    shown_ = received_;
    // Blanks over what a longer line before may have left.
    std::fprintf(stderr, "\r%-72s", line.c_str());
    std::fflush(stderr);
  }

  Clock::time_point start_;
  Clock::time_point drawn_{};
  std::uint64_t received_ = 0;
  std::uint64_t shown_ = 0;
  std::optional<std::uint64_t> total_;
  bool open_ = false;
};

std::atomic<bool> interrupted{false};
volatile std::sig_atomic_t interruptSignal = 0;

extern "C" void OnInterrupt(int signal) {
  interruptSignal = signal;
  interrupted = true;
}

// While the transfer runs, an interrupt only asks it to stop, so that it ends through the same
// clean-up as a failure; a signal ignored from the start (nohup, a background job) stays ignored.
class InterruptsStopTheTransfer {
 public:
  InterruptsStopTheTransfer() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      earlier_[i] = std::signal(kSignals[i], OnInterrupt);
      if (earlier_[i] == SIG_IGN) std::signal(kSignals[i], SIG_IGN);
    }
  }
  ~InterruptsStopTheTransfer() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (earlier_[i] != SIG_ERR) std::signal(kSignals[i], earlier_[i]);
    }
  }
  InterruptsStopTheTransfer(const InterruptsStopTheTransfer&) = delete;
  InterruptsStopTheTransfer& operator=(const InterruptsStopTheTransfer&) = delete;

 private:
#ifdef SIGHUP
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
#else
  static constexpr int kSignals[] = {SIGINT, SIGTERM};
#endif
  using Handler = void (*)(int);
  Handler earlier_[std::size(kSignals)] = {};
};

// After the message, the process ends by the signal that interrupted it, as the shell expects of
// an interrupted program.
[[noreturn]] void EndBySignal(int signal) {
  std::fflush(nullptr);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);  // where the signal's default is no end (not on a POSIX system)
}

#endif

}  // namespace

std::optional<int> RunDownload(const DownloadCommand& wanted) {
#ifdef VELTRANO_WITH_DOWNLOAD
  DownloadOptions options;
  options.url = wanted.url;
  options.target = std::string(kDownloadTarget);
  options.connectTimeoutSeconds = wanted.connectTimeout;
  options.stallTimeoutSeconds = wanted.stallTimeout;
  options.caFile = wanted.caFile;
  options.maxMebibytes = static_cast<std::uint64_t>(wanted.maxSizeMebibytes);
  options.cancel = &interrupted;
  const bool hadCopy = IsExistingFile(options.target);

  // An interrupt gives the transfer up cleanly: the temporary file goes, user.csv stays.
  std::optional<InterruptsStopTheTransfer> interrupts(std::in_place);
  std::unique_ptr<DownloadBar> bar;
  if (StandardErrorIsTerminal()) bar = std::make_unique<DownloadBar>();
  std::optional<int> failure;
  int interruptedBy = 0;
  std::string message;
  DownloadOutcome outcome;
  try {
    outcome = DownloadDatabase(options, bar.get());
  } catch (const EDownloadError& e) {
    message = "veltrano-convert: download failed: " + std::string(e.what()) +
              (hadCopy ? "; user.csv was not changed" : "; no user.csv was written");
    failure = kExitFailure;
    interruptedBy = e.interrupted() ? interruptSignal : 0;
  } catch (const std::exception& e) {
    message = e.what();
    failure = kExitFailure;
  }
  bar.reset();
  interrupts.reset();
  if (failure) {
    std::fflush(stdout);
    WriteText(stderr, message + '\n');
    if (interruptedBy != 0) EndBySignal(interruptedBy);
    return failure;
  }
  if (outcome.upToDate) {
    WriteText(stdout, "user.csv is up to date\n");
  } else {
    WriteText(stdout, "Downloaded user.csv: " + std::to_string(outcome.bytes) + " bytes from " +
                          WithoutCredentials(options.url) + '\n');
  }
  std::fflush(stdout);
  if (outcome.interrupted) {
    std::fprintf(stderr, "veltrano-convert: interrupted; user.csv is the new copy\n");
    EndBySignal(interruptSignal != 0 ? interruptSignal : SIGINT);
  }
  return std::nullopt;
#else
  (void)wanted;
  std::fprintf(stderr, "veltrano-convert: this build cannot download (built without libcurl)\n");
  return kExitFailure;
#endif
}

}  // namespace veltrano
