#include "conversion/record_split.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace veltrano {

namespace {

bool IsBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x01 && byte <= 0x20;
}

// The bytes that end an unquoted field: the blanks and ",".
constexpr std::array<bool, 256> kEndsField = [] {
  std::array<bool, 256> ends{};
  for (int byte = 0x01; byte <= 0x20; ++byte) ends[static_cast<std::size_t>(byte)] = true;
  ends[static_cast<std::size_t>(',')] = true;
  return ends;
}();

bool EndsField(char c) { return kEndsField[static_cast<unsigned char>(c)]; }

// Returns the position of the first byte from p on that ends an unquoted field, or n. Eight
// bytes at a time where the byte order allows: a flag for "below 0x21" and one for "equals ','"
// are exact for the lowest flagged byte (a borrow only runs upward), which is all we need.
std::size_t FieldEnd(const char* s, std::size_t p, std::size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    while (p + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, s + p, sizeof word);
      const std::uint64_t low = (word - kOnes * 0x21) & ~word & kHigh;
      const std::uint64_t commas = word ^ (kOnes * ',');
      const std::uint64_t comma = (commas - kOnes) & ~commas & kHigh;
      const std::uint64_t hits = low | comma;
      if (hits == 0) {
        p += 8;
        continue;
      }
      p += static_cast<std::size_t>(std::countr_zero(hits) / 8);
      if (EndsField(s[p])) return p;
      ++p;  // a NUL: below 0x21 but no blank
    }
  }
  while (p < n && !EndsField(s[p])) ++p;
  return p;
}

void ReplaceByte(char* text, std::size_t size, char from, char to) {
  // Without a branch, so that the compiler turns it into vector code.
  for (std::size_t i = 0; i < size; ++i) text[i] = text[i] == from ? to : text[i];
}

}  // namespace

std::string ProtectSpaces(std::string_view text) {
  std::string out(text);
  ProtectSpacesInPlace(out);
  return out;
}

void ProtectSpacesInPlace(std::string& text) {
  ReplaceByte(text.data(), text.size(), ' ', kProtectedSpace);
}

std::string RestoreSpaces(std::string_view text) {
  std::string out(text);
  RestoreSpacesInPlace(out.data(), out.size());
  return out;
}

void RestoreSpacesInPlace(char* text, std::size_t size) {
  // Contact lines restore a few dozen bytes at a time, too few for vector code to pay off;
  // eight at a time: a byte of w ^ 0xA0.. is zero exactly where w holds 0xA0, and flipping
  // that byte's 0x80 bit turns it into 0x20.
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  constexpr std::uint64_t kA0 = 0xA0A0A0A0A0A0A0A0u;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    const std::uint64_t t = word ^ kA0;
    const std::uint64_t isA0 = ~(((t & kLow7) + kLow7) | t | kLow7);
    word ^= isA0;
    std::memcpy(text + i, &word, sizeof word);
  }
  for (; i < size; ++i) {
    if (text[i] == kProtectedSpace) text[i] = ' ';
  }
}

void SplitRecord(std::string_view text, FieldList& fields) {
  fields.own_.assign(text);
  fields.Split(fields.own_, std::numeric_limits<std::size_t>::max());
}

void SplitRecordInPlace(std::string_view text, FieldList& fields, std::size_t maxFields) {
  fields.Split(text, maxFields);
}

void FieldList::Split(std::string_view text, std::size_t maxFields) {
  fields_.clear();
  collapsed_.clear();
  const char* const s = text.data();
  const std::size_t n = text.size();
  std::size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < n && IsBlank(s[p])) ++p;
  };

  skipBlanks();
  while (p < n && fields_.size() < maxFields) {
    if (s[p] == '"') {
      // The closing quote is the first quote not followed by another; each pair on the way is
      // a doubled quote.
      const std::size_t start = p + 1;
      std::size_t read = start;
      bool doubled = false;
      while (read < n) {
        const void* quote = std::memchr(s + read, '"', n - read);
        if (quote == nullptr) {
          read = n;
          break;
        }
        read = static_cast<std::size_t>(static_cast<const char*>(quote) - s);
        if (read + 1 < n && s[read + 1] == '"') {
          doubled = true;
          read += 2;
          continue;
        }
        ++read;  // past the closing quote
        break;
      }
      // The raw content runs up to and including the closing quote (or to the end); once the
      // doubled quotes are collapsed its last byte is dropped, which for a closed field is that
      // quote.
      const std::size_t raw = read - start;
      if (raw <= 1) {
        fields_.emplace_back();
      } else if (!doubled) {
        fields_.emplace_back(s + start, raw - 1);
      } else {
        // Every collapsed field of the line fits into the line's length, so reserving it keeps
        // the views into the buffer valid.
        if (collapsed_.capacity() < n) collapsed_.reserve(n);
        const std::size_t from = collapsed_.size();
        for (std::size_t i = start; i < read; ++i) {
          collapsed_ += s[i];
          if (s[i] == '"' && i + 1 < read && s[i + 1] == '"') ++i;
        }
        fields_.emplace_back(collapsed_.data() + from, collapsed_.size() - from - 1);
      }
      p = read;
    } else {
      const std::size_t start = p;
      p = FieldEnd(s, p, n);
      fields_.emplace_back(s + start, p - start);
    }
    skipBlanks();
    if (p < n && s[p] == ',') {
      if (p + 1 == n && fields_.size() < maxFields) fields_.emplace_back();
      ++p;
      skipBlanks();
    }
  }
}

}  // namespace veltrano
