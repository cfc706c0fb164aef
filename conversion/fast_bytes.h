// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The byte loops of the conversion's hot path that go faster than a byte at a time. Each fast
// version stands beside the plain version it must equal for every input; conversion_test holds
// the two against each other for every byte value at every offset and for long runs of the bytes
// each one looks for. A fast version stays only while the benchmark shows its gain on its own
// (bench/README.md): where it does not, the engine calls the plain one.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/ascii_case.h"

namespace veltrano {

// The byte that stands for a space while a line is split.
inline constexpr char kProtectedSpace = '\xA0';

// Whether c is a blank of a line being split: 0x01 to 0x20.
inline bool IsFieldBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x01 && byte <= 0x20;
}

// Whether c ends an unquoted field: a blank or ",".
inline bool EndsField(char c) { return IsFieldBlank(c) || c == ','; }

namespace plain {

// Returns the number of line ends in the n bytes at text: an LF, or a CR that no LF follows;
// a CR as the last byte counts as one whatever follows it.
inline std::size_t CountLineEnds(const char* text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == n || text[i + 1] != '\n'));
  }
  return count;
}

// Returns the position of the first byte at or after p (p <= n) of the n bytes at s that ends an
// unquoted field, or n.
inline std::size_t FieldEnd(const char* s, std::size_t p, std::size_t n) {
  while (p < n && !EndsField(s[p])) ++p;
  return p;
}

// Copies field to to and returns the end of the copy.
inline char* Copy(char* to, std::string_view field) {
  if (!field.empty()) std::memcpy(to, field.data(), field.size());
  return to + field.size();
}

// Copies field to to, every 0xA0 turned into a space, and returns the end of the copy.
inline char* CopyRestored(char* to, std::string_view field) {
  for (const char c : field) *to++ = c == kProtectedSpace ? ' ' : c;
  return to;
}

// Returns the first CR or LF at or after from, or end.
inline const char* FindLineEnd(const char* from, const char* end) {
  while (from != end && *from != '\r' && *from != '\n') ++from;
  return from;
}

// Whether text equals folded (of the same length, its letters folded already) when the ASCII
// letters of text are folded.
inline bool EqualsFolded(std::string_view folded, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ascii::ToUpper(text[i]) != folded[i]) return false;
  }
  return true;
}

}  // namespace plain

namespace fast {

// plain::CountLineEnds, counted in blocks of a fixed length into a byte-wide counter, so that the
// compiler turns the inner loop into vector code with byte lanes: a block must never hold more
// than 255 line ends.
inline std::size_t CountLineEnds(const char* text, std::size_t n) {
  if (n == 0) return 0;
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  // An LF always ends a line (alone or closing a CR LF), a CR only when no LF follows it.
  const auto endsLine = [t](std::size_t i) {
    return static_cast<unsigned char>((t[i] == '\n') | ((t[i] == '\r') & (t[i + 1] != '\n')));
  };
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

#if defined(__SSE2__)
namespace detail {
// The bytes of the 16 at s that end an unquoted field, as bits: a byte is a blank when byte - 1,
// taken unsigned, is at most 0x1F (a NUL wraps to 0xFF and is none).
inline unsigned FieldEndBits(const char* s) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i less1 = _mm_sub_epi8(bytes, _mm_set1_epi8(1));
  const __m128i blank = _mm_cmpeq_epi8(_mm_min_epu8(less1, _mm_set1_epi8(0x1F)), less1);
  const __m128i comma = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(blank, comma)));
}

// The commas of the 16 bytes at s, and their blanks and double quotes, as bits.
struct SplitBits {
  unsigned commas;
  unsigned others;
};
inline SplitBits SplitBitsOf(const char* s) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i less1 = _mm_sub_epi8(bytes, _mm_set1_epi8(1));
  const __m128i blank = _mm_cmpeq_epi8(_mm_min_epu8(less1, _mm_set1_epi8(0x1F)), less1);
  const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')))),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(blank, quote)))};
}
}  // namespace detail
#endif

// plain::FieldEnd, sixteen bytes at a time where SSE2 is there; the last bytes of a text of 16
// or more are taken by a load that overlaps the one before instead of a byte loop.
inline std::size_t FieldEnd(const char* s, std::size_t p, std::size_t n) {
#if defined(__SSE2__)
  if (n >= 16) {
    for (; p + 16 <= n; p += 16) {
      if (const unsigned bits = detail::FieldEndBits(s + p))
        return p + static_cast<std::size_t>(std::countr_zero(bits));
    }
    if (p == n) return n;
    // The sixteen bytes that end the text, of which those before p are shifted out.
    const unsigned bits = detail::FieldEndBits(s + n - 16) >> (p + 16 - n);
    return bits != 0 ? p + static_cast<std::size_t>(std::countr_zero(bits)) : n;
  }
#endif
  return plain::FieldEnd(s, p, n);
}

namespace detail {
// A contact line's fields are a few bytes each, too few for vector code or a call of memcpy to
// pay off: they are copied a word at a time, the last word overlapping the one before it rather
// than reading or writing past the field.
template <class Transform>
char* CopyInWords(char* to, std::string_view field, Transform transform) {
  const char* const from = field.data();
  const std::size_t n = field.size();
  const auto copyWord = [&](auto word, std::size_t at) {
    std::memcpy(&word, from + at, sizeof word);
    word = transform(word);
    std::memcpy(to + at, &word, sizeof word);
  };
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8) copyWord(std::uint64_t{}, at);
    copyWord(std::uint64_t{}, n - 8);
  } else if (n >= 4) {
    copyWord(std::uint32_t{}, 0);
    copyWord(std::uint32_t{}, n - 4);
  } else {
    for (std::size_t at = 0; at < n; ++at) copyWord(std::uint8_t{}, at);
  }
  return to + n;
}

template <class Word>
constexpr Word kOnes = static_cast<Word>(static_cast<Word>(~Word{0}) / 0xFF);
}  // namespace detail

// plain::Copy a word at a time.
inline char* Copy(char* to, std::string_view field) {
  return detail::CopyInWords(to, field, [](auto word) { return word; });
}

// plain::CopyRestored a word at a time: a byte of word ^ 0xA0.. is zero exactly where word holds
// 0xA0, and flipping that byte's 0x80 bit makes it 0x20. The zero test must look at each byte on
// its own: a test that borrows from the byte below would also take the 0xA1 after an 0xA0.
inline char* CopyRestored(char* to, std::string_view field) {
  return detail::CopyInWords(to, field, [](auto word) {
    using Word = decltype(word);
    constexpr Word kLow7 = detail::kOnes<Word> * 0x7F;
    const Word t = word ^ static_cast<Word>(detail::kOnes<Word> * 0xA0);
    return static_cast<Word>(word ^ static_cast<Word>(~(((t & kLow7) + kLow7) | t | kLow7)));
  });
}

// plain::FindLineEnd by two memchr scans, many times faster than one scan for either byte.
// nextCr keeps where the next CR lies (or end) from call to call, so that a text of LF lines
// is searched for a CR only once: null, or before from, when it is not known.
inline const char* FindLineEnd(const char* from, const char* end, const char*& nextCr) {
  if (nextCr == nullptr || nextCr < from) {
    const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    nextCr = cr != nullptr ? static_cast<const char*>(cr) : end;
  }
  const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(nextCr - from));
  return lf != nullptr ? static_cast<const char*>(lf) : nextCr;
}

namespace detail {
// Returns word with the lower-case ASCII letters of every byte in upper case: a byte is one when
// its high bit is clear and its low seven bits are at least 'a' and at most 'z' (adding 0x80 - 'a'
// or 0x80 - 'z' - 1 to them sets their 0x80 bit exactly then, and carries into no other byte), and
// clearing its 0x20 bit folds it.
template <class Word>
Word FoldedWord(Word word) {
  constexpr Word kHigh = static_cast<Word>(kOnes<Word> * 0x80);
  const Word low7 = static_cast<Word>(word & static_cast<Word>(kOnes<Word> * 0x7F));
  const Word atLeastA = static_cast<Word>(low7 + static_cast<Word>(kOnes<Word> * (0x80 - 'a')));
  const Word pastZ = static_cast<Word>(low7 + static_cast<Word>(kOnes<Word> * (0x80 - 'z' - 1)));
  const Word lower = static_cast<Word>(atLeastA & ~pastZ & ~word & kHigh);
  return static_cast<Word>(word ^ (lower >> 2));
}
}  // namespace detail

// plain::EqualsFolded a word at a time, the last word overlapping the one before rather than
// reading past the text.
inline bool EqualsFolded(std::string_view folded, std::string_view text) {
  const std::size_t n = text.size();
  const auto sameWord = [&](auto word, std::size_t at) {
    auto expected = word;
    std::memcpy(&word, text.data() + at, sizeof word);
    std::memcpy(&expected, folded.data() + at, sizeof expected);
    return detail::FoldedWord(word) == expected;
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

}  // namespace fast

}  // namespace veltrano
