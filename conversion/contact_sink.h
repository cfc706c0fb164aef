// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace veltrano {

// Where the contacts file's bytes go as they are made.
class ContactSink {
 public:
  virtual ~ContactSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace veltrano
