// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// ASCII letter case, the one rule of case that the files, names and headers this program reads
// follow: a byte of UTF-8 beyond ASCII (or a UTF-16 unit beyond it) is never a letter here, so
// that folding never depends on a locale and never touches a byte of a longer character.
namespace veltrano::ascii {

// Whether c is one of 'A' to 'Z' / 'a' to 'z'. Char is a character type: char, char16_t, wchar_t.
template <typename Char>
constexpr bool IsUpper(Char c) noexcept {
  return c >= Char('A') && c <= Char('Z');
}
template <typename Char>
constexpr bool IsLower(Char c) noexcept {
  return c >= Char('a') && c <= Char('z');
}
template <typename Char>
constexpr bool IsLetter(Char c) noexcept {
  return IsUpper(c) || IsLower(c);
}

// Returns c with an ASCII letter in small / capital letters, every other unit as it is.
template <typename Char>
constexpr Char ToLower(Char c) noexcept {
  return IsUpper(c) ? static_cast<Char>(c + ('a' - 'A')) : c;
}
template <typename Char>
constexpr Char ToUpper(Char c) noexcept {
  return IsLower(c) ? static_cast<Char>(c - ('a' - 'A')) : c;
}

// Returns a copy of text with its ASCII letters in small / capital letters. Never throws but
// bad_alloc.
inline std::string LowerCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}
inline std::string UpperCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper(c);
  return out;
}

// Whether a and b are equal when their ASCII letters are folded. Never throws.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToLower(x) == ToLower(y);
         });
}

// Whether text begins with prefix when their ASCII letters are folded. Never throws.
inline bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace veltrano::ascii
