// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltrano {

// Where a NUL byte ended an input: in its line line (counted from 1; a NUL right after a line end
// is in the next line), at byte byte (counted from 0).
struct NulPlace {
  std::uint64_t line = 0;
  std::uint64_t byte = 0;
};

// Counts the lines of a user database by the same rules as the conversion (see LineList; the
// input ends at its first NUL), over its bytes in as many pieces as they come.
class LineCounter {
 public:
  // Counts the lines of bytes, the next piece of the input. Returns false once a NUL has ended
  // the input: nothing from there on counts.
  bool Add(std::string_view bytes);
  std::uint64_t Lines() const { return ends_ + (open_ ? 1 : 0); }
  // The bytes of the input before its first NUL.
  std::uint64_t Bytes() const { return bytes_; }
  // Where a NUL ended the input, if one did.
  std::optional<NulPlace> Nul() const {
    if (!ended_) return std::nullopt;
    return NulPlace{ends_ + 1, bytes_};
  }

 private:
  std::uint64_t ends_ = 0;
  std::uint64_t bytes_ = 0;
  bool afterCr_ = false;  // the last byte was a CR, whose LF may open the next piece
  bool open_ = false;     // bytes after the last line end
  bool ended_ = false;
};

}  // namespace veltrano
