// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/line_counter.h"

#include "conversion/fast_bytes.h"

namespace veltrano {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool LineCounter::Add(std::string_view bytes) {
  if (ended_) return false;
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) {
    bytes = bytes.substr(0, nul);
    ended_ = true;
  }
  bytes_ += bytes.size();
  // A CR at the end of the last piece and an LF at the start of this one are one line end.
  if (afterCr_ && !bytes.empty()) {
    afterCr_ = false;
    if (bytes.front() == '\n') bytes.remove_prefix(1);
  }
  if (!bytes.empty()) {
    ends_ += fast::CountLineEnds(bytes.data(), bytes.size());
    afterCr_ = bytes.back() == '\r';
    open_ = !IsLineEnd(bytes.back());
  }
  return !ended_;
}

}  // namespace veltrano
