// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  // What IndexOfText returns for no entry. Not a std::optional: the run looks up two fields of
  // every record, and an optional comes back through memory that is read right after it is
  // written.
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  // Returns the index of the first entry equal to text when ASCII letter case is ignored, or
  // kNotFound. Every other byte (0xA0, leading or trailing blanks) must match exactly.
  std::size_t IndexOfText(std::string_view text) const {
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

}  // namespace veltrano
