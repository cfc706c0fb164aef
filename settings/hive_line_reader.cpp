// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_line_reader.h"

namespace veltrano::hive {

bool LineReader::Next(std::string_view* line) {
  if (done_) return false;
  ++number_;
  std::size_t nl = text_.find('\n', pos_);
  if (nl == std::string_view::npos) {
    line_ = text_.substr(pos_);
    done_ = true;
  } else {
    line_ = text_.substr(pos_, nl - pos_);
    pos_ = nl + 1;
  }
  if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
  *line = line_;
  return true;
}

}  // namespace veltrano::hive
