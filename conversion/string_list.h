#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// An ordered list of byte strings (the region table's names and codes).
class StringList {
 public:
  // Appends text at the end.
  void Add(std::string text);
  // Returns the entry at index (index < Count()).
  const std::string& operator[](std::size_t index) const { return items_[index]; }
  // Replaces the entry at index (index < Count()).
  void Put(std::size_t index, std::string text);
  std::size_t Count() const { return items_.size(); }
  void Clear();
  // Returns the index of the first entry equal to text when ASCII letter case is ignored, or
  // nothing. Every other byte (0xA0, leading or trailing blanks) must match exactly.
  std::optional<std::size_t> IndexOfText(std::string_view text) const {
    const std::size_t index = Find(text);
    if (index == kNotFound) return std::nullopt;
    return index;
  }
  // The same, with kNotFound for nothing: the run looks up two fields of every record, and a
  // std::optional comes back through memory that is read back right after it is written.
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  std::size_t Find(std::string_view text) const {
    return MayHold(text) ? FindRow(text) : kNotFound;
  }

 private:
  void IndexRow(std::size_t index);
  std::size_t FindRow(std::string_view text) const;
  // Letters of both cases share their low five bits: a clear bit proves that no entry of that
  // length begins with that letter, which rejects most fields without a call.
  static unsigned FirstByteBit(std::string_view text) {
    return text.empty() ? 1u : 1u << (static_cast<unsigned char>(text[0]) & 0x1Fu);
  }
  bool MayHold(std::string_view text) const {
    return text.size() < firstBytes_.size() && (firstBytes_[text.size()] & FirstByteBit(text)) != 0;
  }

  std::vector<std::string> items_;
  // The rows of every length, in list order: a lookup compares only entries of its own length
  // and first letter, which the run does twice for every record.
  struct IndexEntry {
    std::string folded;  // the entry with its ASCII letter case folded
    std::size_t row;
  };
  std::vector<std::vector<IndexEntry>> rowsByLength_;
  std::vector<std::uint32_t> firstBytes_;  // by length: FirstByteBit of every entry
};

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

// The number of line ends in the n bytes at text, by the rules of LineList, a CR as the last
// byte counting as one whatever follows it.
std::size_t CountLineEnds(const char* text, std::size_t n);

// The contact lines of one block, held as the contacts file's bytes: every line followed by
// CR LF. The bytes live in a buffer that is never filled before it is written: a block holds
// thousands of lines, and zeroing each one's room first costs as much as writing it.
class ContactList {
 public:
  // Appends line and its CR LF. line must not contain CR or LF.
  void Add(std::string_view line);
  // Appends one line of exactly size bytes, which write(char* to) puts at to, then its CR LF.
  template <class Write>
  void AddComposed(std::size_t size, Write&& write) {
    if (capacity_ - size_ < size + 2) Grow(size + 2);
    char* const to = data_.get() + size_;
    write(to);
    to[size] = '\r';
    to[size + 1] = '\n';
    size_ += size + 2;
    ++count_;
  }
  std::size_t Count() const { return count_; }
  // Empties the list; the memory stays for the next run.
  void Clear() {
    size_ = 0;
    count_ = 0;
  }
  void Reserve(std::size_t bytes);
  // The contacts file's bytes.
  std::string_view Text() const { return {data_.get(), size_}; }

 private:
  void Grow(std::size_t more);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t count_ = 0;
};

}  // namespace veltrano
