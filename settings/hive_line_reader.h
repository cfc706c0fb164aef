// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace veltrano::hive {

// Hands out the lines of a text one at a time, without their CR LF or LF ends; a text ending in
// a line end has an empty last line, as an editor shows it.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // Sets line to the next line; false after the last.
  bool Next(std::string_view* line);

  // The number (from 1) and the text of the line handed out last.
  std::size_t number() const { return number_; }
  std::string_view line() const { return line_; }

 private:
  std::string_view text_;
  std::string_view line_;
  std::size_t pos_ = 0;
  std::size_t number_ = 0;
  bool done_ = false;
};

}  // namespace veltrano::hive
