// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/line_list.h"

#include "conversion/fast_bytes.h"

namespace veltrano {

namespace {

// Returns the first byte after the line end at lineEnd (which is end or a CR or LF).
const char* AfterLineEnd(const char* lineEnd, const char* end) {
  if (lineEnd == end) return end;
  // CR LF is one line end; LF CR is two, so only a CR may take the byte after it.
  if (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n') return lineEnd + 2;
  return lineEnd + 1;
}

}  // namespace

LineList::Iterator::Iterator(const char* pos, const char* end) : pos_(pos), end_(end) {
  FindLineEnd();
}

void LineList::Iterator::FindLineEnd() {
  lineEnd_ = pos_ == end_ ? end_ : fast::FindLineEnd(pos_, end_, nextCr_);
}

LineList::Iterator& LineList::Iterator::operator++() {
  pos_ = AfterLineEnd(lineEnd_, end_);
  FindLineEnd();
  return *this;
}

std::size_t LineList::Count() const {
  if (text_.empty()) return 0;
  const char last = text_.back();
  return fast::CountLineEnds(text_.data(), text_.size()) + (last != '\r' && last != '\n');
}

LineList::Iterator LineList::begin() const {
  return Iterator(text_.data(), text_.data() + text_.size());
}

LineList::Iterator LineList::end() const {
  const char* const stop = text_.data() + text_.size();
  return Iterator(stop, stop);
}

}  // namespace veltrano
