// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/errors.h"

// One HTTP(S) GET through the system's own client library, one implementation per platform
// (http_client_curl.cpp on POSIX, http_client_winhttp.cpp on Windows). Certificates are always
// checked against the system's store of trusted authorities.

namespace veltrano {

struct HttpRequest {
  std::string url;
  // Extra request headers, "Name: value" each (the validators of a conditional request), sent
  // only to headersFor: redirects are followed one at a time, and a hop to another origin goes
  // without them.
  std::vector<std::string> headers;
  std::string headersFor;  // an origin as HttpResponse::origin tells it; empty: no hop
  int connectTimeoutSeconds = 30;
  // The transfer is given up when no byte arrives for this long, or fewer than
  // kSlowestBytesPerSecond a second over this long.
  int stallTimeoutSeconds = 30;
  int maxRedirects = 5;
  // When set, the file (PEM) of the authorities trusted in place of the system's store, neither
  // its bundle nor its folder consulted besides; a regular file, opened without waiting. Only
  // the POSIX client takes one.
  std::string caFile;
  // Set from elsewhere (an interrupt) to give the transfer up; looked at while the transfer
  // waits and between its pieces.
  const std::atomic<bool>* cancel = nullptr;
};

// A transfer that brings less than this over the stall time-out is given up as stalled.
inline constexpr std::uint64_t kSlowestBytesPerSecond = 1024;

// The head of the final response, after any redirects.
struct HttpResponse {
  int status = 0;
  std::optional<std::uint64_t> contentLength;  // as announced, if it was
  // Whether a body cut off by a broken connection would look whole: one that only the
  // connection's close ends (HTTP/1 without a length and without chunks), or one whose missing
  // last chunk the client does not tell.
  bool cutLooksWhole = false;
  std::string contentType;
  std::string etag;
  std::string lastModified;
  // Where the response came from: "scheme://host:port", lower case, the port always told.
  std::string origin;
};

// Why a transfer failed.
enum class HttpFailure {
  kConnect,          // the host was not found or would not connect
  kConnectTimeout,   // no connection within the connect time-out
  kStalled,          // no byte for the stall time-out
  kTooSlow,          // fewer than kSlowestBytesPerSecond a second over the stall time-out
  kTls,              // the secure connection failed: a certificate refused, a handshake failed
  kRedirects,        // more redirects than allowed
  kRefusedRedirect,  // a redirect to another scheme than http(s), or from https to http; what()
                     // is "from <scheme> to <scheme>"
  kHeaderTooLarge,   // the response's header is larger than the client takes
  kCutShort,         // the connection ended before the announced length
  kCancelled,        // the request's cancel flag was set
  kOther,
};

// A transfer that failed; what() is the client library's own description.
class EHttpError : public Exception {
 public:
  EHttpError(HttpFailure failure, const std::string& message)
      : Exception(message), failure_(failure) {}
  HttpFailure failure() const { return failure_; }

 private:
  HttpFailure failure_;
};

// Takes the response as it arrives. Either function may throw to give the transfer up; the
// exception then leaves HttpGet as it was thrown.
class HttpReceiver {
 public:
  virtual ~HttpReceiver() = default;
  // Called once, before the first byte of the body (or after the transfer when it has none).
  virtual void Start(const HttpResponse& response) = 0;
  virtual void Receive(std::string_view bytes) = 0;
};

// Performs the GET of request.url, following redirects up to request.maxRedirects (only to http
// or https, never from https to http), and hands the final response, whatever its status, to
// receiver. Throws EHttpError when the transfer fails, and what the receiver throws.
void HttpGet(const HttpRequest& request, HttpReceiver& receiver);

}  // namespace veltrano
