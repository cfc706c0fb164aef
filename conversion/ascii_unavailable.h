// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/errors.h"

namespace veltrano {

// The system has no transliterator to make names ASCII (a build without ICU, or a Windows
// older than 10 version 1903, whose icu.dll brings one).
class EAsciiUnavailable : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace veltrano
