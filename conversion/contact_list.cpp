// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/contact_list.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace veltrano {

void ContactList::Add(std::string_view line) {
  AddComposed(line.size(), [line](char* to) {
    if (!line.empty()) std::memcpy(to, line.data(), line.size());
  });
}

void ContactList::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // Not zeroed: the system hands out untouched pages only as they are written.
  auto larger = std::make_unique_for_overwrite<char[]>(bytes);
  if (size_ != 0) std::memcpy(larger.get(), data_.get(), size_);
  data_ = std::move(larger);
  capacity_ = bytes;
}

void ContactList::Grow(std::size_t more) {
  Reserve(std::max(size_ + more, capacity_ + capacity_ / 2 + 256));
}

}  // namespace veltrano
