// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "conversion/ascii_unavailable.h"

namespace veltrano {

// Turns Unicode text into Latin letters and then into ASCII ("Any-Latin; Latin-ASCII").
class Transliterator {
 public:
  virtual ~Transliterator() = default;
  // Returns text (UTF-16) transliterated; characters without an ASCII form stay as they are.
  virtual std::u16string Transliterate(std::u16string_view text) = 0;
};

// Returns the system's transliterator (ICU; on Windows the icu.dll of the system). Throws
// EAsciiUnavailable, its message saying why, when there is none.
std::unique_ptr<Transliterator> OpenAsciiTransliterator();

}  // namespace veltrano
