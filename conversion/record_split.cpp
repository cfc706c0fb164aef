#include "conversion/record_split.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The bytes of the 16 at s that end an unquoted field, as bits: a byte is a blank when byte - 1,
// taken unsigned, is at most 0x1F (a NUL wraps to 0xFF and is none).
unsigned FieldEndBits(const char* s) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i less1 = _mm_sub_epi8(bytes, _mm_set1_epi8(1));
  const __m128i blank = _mm_cmpeq_epi8(_mm_min_epu8(less1, _mm_set1_epi8(0x1F)), less1);
  const __m128i comma = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(blank, comma)));
}
#endif

// Returns the position of the first byte from p on that ends an unquoted field, or n.
std::size_t FieldEnd(const char* s, std::size_t p, std::size_t n) {
#if defined(__SSE2__)
  if (n >= 16) {
    for (; p + 16 <= n; p += 16) {
      if (const unsigned bits = FieldEndBits(s + p))
        return p + static_cast<std::size_t>(std::countr_zero(bits));
    }
    if (p == n) return n;
    // The last bytes: the sixteen that end the text, of which those before p are shifted out.
    const unsigned bits = FieldEndBits(s + n - 16) >> (p + 16 - n);
    return bits != 0 ? p + static_cast<std::size_t>(std::countr_zero(bits)) : n;
  }
#endif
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
  ProtectSpacesInPlace(out.data(), out.size());
  return out;
}

void ProtectSpacesInPlace(char* text, std::size_t size) {
  ReplaceByte(text, size, ' ', kProtectedSpace);
}

std::string RestoreSpaces(std::string_view text) {
  std::string out(text);
  ReplaceByte(out.data(), out.size(), kProtectedSpace, ' ');
  return out;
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
