#include "conversion/record_split.h"

#include <algorithm>

namespace veltrano {

namespace {

bool IsBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x01 && byte <= 0x20;
}

}  // namespace

std::string ProtectSpaces(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), ' ', kProtectedSpace);
  return out;
}

std::string RestoreSpaces(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), kProtectedSpace, ' ');
  return out;
}

void SplitRecord(std::string_view text, FieldList& fields) {
  fields.buffer_.assign(text);
  fields.Split();
}

void SplitProtectedRecord(std::string_view line, FieldList& fields) {
  fields.buffer_.assign(line);
  std::replace(fields.buffer_.begin(), fields.buffer_.end(), ' ', kProtectedSpace);
  fields.Split();
}

void FieldList::Split() {
  spans_.clear();
  char* const s = buffer_.data();
  const std::size_t n = buffer_.size();
  std::size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < n && IsBlank(s[p])) ++p;
  };

  skipBlanks();
  while (p < n) {
    if (s[p] == '"') {
      // Doubled quotes are collapsed in place: the write position never passes the read
      // position, so the bytes still to be read stay untouched.
      const std::size_t start = p + 1;
      std::size_t read = start;
      std::size_t write = start;
      while (read < n) {
        if (s[read] == '"') {
          if (read + 1 < n && s[read + 1] == '"') {
            s[write++] = '"';
            read += 2;
            continue;
          }
          s[write++] = '"';
          ++read;
          break;
        }
        s[write++] = s[read++];
      }
      // The raw content runs up to and including the closing quote (or to the end); its last
      // byte is dropped, which for a closed field is that quote.
      const std::size_t raw = read - start;
      spans_.push_back(raw <= 1 ? Span{start, 0} : Span{start, write - start - 1});
      p = read;
    } else {
      const std::size_t start = p;
      while (p < n && s[p] != ',' && !IsBlank(s[p])) ++p;
      spans_.push_back(Span{start, p - start});
    }
    skipBlanks();
    if (p < n && s[p] == ',') {
      if (p + 1 == n) spans_.push_back(Span{n, 0});
      ++p;
      skipBlanks();
    }
  }
}

}  // namespace veltrano
