// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fetch/download.h"

// The window's fetch of today's database: the command line's fetch (fetch/download.h), run on a
// thread of its own so that the window stays alive, and worded for the user in the window's
// language when it fails.

namespace veltrano {

// How a fetch ended.
struct FetchOutcome {
  bool upToDate = false;
  std::uint64_t bytes = 0;
  double seconds = 0;
  // Set when no new copy came: the failure's kind and the fetch's own (English) reason.
  std::optional<DownloadFailure> failure;
  int status = 0;
  int systemCode = 0;
  std::string reason;
};

// One fetch at a time, on a thread of its own. Its progress is read by the window's thread
// whenever it likes; its end is told on the window's thread, through the event loop.
class DatabaseFetch : public QObject {
  Q_OBJECT

 public:
  explicit DatabaseFetch(QObject* parent = nullptr);
  // Cancels a fetch that still runs and waits for it (see Stop).
  ~DatabaseFetch() override;

  // Starts fetching as options say (their cancel flag is the fetch's own); done is called on this
  // object's thread once the fetch has ended, unless Stop came first. Not while Running().
  void Start(DownloadOptions options, std::function<void(const FetchOutcome&)> done);
  bool Running() const { return state_ != nullptr; }
  // Asks the running fetch to end; it ends through done, as cancelled, or as it ended already.
  void Cancel();
  // Cancels the running fetch and waits up to timeout for its end, without calling done: for the
  // window's close. A transfer that does not end in time is left to the end of the process.
  // Returns whether it ended.
  bool Stop(std::chrono::milliseconds timeout);

  // Bytes received so far and the announced whole, if there is one.
  std::uint64_t Received() const;
  std::optional<std::uint64_t> Total() const;

 private:
  struct State;
  void Finished();

  std::shared_ptr<State> state_;
  std::function<void(const FetchOutcome&)> done_;
};

// The documents folder of the user (XDG_DOCUMENTS_DIR of the user-dirs rules on Linux, else
// ~/Documents; the Documents known folder on Windows, wherever the user moved it) with the
// folder Veltrano in it, in the system's separators.
QString FetchFolder();

// The address the window fetches: the default one, or where VELTRANO_DATABASE_URL leads
// (for tests) when it is an https address or a plain http one on this machine's loopback. The
// environment, not the store, so that nothing kept sends the installed program elsewhere.
std::string FetchAddress();

// The words for the user, in the window's language, of a fetch that failed.
QString FetchFailureText(const FetchOutcome& outcome, const QString& folder);

}  // namespace veltrano
