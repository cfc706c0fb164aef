// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/string_list.h"

#include "conversion/fast_bytes.h"
#include "text/ascii_case.h"

namespace veltrano {

void StringList::Add(std::string text) {
  items_.push_back(std::move(text));
  IndexRow(items_.size() - 1);
}

void StringList::Put(std::size_t index, std::string text) {
  items_[index] = std::move(text);
  rowsByLength_.clear();
  firstBytes_.clear();
  for (std::size_t row = 0; row < items_.size(); ++row) IndexRow(row);
}

void StringList::Clear() {
  items_.clear();
  rowsByLength_.clear();
  firstBytes_.clear();
}

void StringList::IndexRow(std::size_t index) {
  const std::size_t length = items_[index].size();
  if (rowsByLength_.size() <= length) {
    rowsByLength_.resize(length + 1);
    firstBytes_.resize(length + 1);
  }
  firstBytes_[length] |= FirstByteBit(items_[index]);
  rowsByLength_[length].push_back(IndexEntry{ascii::UpperCased(items_[index]), index});
}

std::size_t StringList::FindRow(std::string_view text) const {
  if (text.empty()) return rowsByLength_[0].empty() ? kNotFound : rowsByLength_[0].front().row;
  // The first byte alone tells most entries of the same length apart.
  const char first = ascii::ToUpper(text[0]);
  // In list order, so that the first matching entry wins.
  for (const IndexEntry& entry : rowsByLength_[text.size()]) {
    if (entry.folded[0] == first && fast::EqualsFolded(entry.folded, text)) return entry.row;
  }
  return kNotFound;
}

}  // namespace veltrano
