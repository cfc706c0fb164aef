// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace veltrano {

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
