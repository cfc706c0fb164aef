// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "errors/errors.h"

namespace veltrano {

// The input is UTF-16 text ("Unicode" in Windows' editors): read as bytes it would give no
// contacts and look like a database without records.
class EUtf16Input : public Exception {
 public:
  using Exception::Exception;
};

// Returns whether start, the first bytes of an input (its first 128, or all of a shorter one),
// begin UTF-16 text: a byte order mark (FF FE or FE FF), or four pairs of bytes or more of which
// the first four and three quarters of all have a NUL on one side and none on the other, always
// the same side (UTF-16's ASCII characters). A file of bytes that its first NUL ends early shows
// one such pair at most; too short a start tells nothing.
bool IsUtf16Start(std::string_view start);

// Throws EUtf16Input "UTF-16 text is not read: save the database as UTF-8 or ANSI" when start
// (as IsUtf16Start takes it) begins UTF-16 text.
void RefuseUtf16(std::string_view start);

}  // namespace veltrano
