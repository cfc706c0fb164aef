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

}  // namespace veltrano
