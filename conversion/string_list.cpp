#include "conversion/string_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace veltrano {

namespace {

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

std::string FoldedAscii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
  return folded;
}

// Returns word with the lower-case ASCII letters of every byte in upper case: a byte is one when
// its high bit is clear and its low seven bits are at least 'a' and at most 'z' (adding 0x80 - 'a'
// or 0x80 - 'z' - 1 to them sets their 0x80 bit exactly then, and carries into no other byte), and
// clearing its 0x20 bit folds it.
template <class Word>
Word FoldedWord(Word word) {
  constexpr Word kOnes = static_cast<Word>(static_cast<Word>(~Word{0}) / 0xFF);
  constexpr Word kHigh = static_cast<Word>(kOnes * 0x80);
  const Word low7 = static_cast<Word>(word & static_cast<Word>(kOnes * 0x7F));
  const Word atLeastA = static_cast<Word>(low7 + static_cast<Word>(kOnes * (0x80 - 'a')));
  const Word pastZ = static_cast<Word>(low7 + static_cast<Word>(kOnes * (0x80 - 'z' - 1)));
  const Word lower = static_cast<Word>(atLeastA & ~pastZ & ~word & kHigh);
  return static_cast<Word>(word ^ (lower >> 2));
}

// Both of the same length; folded is folded already, so only text's letters need folding. A
// word at a time, the last word overlapping the one before rather than reading past the text:
// the run looks up two fields of every record.
bool EqualsFolded(std::string_view folded, std::string_view text) {
  const std::size_t n = text.size();
  const auto sameWord = [&](auto word, std::size_t at) {
    auto expected = word;
    std::memcpy(&word, text.data() + at, sizeof word);
    std::memcpy(&expected, folded.data() + at, sizeof expected);
    return FoldedWord(word) == expected;
  };
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8) {
      if (!sameWord(std::uint64_t{}, at)) return false;
    }
    return sameWord(std::uint64_t{}, n - 8);
  }
  if (n >= 4) return sameWord(std::uint32_t{}, 0) && sameWord(std::uint32_t{}, n - 4);
  for (std::size_t at = 0; at < n; ++at) {
    if (!sameWord(std::uint8_t{}, at)) return false;
  }
  return true;
}

}  // namespace

void StringList::Add(std::string text) {
  items_.push_back(std::move(text));
  IndexRow(items_.size() - 1);
}

void StringList::Put(std::size_t index, std::string text) {
  items_[index] = std::move(text);
  rowsByLength_.clear();
  firstBytes_.clear();
  for (std::size_t row = 0; row < items_.size(); ++row) IndexRow(row);
}

void StringList::Clear() {
  items_.clear();
  rowsByLength_.clear();
  firstBytes_.clear();
}

void StringList::IndexRow(std::size_t index) {
  const std::size_t length = items_[index].size();
  if (rowsByLength_.size() <= length) {
    rowsByLength_.resize(length + 1);
    firstBytes_.resize(length + 1);
  }
  firstBytes_[length] |= FirstByteBit(items_[index]);
  rowsByLength_[length].push_back(IndexEntry{FoldedAscii(items_[index]), index});
}

std::size_t StringList::FindRow(std::string_view text) const {
  if (text.empty()) return rowsByLength_[0].empty() ? kNotFound : rowsByLength_[0].front().row;
  // The first byte alone tells most entries of the same length apart.
  const char first = static_cast<char>(FoldAscii(static_cast<unsigned char>(text[0])));
  // In list order, so that the first matching entry wins.
  for (const IndexEntry& entry : rowsByLength_[text.size()]) {
    if (entry.folded[0] == first && EqualsFolded(entry.folded, text)) return entry.row;
  }
  return kNotFound;
}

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

void ContactList::Add(std::string_view line) {
  AddComposed(line.size(), [line](char* to) {
    if (!line.empty()) std::memcpy(to, line.data(), line.size());
  });
}

void ContactList::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // Not zeroed: the system hands out untouched pages only as they are written.
  auto larger = std::make_unique_for_overwrite<char[]>(bytes);
  if (size_ != 0) std::memcpy(larger.get(), data_.get(), size_);
  data_ = std::move(larger);
  capacity_ = bytes;
}

void ContactList::Grow(std::size_t more) {
  Reserve(std::max(size_ + more, capacity_ + capacity_ / 2 + 256));
}

}  // namespace veltrano
