#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The byte that stands for a space while a line is split.
inline constexpr char kProtectedSpace = '\xA0';

// Returns a copy of text with every space (0x20) replaced by 0xA0. Never throws but bad_alloc.
std::string ProtectSpaces(std::string_view text);

// Returns a copy of text with every 0xA0 replaced by a space, also one that was in the input
// from the start. Never throws but bad_alloc.
std::string RestoreSpaces(std::string_view text);

// The fields of one line (slFields). The fields are views into a buffer the list owns and reuses
// from line to line, so that splitting allocates nothing once the buffer has grown to the
// longest line; a view stays valid until the next split.
class FieldList {
 public:
  std::size_t Count() const { return spans_.size(); }
  // Returns field index (index < Count()).
  std::string_view operator[](std::size_t index) const {
    return {buffer_.data() + spans_[index].offset, spans_[index].length};
  }
  // Returns field index, or empty text when the line has fewer fields: a short record reads
  // its missing fields as empty.
  std::string_view Field(std::size_t index) const {
    return index < spans_.size() ? (*this)[index] : std::string_view();
  }
  void Clear() {
    spans_.clear();
    buffer_.clear();
  }

 private:
  friend void SplitRecord(std::string_view text, FieldList& fields);
  friend void SplitProtectedRecord(std::string_view line, FieldList& fields);
  void Split();

  struct Span {
    std::size_t offset;
    std::size_t length;
  };
  std::string buffer_;
  std::vector<Span> spans_;
};

// Empties fields and fills it with the fields of text: "," and every byte 0x01 to 0x20
// separate fields, a field that begins with a double quote is quoted (doubled quotes inside;
// the last byte of an unclosed one is lost), a "," as the very last byte adds an empty field.
// Never fails.
void SplitRecord(std::string_view text, FieldList& fields);

// The same as SplitRecord(ProtectSpaces(line), fields), without the temporary copy.
void SplitProtectedRecord(std::string_view line, FieldList& fields);

}  // namespace veltrano
