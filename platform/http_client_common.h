// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "platform/http_client.h"
#include "text/ascii_case.h"

// What both clients of http_client.h do alike: the pace a transfer must keep, the redirects they
// follow and the form in which they tell an origin.

namespace veltrano::http_detail {

// Follows the bytes a transfer has brought and tells when the last window brought fewer than
// kSlowestBytesPerSecond a second. The window starts with the first byte of the body, so that a
// transfer that brings nothing at all is told as a stall, not as slow.
class TransferPace {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TransferPace(std::chrono::seconds window)
      : window_(window),
        step_(std::max<Clock::duration>(std::chrono::milliseconds(250),
                                        Clock::duration(window) / 64)) {}

  // Takes received, the bytes of the body so far, at now (never earlier than the last call);
  // returns whether the last window brought fewer than the window's seconds times
  // kSlowestBytesPerSecond.
  bool TooSlow(Clock::time_point now, std::uint64_t received) {
    if (samples_.empty()) {
      if (received == 0) return false;
      samples_.emplace_back(now, received);
      return false;
    }
    if (now - samples_.back().first >= step_) samples_.emplace_back(now, received);
    // The oldest sample kept is the newest one that is a whole window old.
    while (samples_.size() >= 2 && now - samples_[1].first >= window_) samples_.pop_front();
    const auto& [since, then] = samples_.front();
    if (now - since < window_) return false;
    const auto seconds = static_cast<std::uint64_t>(window_.count());
    return received - then < seconds * kSlowestBytesPerSecond;
  }

 private:
  std::chrono::seconds window_;
  Clock::duration step_;  // samples at most this often: a day's window keeps a few hundred
  std::deque<std::pair<Clock::time_point, std::uint64_t>> samples_;
};

// A response's header beyond this is refused: what a server sends before its body is a few
// hundred bytes, and the client would keep all of it.
inline constexpr std::size_t kMostHeaderBytes = 100 * 1024;

// The statuses whose Location is followed.
inline bool IsRedirectStatus(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether a redirect from an address of scheme from to one of scheme to (both lower case) is
// followed: only to http or https, and never from a secure address to a plain one, where anybody
// on the way could answer.
inline bool RedirectAllowed(std::string_view from, std::string_view to) {
  return to == "https" || (to == "http" && from == "http");
}

// The origin as HttpResponse::origin tells it.
inline std::string Origin(std::string_view scheme, std::string_view host, unsigned port) {
  return ascii::LowerCased(scheme) + "://" + ascii::LowerCased(host) + ":" + std::to_string(port);
}

}  // namespace veltrano::http_detail
