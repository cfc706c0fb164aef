// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace veltrano {

// The bytes of one block of the input: at its start the part of a line that the blocks before
// left open, then room for the next read. A line longer than a block grows it to the line's
// length and a block, and past that to twice its size at a time, so that a long line is copied a
// few times in all rather than once for every block.
class BlockBuffer {
 public:
  // Makes its open bytes from from on its start and returns room bytes after them. Where it
  // grows, the system may move the pages of a large buffer rather than copy them, so that a long
  // line is held once, not twice meanwhile.
  std::span<char> KeepOpen(std::size_t from, std::size_t open, std::size_t room);
  // Drops its own bytes, makes open (bytes of another buffer) its start and returns room bytes
  // after them.
  std::span<char> TakeOpen(std::string_view open, std::size_t room);

  char* Data() const { return bytes_.get(); }
  std::size_t Capacity() const { return capacity_; }

 private:
  struct FreeBytes {
    void operator()(char* memory) const { std::free(memory); }
  };
  // Makes room for open bytes and room after them, keeping its first open bytes with keep.
  // Throws std::bad_alloc.
  void Reserve(std::size_t open, std::size_t room, bool keep);

  std::unique_ptr<char, FreeBytes> bytes_;  // from malloc, so that it can grow by realloc
  std::size_t capacity_ = 0;
};

}  // namespace veltrano
