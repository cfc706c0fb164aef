// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "conversion/contact_sink.h"

namespace veltrano {

// Collects the contacts file's bytes in memory.
class StringSink : public ContactSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace veltrano
