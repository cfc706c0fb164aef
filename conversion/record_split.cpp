// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/record_split.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace veltrano {

namespace {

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

void SplitRecord(std::string_view text, FieldList& fields, std::size_t maxFields) {
  fields.Split(text, maxFields);
}

namespace {

// Returns the first position from p on of the n bytes at s that holds no blank, or n.
std::size_t SkipBlanks(const char* s, std::size_t p, std::size_t n) {
  while (p < n && IsFieldBlank(s[p])) ++p;
  return p;
}

// A quoted field's content, from the byte after its opening quote up to and including its closing
// quote (the first quote not followed by another), or to the end for an unclosed one.
struct QuotedContent {
  std::size_t start;
  std::size_t end;
  bool doubled;  // it holds a doubled quote
};

QuotedContent FindQuotedContent(const char* s, std::size_t start, std::size_t n) {
  QuotedContent content{start, n, false};
  for (std::size_t read = start; read < n;) {
    const void* quote = std::memchr(s + read, '"', n - read);
    if (quote == nullptr) break;
    read = static_cast<std::size_t>(static_cast<const char*>(quote) - s);
    if (read + 1 < n && s[read + 1] == '"') {
      content.doubled = true;
      read += 2;
      continue;
    }
    content.end = read + 1;
    break;
  }
  return content;
}

}  // namespace

// Inline: the run splits every line, and a call per field costs a tenth of the split.
inline std::size_t FieldList::AddUnquoted(const char* s, std::size_t start, std::size_t n) {
  const std::size_t end = fast::FieldEnd(s, start, n);
  fields_.emplace_back(s + start, end - start);
  return end;
}

inline std::size_t FieldList::AddQuoted(const char* s, std::size_t quote, std::size_t n) {
  const QuotedContent content = FindQuotedContent(s, quote + 1, n);
  // Once the doubled quotes are collapsed, the content's last byte is dropped, which for a
  // closed field is its closing quote.
  const std::size_t raw = content.end - content.start;
  if (raw <= 1) {
    fields_.emplace_back();
  } else if (!content.doubled) {
    fields_.emplace_back(s + content.start, raw - 1);
  } else {
    // Every collapsed field of the line fits into the line's length, so reserving it keeps the
    // views into the buffer valid.
    if (collapsed_.capacity() < n) collapsed_.reserve(n);
    const std::size_t from = collapsed_.size();
    for (std::size_t i = content.start; i < content.end; ++i) {
      collapsed_ += s[i];
      if (s[i] == '"' && i + 1 < content.end && s[i + 1] == '"') ++i;
    }
    fields_.emplace_back(collapsed_.data() + from, collapsed_.size() - from - 1);
  }
  return content.end;
}

// The common line of 16 bytes or more, whose bytes up to the end of the last field split hold
// no blank and no double quote: its fields are the pieces between its commas, found sixteen
// bytes at a time, with none of the general split's steps for blanks and quotes. (A comma as the
// last byte then ends one more, empty field, as the general split has it.)
bool FieldList::SplitPlain(const char* s, std::size_t n, std::size_t maxFields) {
#if defined(__SSE2__)
  if (n < 16 || maxFields == 0) return false;
  std::size_t start = 0;
  for (std::size_t at = 0; at < n; at += 16) {
    // The last sixteen bytes overlap those before; the bits of the bytes before at go.
    const std::size_t load = std::min(at, n - 16);
    const fast::detail::SplitBits bits = fast::detail::SplitBitsOf(s + load);
    const unsigned shift = static_cast<unsigned>(at - load);
    unsigned commas = bits.commas >> shift;
    const unsigned others = bits.others >> shift;
    const unsigned firstOther = others != 0 ? static_cast<unsigned>(std::countr_zero(others)) : 16;
    while (commas != 0) {
      const auto bit = static_cast<unsigned>(std::countr_zero(commas));
      if (firstOther < bit) break;
      const std::size_t end = at + bit;
      fields_.emplace_back(s + start, end - start);
      if (fields_.size() == maxFields) return true;
      start = end + 1;
      commas &= commas - 1;
    }
    if (others != 0) {
      fields_.clear();
      return false;
    }
  }
  fields_.emplace_back(s + start, n - start);
  return true;
#else
  static_cast<void>(s);
  static_cast<void>(n);
  static_cast<void>(maxFields);
  return false;
#endif
}

void FieldList::Split(std::string_view text, std::size_t maxFields) {
  fields_.clear();
  collapsed_.clear();
  const char* const s = text.data();
  const std::size_t n = text.size();
  if (SplitPlain(s, n, maxFields)) return;
  std::size_t p = SkipBlanks(s, 0, n);
  while (p < n && fields_.size() < maxFields) {
    p = SkipBlanks(s, s[p] == '"' ? AddQuoted(s, p, n) : AddUnquoted(s, p, n), n);
    if (p < n && s[p] == ',') {
      // A "," as the very last byte ends one more, empty field.
      if (p + 1 == n && fields_.size() < maxFields) fields_.emplace_back();
      p = SkipBlanks(s, p + 1, n);
    }
  }
}

}  // namespace veltrano
