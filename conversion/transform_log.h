// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace veltrano {

// The run's log: one plain text line per call, appended in order (the window's Memo, the
// command line's standard output).
class TransformLog {
 public:
  virtual ~TransformLog() = default;
  virtual void AddLine(std::string_view line) = 0;
};

}  // namespace veltrano
