// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/block_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace veltrano {

std::span<char> BlockBuffer::KeepOpen(std::size_t from, std::size_t open, std::size_t room) {
  if (from != 0 && open != 0) std::memmove(bytes_.get(), bytes_.get() + from, open);
  Reserve(open, room, true);
  return {bytes_.get() + open, room};
}

std::span<char> BlockBuffer::TakeOpen(std::string_view open, std::size_t room) {
  Reserve(open.size(), room, false);
  if (!open.empty()) std::memcpy(bytes_.get(), open.data(), open.size());
  return {bytes_.get() + open.size(), room};
}

void BlockBuffer::Reserve(std::size_t open, std::size_t room, bool keep) {
  if (capacity_ >= open + room) return;
  const std::size_t capacity = open > room ? std::max(open + room, 2 * capacity_) : open + room;
  // Bytes that are not kept are not copied either.
  if (!keep) {
    bytes_.reset();
    capacity_ = 0;
  }
  void* const larger = std::realloc(bytes_.get(), capacity);
  if (larger == nullptr) throw std::bad_alloc();
  static_cast<void>(bytes_.release());
  bytes_.reset(static_cast<char*>(larger));
  capacity_ = capacity;
}

}  // namespace veltrano
