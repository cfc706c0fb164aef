// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "errors/errors.h"

// Fetching the public user database into a local file that is replaced only by a whole copy:
// veltrano-convert --download and the window's fetch are the same fetch.

#ifndef VELTRANO_DATABASE_URL
#define VELTRANO_DATABASE_URL "https://radioid.net/static/user.csv"
#endif

namespace veltrano {

// The address fetched when the user names none.
inline constexpr const char* kDatabaseUrl = VELTRANO_DATABASE_URL;

struct DownloadOptions {
  std::string url;
  std::string target = "user.csv";
  int connectTimeoutSeconds = 30;
  int stallTimeoutSeconds = 30;
  std::string caFile;                // empty: the system's certificate store
  std::uint64_t maxMebibytes = 256;  // a larger copy is refused
  const std::atomic<bool>* cancel = nullptr;
};

// Follows the transfer: bytes received so far and the announced whole, if there is one.
class DownloadProgress {
 public:
  virtual ~DownloadProgress() = default;
  virtual void Update(std::uint64_t received, std::optional<std::uint64_t> total) = 0;
};

struct DownloadOutcome {
  bool upToDate = false;    // the server confirmed the copy at target; nothing was fetched
  std::uint64_t bytes = 0;  // the size of the new copy
  // The cancel flag was set once the new copy was in place: nothing should follow.
  bool interrupted = false;
};

// Why a download gave no new whole copy, for a front end that words it in its own language.
enum class DownloadFailure {
  kConnect,      // the host was not found or would not connect, also within the time-out
  kTls,          // the secure connection failed: a certificate refused, a handshake failed
  kStatus,       // the server answered with a status other than 200 (status())
  kTooLarge,     // the copy is larger than the bound
  kStalled,      // no data, or too little, for the stall time-out
  kCutShort,     // the transfer broke off before the copy was whole
  kNotDatabase,  // an HTML page, an empty file or another kind of file
  kStore,        // the copy could not be written (systemCode())
  kRedirects,    // too many redirects, or one that is refused
  kInterrupted,  // the cancel flag was set
  kOther,
};

// A download that did not give a new whole copy; what() tells why ("HTTP status 404 (Not
// Found)", "time-out: no data for 30 s", "not a user database: got an HTML page", ...).
class EDownloadError : public Exception {
 public:
  EDownloadError(const std::string& message, DownloadFailure kind, int status = 0,
                 int systemCode = 0)
      : Exception(message), kind_(kind), status_(status), systemCode_(systemCode) {}
  bool interrupted() const { return kind_ == DownloadFailure::kInterrupted; }
  DownloadFailure kind() const { return kind_; }
  // The server's status, for kStatus.
  int status() const { return status_; }
  // The system's error code (errno on POSIX, GetLastError on Windows), for kStore.
  int systemCode() const { return systemCode_; }

 private:
  DownloadFailure kind_;
  int status_;
  int systemCode_;
};

// Fetches options.url into options.target. The copy goes to a temporary file beside the target
// and takes its place only when it is whole (the announced length arrived; without one, its last
// byte ends a line), at most options.maxMebibytes, and its first line is the database's. The
// validators of the fetch (ETag, Last-Modified) are kept in target + ".meta" with the address
// (without its credentials) and the origin that gave them, and sent with the next fetch of the
// same address to that origin alone, so that an unchanged database is not fetched again; a record
// file that is write-protected or no regular file is neither read nor touched, and one larger
// than 4 KiB is not read. The cancel flag is looked at during the transfer and at every step
// after it. Throws EDownloadError when no new whole copy came, also when it cannot be stored or
// the cancel flag was set before it was in place (the earlier target then stays as it was).
DownloadOutcome DownloadDatabase(const DownloadOptions& options, DownloadProgress* progress);

}  // namespace veltrano
