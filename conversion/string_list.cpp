#include "conversion/string_list.h"

#include <algorithm>
#include <cstring>

namespace veltrano {

namespace {

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> StringList::IndexOfText(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (EqualIgnoringAsciiCase(items_[i], text)) return i;
  }
  return std::nullopt;
}

LineList::Iterator::Iterator(const char* pos, const char* end) : pos_(pos), end_(end) {
  FindLineEnd();
}

void LineList::Iterator::FindLineEnd() {
  // The text holds no NUL, so strcspn stops at a line end or at the string's terminator.
  lineEnd_ = pos_ == end_ ? end_ : pos_ + std::strcspn(pos_, "\r\n");
}

LineList::Iterator& LineList::Iterator::operator++() {
  const char* next = lineEnd_;
  if (next != end_) {
    // CR LF is one line end; LF CR is two, so only a CR may swallow the byte after it.
    if (*next == '\r' && next + 1 != end_ && next[1] == '\n') ++next;
    ++next;
  }
  pos_ = next;
  FindLineEnd();
  return *this;
}

void LineList::Assign(std::string bytes) {
  text_ = std::move(bytes);
  const auto nul = text_.find('\0');
  if (nul != std::string::npos) text_.resize(nul);

  std::size_t ends = 0;
  const char* p = text_.data();
  const char* const end = p + text_.size();
  while (p != end) {
    p += std::strcspn(p, "\r\n");
    if (p == end) break;
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    ++p;
    ++ends;
  }
  const bool unterminatedLast = !text_.empty() && text_.back() != '\r' && text_.back() != '\n';
  count_ = ends + (unterminatedLast ? 1 : 0);
}

void LineList::Clear() {
  text_.clear();
  count_ = 0;
}

LineList::Iterator LineList::begin() const {
  return Iterator(text_.data(), text_.data() + text_.size());
}

LineList::Iterator LineList::end() const {
  const char* const stop = text_.data() + text_.size();
  return Iterator(stop, stop);
}

void ContactList::Add(std::string_view line) {
  AddComposed([line](std::string& out) { out += line; });
}

}  // namespace veltrano
