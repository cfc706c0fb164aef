#include "conversion/record_split.h"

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

void FieldList::Split(std::string_view text, std::size_t maxFields) {
  fields_.clear();
  collapsed_.clear();
  const char* const s = text.data();
  const std::size_t n = text.size();
  std::size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < n && IsFieldBlank(s[p])) ++p;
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
      p = fast::FieldEnd(s, p, n);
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
