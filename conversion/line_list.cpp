#include "conversion/line_list.h"

#include <cstring>

namespace veltrano {

namespace {

// Returns the first CR or LF in [from, end), or end. nextCr caches where the next CR lies (or
// end), so that a file of LF lines is searched for a CR only once: two memchr scans are many
// times faster than a scan for either byte.
const char* FindLineEnd(const char* from, const char* end, const char*& nextCr) {
  if (nextCr == nullptr || nextCr < from) {
    const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    nextCr = cr != nullptr ? static_cast<const char*>(cr) : end;
  }
  const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(nextCr - from));
  return lf != nullptr ? static_cast<const char*>(lf) : nextCr;
}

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
  lineEnd_ = pos_ == end_ ? end_ : veltrano::FindLineEnd(pos_, end_, nextCr_);
}

LineList::Iterator& LineList::Iterator::operator++() {
  pos_ = AfterLineEnd(lineEnd_, end_);
  FindLineEnd();
  return *this;
}

std::size_t CountLineEnds(const char* text, std::size_t n) {
  if (n == 0) return 0;
  // An LF always ends a line (alone or closing a CR LF), a CR only when no LF follows it.
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const auto endsLine = [t](std::size_t i) {
    return static_cast<unsigned char>((t[i] == '\n') | ((t[i] == '\r') & (t[i + 1] != '\n')));
  };
  // Counted in blocks of a fixed length into a byte-wide counter, so that the compiler turns the
  // inner loop into vector code with byte lanes; a block never holds more than 255 line ends.
  constexpr std::size_t kBlock = 240;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + kBlock < n; i += kBlock) {
    unsigned char inBlock = 0;
    for (std::size_t k = 0; k < kBlock; ++k)
      inBlock = static_cast<unsigned char>(inBlock + endsLine(i + k));
    count += inBlock;
  }
  for (; i + 1 < n; ++i) count += endsLine(i);
  return count + (t[n - 1] == '\n' || t[n - 1] == '\r');
}

std::size_t LineList::Count() const {
  if (text_.empty()) return 0;
  const char last = text_.back();
  return CountLineEnds(text_.data(), text_.size()) + (last != '\r' && last != '\n');
}

LineList::Iterator LineList::begin() const {
  return Iterator(text_.data(), text_.data() + text_.size());
}

LineList::Iterator LineList::end() const {
  const char* const stop = text_.data() + text_.size();
  return Iterator(stop, stop);
}

}  // namespace veltrano
