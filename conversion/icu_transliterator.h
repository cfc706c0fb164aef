// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "conversion/transliterator.h"

// ICU's transliterator through the few calls of its C interface, declared here as ICU's headers
// declare them. The program takes them from the system's ICU only when ASCII names are asked
// for (libicui18n on POSIX, icu.dll on Windows), so that a run without them loads no ICU.

namespace veltrano::icu {

using UErrorCode = int;  // an enum in C: int-sized
inline constexpr UErrorCode kZeroError = 0;
inline constexpr UErrorCode kBufferOverflowError = 15;
struct UParseError {
  std::int32_t line;
  std::int32_t offset;
  char16_t preContext[16];
  char16_t postContext[16];
};
struct UTransliterator;
inline constexpr int kForward = 0;  // UTRANS_FORWARD

struct TransliteratorCalls {
  UTransliterator* (*open)(const char16_t* id, std::int32_t idLength, int direction,
                           const char16_t* rules, std::int32_t rulesLength, UParseError* parseError,
                           UErrorCode* status);
  void (*transUChars)(const UTransliterator* transliterator, char16_t* text,
                      std::int32_t* textLength, std::int32_t textCapacity, std::int32_t start,
                      std::int32_t* limit, UErrorCode* status);
  void (*close)(UTransliterator* transliterator);
};

// Returns the transliterator "Any-Latin; Latin-ASCII" through calls, which stay valid for the
// life of the program. Throws EAsciiUnavailable naming library when ICU cannot open it.
std::unique_ptr<Transliterator> OpenAnyToAscii(const TransliteratorCalls& calls,
                                               const std::string& library);

}  // namespace veltrano::icu
