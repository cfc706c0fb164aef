// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace veltrano {

// The blocks one thread hands to another, taken in the order they came: at most Most of them at
// once, counting the one being worked on, since the thread that hands them over must not put new
// bytes into a block before it is done with. A block beyond that is refused, and the caller
// works on it itself. Items are numbered from 1 as they are put in, so that the handing thread
// can tell when one of them is done.
//
// One thread puts items in (Put), one other takes them out (First, Done); the counts may be read
// by either without a lock, for a thread that spins while it waits for the other.
template <class Item, std::size_t Most>
class HandOverRing {
  static_assert(Most >= 1);

 public:
  // Puts item in last and returns its number, or 0 when Most items are in already: then it is
  // not taken.
  std::uint64_t Put(Item& item) {
    const std::uint64_t number = put_.load() + 1;
    if (number - done_.load() > Most) return 0;
    items_[number % Most] = &item;
    put_.store(number);
    return number;
  }
  // The item put in first of those not done; only while Size() != 0.
  Item& First() const { return *items_[(done_.load() + 1) % Most]; }
  // First() is done with: its place may take a new item.
  void Done() { done_.store(done_.load() + 1); }

  // The items put in and not done.
  std::uint64_t Size() const { return put_.load() - done_.load(); }
  // Whether the item numbered number is done.
  bool IsDone(std::uint64_t number) const { return done_.load() >= number; }

 private:
  std::array<Item*, Most> items_{};
  std::atomic<std::uint64_t> put_{0};   // changed by the thread that puts items in
  std::atomic<std::uint64_t> done_{0};  // changed by the thread that takes them out
};

}  // namespace veltrano
