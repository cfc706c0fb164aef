// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace veltrano {

// The complete lines of one block of a user database, kept as views into the block, which must
// outlive them unless Keep copies it. Lines carry no line-end bytes.
class LineList {
 public:
  class Iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    std::string_view operator*() const { return {pos_, lineEnd_}; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return pos_ == other.pos_; }

   private:
    friend class LineList;
    Iterator(const char* pos, const char* end);
    void FindLineEnd();

    const char* pos_ = nullptr;      // first byte of the current line; end_ past the last line
    const char* lineEnd_ = nullptr;  // first line-end byte (or end_) after pos_
    const char* end_ = nullptr;
    const char* nextCr_ = nullptr;  // the next CR at or after pos_, end_ for none, or unknown
  };

  // Takes text (no NUL in it) as its lines: a line ends at CR LF, at a CR alone or at an LF
  // alone (LF CR is two ends); a last line without a line end counts, a line end at the very end
  // adds no empty line. No byte-order mark handling.
  void Assign(std::string_view text) { text_ = text; }
  // Copies the bytes the lines are views into, so that the lines outlive them.
  void Keep() {
    kept_.assign(text_);
    text_ = kept_;
  }
  void Clear() { text_ = {}; }
  // Counted when asked: the run itself only goes through the lines.
  std::size_t Count() const;
  Iterator begin() const;
  Iterator end() const;
  // The bytes the lines are views into.
  std::string_view Text() const { return text_; }

 private:
  std::string_view text_;
  std::string kept_;
};

}  // namespace veltrano
