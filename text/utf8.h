// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the program reads it: the one decoder of a sequence, with the one choice in which its
// callers differ named by each of them where it decodes.
namespace veltrano::utf8 {

// Whether the three bytes that would encode a surrogate (ED A0 80 to ED BF BF, U+D800..U+DFFF)
// are a sequence. Unicode says no; a name from Windows is a string of UTF-16 units that may hold
// a lone surrogate, and the program writes such a unit as these three bytes to keep the name.
enum class Surrogates {
  kIllFormed,  // as any other invalid byte: for text that must be characters or round-trip
  kAllowed,    // a lone surrogate is taken as the unit it encodes
};

// A sequence's character and its number of bytes; 0 bytes when it is not well-formed.
struct Sequence {
  char32_t code = 0;
  std::size_t length = 0;
};

// Returns the sequence that starts at text[at] (at < text.size()): ASCII is one byte; no lead
// byte C0, C1 or F5..FF, no overlong form, nothing above U+10FFFF, no missing or stray
// continuation byte, and a surrogate only as surrogates allows. Never throws.
constexpr Sequence SequenceAt(std::string_view text, std::size_t at,
                              Surrogates surrogates) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() - at < length) return {};
  // The range of the second byte, narrower after the leads of overlong forms, of surrogates and
  // of what lies above U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED && surrogates == Surrogates::kIllFormed ? 0x9F
                             : lead == 0xF4                                       ? 0x8F
                                                                                  : 0xBF;
  if (byte(1) < low || byte(1) > high) return {};
  // The lead byte's bits after its length's ones and a zero.
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  return {code, length};
}

// Appends code (at most U+10FFFF; a surrogate too) to out as UTF-8. Never throws but bad_alloc.
inline void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Appends code (at most U+10FFFF) to out as UTF-16: one unit, or a pair above U+FFFF. Utf16 is
// std::u16string or, on Windows, std::wstring. Never throws but bad_alloc.
template <typename Utf16>
void AppendUtf16(Utf16& out, char32_t code) {
  using Unit = typename Utf16::value_type;
  if (code < 0x10000) {
    out += static_cast<Unit>(code);
  } else {
    code -= 0x10000;
    out += static_cast<Unit>(0xD800 + (code >> 10));
    out += static_cast<Unit>(0xDC00 + (code & 0x3FF));
  }
}

}  // namespace veltrano::utf8
