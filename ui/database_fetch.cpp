// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/database_fetch.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "conversion/file_io.h"
#include "platform/system_text.h"

namespace veltrano {

namespace {

// What the window's thread and the fetch's thread share. Held by both, so that a fetch left to
// the end of the process (Stop) still has it.
struct SharedProgress : DownloadProgress {
  void Update(std::uint64_t got, std::optional<std::uint64_t> whole) override {
    received = got;
    total = whole ? static_cast<std::int64_t>(*whole) : -1;
  }
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::int64_t> total{-1};
};

bool DiskFull(int code) {
#ifdef _WIN32
  // ERROR_HANDLE_DISK_FULL and ERROR_DISK_FULL.
  constexpr int kWindowsDiskFull[] = {39, 112};
  for (const int full : kWindowsDiskFull)
    if (code == full) return true;
  return false;
#else
  return code == ENOSPC || code == EDQUOT;
#endif
}

}  // namespace

struct DatabaseFetch::State {
  DownloadOptions options;
  std::atomic<bool> cancel{false};
  SharedProgress progress;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  bool abandoned = false;  // Stop came first: nothing is told
  DatabaseFetch* owner = nullptr;
  FetchOutcome outcome;
  std::thread thread;
};

DatabaseFetch::DatabaseFetch(QObject* parent) : QObject(parent) {}

DatabaseFetch::~DatabaseFetch() { Stop(std::chrono::milliseconds(1500)); }

void DatabaseFetch::Start(DownloadOptions options, std::function<void(const FetchOutcome&)> done) {
  auto state = std::make_shared<State>();
  state->options = std::move(options);
  state->options.cancel = &state->cancel;
  done_ = std::move(done);
  state_ = state;
  state->owner = this;
  state->thread = std::thread([state] {
    const auto start = std::chrono::steady_clock::now();
    FetchOutcome outcome;
    try {
#ifdef VELTRANO_WITH_FETCH
      const DownloadOutcome got = DownloadDatabase(state->options, &state->progress);
#else
      const DownloadOutcome got;
      throw EDownloadError("this build cannot download (built without libcurl)",
                           DownloadFailure::kOther);
#endif
      outcome.upToDate = got.upToDate;
      outcome.bytes = got.bytes;
    } catch (const EDownloadError& e) {
      outcome.failure = e.kind();
      outcome.status = e.status();
      outcome.systemCode = e.systemCode();
      outcome.reason = e.what();
    } catch (const std::exception& e) {
      outcome.failure = DownloadFailure::kOther;
      outcome.reason = e.what();
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Told on the window's thread, unless Stop gave the fetch up: the object may be gone then.
    // Under the lock, so that Stop either sees the end or keeps the post from happening.
    const std::lock_guard lock(state->mutex);
    state->outcome = std::move(outcome);
    state->done = true;
    state->ended.notify_all();
    if (!state->abandoned) {
      DatabaseFetch* const owner = state->owner;
      QMetaObject::invokeMethod(
          owner, [owner] { owner->Finished(); }, Qt::QueuedConnection);
    }
  });
}

void DatabaseFetch::Cancel() {
  if (state_) state_->cancel = true;
}

bool DatabaseFetch::Stop(std::chrono::milliseconds timeout) {
  if (!state_) return true;
  const std::shared_ptr<State> state = std::move(state_);
  done_ = nullptr;
  state->cancel = true;
  bool ended = false;
  {
    std::unique_lock lock(state->mutex);
    state->abandoned = true;
    ended = state->ended.wait_for(lock, timeout, [&state] { return state->done; });
  }
  if (ended) {
    state->thread.join();
  } else {
    state->thread.detach();
  }
  return ended;
}

void DatabaseFetch::Finished() {
  if (!state_) return;
  const std::shared_ptr<State> state = std::move(state_);
  state->thread.join();
  FetchOutcome outcome;
  {
    const std::lock_guard lock(state->mutex);
    outcome = state->outcome;
  }
  const auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(outcome);
}

std::uint64_t DatabaseFetch::Received() const {
  return state_ ? state_->progress.received.load() : 0;
}

std::optional<std::uint64_t> DatabaseFetch::Total() const {
  if (!state_) return std::nullopt;
  const std::int64_t total = state_->progress.total.load();
  if (total < 0) return std::nullopt;
  return static_cast<std::uint64_t>(total);
}

QString FetchFolder() {
  // Qt reads XDG_DOCUMENTS_DIR from user-dirs.dirs, as the user-dirs rules say, and falls back to
  // ~/Documents; on Windows it asks for the Documents known folder.
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath() + QStringLiteral("/Documents");
  return QDir::toNativeSeparators(documents + QStringLiteral("/Veltrano"));
}

std::string FetchAddress() {
  const QByteArray wanted = qgetenv("VELTRANO_DATABASE_URL");
  if (wanted.isEmpty()) return kDatabaseUrl;
  const QUrl url(QString::fromUtf8(wanted), QUrl::StrictMode);
  const QString host = url.host().toLower();
  const bool loopback = host == QStringLiteral("127.0.0.1") || host == QStringLiteral("::1") ||
                        host == QStringLiteral("localhost");
  if (url.isValid() && (url.scheme() == QStringLiteral("https") ||
                        (url.scheme() == QStringLiteral("http") && loopback))) {
    return wanted.toStdString();
  }
  return kDatabaseUrl;
}

QString FetchFailureText(const FetchOutcome& outcome, const QString& folder) {
  const QString reason = SystemText(outcome.reason);
  QString text;
  switch (outcome.failure.value_or(DownloadFailure::kOther)) {
    case DownloadFailure::kConnect:
      text = DatabaseFetch::tr(
          "The server of the database could not be reached. Check the internet connection and "
          "try again.");
      break;
    case DownloadFailure::kTls:
      text = DatabaseFetch::tr(
                 "The server's certificate was refused (%1). Check the computer's date and "
                 "time; a network that intercepts secure connections needs its administrator.")
                 .arg(reason);
      break;
    case DownloadFailure::kStatus:
      text =
          DatabaseFetch::tr("The server answered with an error (%1). Try again later.").arg(reason);
      break;
    case DownloadFailure::kTooLarge:
      text = DatabaseFetch::tr(
          "The server sent more than a user database can be (over 256 MiB), so the fetch was "
          "given up. Try again later.");
      break;
    case DownloadFailure::kStalled:
      text = DatabaseFetch::tr(
          "The server stopped sending, or sent too slowly. Check the internet connection and "
          "try again.");
      break;
    case DownloadFailure::kCutShort:
      text = DatabaseFetch::tr(
          "The transfer broke off before the database was complete. Check the internet "
          "connection and try again.");
      break;
    case DownloadFailure::kNotDatabase:
      text = DatabaseFetch::tr(
                 "The server sent something other than the user database (%1). Try again "
                 "later.")
                 .arg(reason);
      break;
    case DownloadFailure::kStore:
      text = DiskFull(outcome.systemCode)
                 ? DatabaseFetch::tr("The disk of %1 is full. Make room on it and try again.")
                       .arg(folder)
                 : DatabaseFetch::tr(
                       "The database cannot be saved in %1 (%2). Check that the folder can be "
                       "written.")
                       .arg(folder, SystemText(SystemErrorText(outcome.systemCode)));
      break;
    case DownloadFailure::kRedirects:
      text = DatabaseFetch::tr("The server sent the fetch on to where it is not followed (%1).")
                 .arg(reason);
      break;
    case DownloadFailure::kInterrupted:
      text = DatabaseFetch::tr("The fetch was cancelled.");
      break;
    case DownloadFailure::kOther:
      text = DatabaseFetch::tr("The database could not be fetched (%1).").arg(reason);
      break;
  }
  return text + u' ' + DatabaseFetch::tr("The earlier copy, if any, is unchanged.");
}

}  // namespace veltrano
