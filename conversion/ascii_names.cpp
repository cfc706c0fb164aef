// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ascii_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "conversion/record_split.h"
#include "text/ascii_case.h"
#include "text/utf8.h"

namespace veltrano {

namespace {

// The characters of Windows-1252 at 0x80 to 0x9F; its five unassigned bytes stand for the C1
// control of the same number, as Windows reads them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Windows1252(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t{byte};
}

// Returns the characters of bytes and whether every byte from 0x80 up was part of a UTF-8
// sequence (and there was one).
std::pair<std::u32string, bool> Decode(std::string_view bytes, bool protectedSpaces) {
  std::u32string text;
  bool allUtf8 = true;
  bool anyUtf8 = false;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      text += byte;
      ++at;
    } else if (const utf8::Sequence sequence =
                   // A surrogate is no character to transliterate: its bytes are Windows-1252's.
               utf8::SequenceAt(bytes, at, utf8::Surrogates::kIllFormed);
               sequence.length > 0) {
      text += sequence.code;
      at += sequence.length;
      anyUtf8 = true;
    } else if (protectedSpaces && bytes[at] == kProtectedSpace) {
      text += U' ';
      ++at;
    } else {
      text += Windows1252(byte);
      allUtf8 = false;
      ++at;
    }
  }
  return {std::move(text), allUtf8 && anyUtf8};
}

// Returns the Windows-1252 (or Latin-1) bytes of text, or nothing when a character has none.
std::optional<std::string> Windows1252Bytes(const std::u32string& text) {
  std::string bytes;
  for (const char32_t c : text) {
    if (c < 0x100) {
      bytes += static_cast<char>(c);
      continue;
    }
    const auto* const found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
    if (found == kWindows1252High.end()) return std::nullopt;
    bytes += static_cast<char>(0x80 + (found - kWindows1252High.begin()));
  }
  return bytes;
}

// The bytes that no transliteration may add to a field: the contacts file's separators and line
// ends, the quote that the split reads, and the other control bytes, which would make a field
// blank.
bool IsGuarded(char16_t c) { return c < 0x20 || c == u',' || c == u'|' || c == u'"'; }

// Where the stand-ins for a field's own guarded bytes begin: private-use characters, which the
// transliteration leaves as they are.
constexpr char16_t kStandIns = 0xE000;

// field byte for byte in ASCII, in room unless it is ASCII already: 0xA0 a space, every other
// byte from 0x80 up "?".
std::string_view AsciiBytes(std::string_view field, std::string& room) {
  if (std::all_of(field.begin(), field.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return field;
  room.assign(field);
  for (char& c : room) {
    if (static_cast<unsigned char>(c) >= 0x80) c = c == kProtectedSpace ? ' ' : '?';
  }
  return room;
}

// The ASCII characters on each side of a piece's end.
constexpr std::size_t kAsciiAround = 4;

// Whether a piece of text may end before text[at], between two ASCII letters with around ASCII
// characters on each side: with kAsciiAround, nothing of ICU's reads across it.
bool IsCutAmidAscii(std::u16string_view text, std::size_t at, std::size_t around) {
  if (at < around || text.size() - at < around) return false;
  if (!ascii::IsLetter(text[at - 1]) || !ascii::IsLetter(text[at])) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at - around),
                     text.begin() + static_cast<std::ptrdiff_t>(at + around),
                     [](char16_t c) { return c < 0x80; });
}

// Whether text[at] begins a character of its own: not what attaches to the one before it.
bool StartsCharacter(std::u16string_view text, std::size_t at) {
  const char16_t c = text[at];
  const auto in = [c](char16_t low, char16_t high) { return c >= low && c <= high; };
  const bool secondHalf = in(0xDC00, 0xDFFF);
  const bool combining = in(0x0300, 0x036F) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) ||
                         in(0x20D0, 0x20FF) || in(0xFE20, 0xFE2F) || in(0x3099, 0x309A);
  const bool joining = in(0xFE00, 0xFE0F) || in(0x200C, 0x200D);  // selectors and joiners
  const bool jamo = in(0x1160, 0x11FF) || in(0xD7B0, 0xD7FF);     // vowels and finals of Hangul
  const bool attaches = secondHalf || combining || joining || jamo;
  return !attaches && text[at - 1] != 0x200D;
}

// The end of the piece of text that begins at start, more than kTransliterationPiece units
// before the end of text: the latest exact one, else the latest that ICU is least likely to
// read across (the contexts that do reach across are ASCII letters before Hangul, letters after
// a Greek capital).
std::size_t PieceEnd(std::u16string_view text, std::size_t start) {
  const std::size_t most = start + kTransliterationPiece;
  for (std::size_t around = kAsciiAround; around >= 1; --around) {
    for (std::size_t at = most; at >= start + around; --at) {
      if (IsCutAmidAscii(text, at, around)) return at;
    }
  }
  for (std::size_t at = most; at > start; --at) {
    if (text[at] < 0x80 && (at + 1 == text.size() || StartsCharacter(text, at + 1))) return at;
  }
  for (std::size_t at = most; at > start; --at) {
    if (StartsCharacter(text, at)) return at;
  }
  return most;
}

}  // namespace

std::u16string TransliterateInPieces(Transliterator& transliterator, std::u16string_view text) {
  std::u16string out;
  std::size_t start = 0;
  while (text.size() - start > kTransliterationPiece) {
    const std::size_t end = PieceEnd(text, start);
    out += transliterator.Transliterate(text.substr(start, end - start));
    start = end;
  }
  out += transliterator.Transliterate(text.substr(start));
  return out;
}

std::u16string DecodeNameBytes(std::string_view bytes, bool protectedSpaces) {
  auto [text, allUtf8] = Decode(bytes, protectedSpaces);
  // UTF-8 read as Windows-1252 and encoded again: the characters' Windows-1252 bytes are UTF-8
  // themselves. Files of 2016 carry names encoded so twice, some even three times.
  for (int round = 0; allUtf8 && round < 3; ++round) {
    const std::optional<std::string> once = Windows1252Bytes(text);
    if (!once) break;
    auto [again, againUtf8] = Decode(*once, false);
    if (!againUtf8) break;
    text = std::move(again);
  }
  std::u16string utf16;
  utf16.reserve(text.size());
  for (const char32_t c : text) utf8::AppendUtf16(utf16, c);
  return utf16;
}

AsciiNames::AsciiNames() : AsciiNames(OpenAsciiTransliterator()) {}

AsciiNames::AsciiNames(std::shared_ptr<Transliterator> transliterator)
    : shared_(std::make_shared<Shared>()) {
  shared_->transliterator = std::move(transliterator);
}

AsciiNames::AsciiNames(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

std::unique_ptr<AsciiNames> AsciiNames::ForSecondThread() const {
  return std::unique_ptr<AsciiNames>(new AsciiNames(shared_));
}

std::string_view AsciiNames::Ascii(std::string_view field) {
  // Most fields are ASCII already; a 0xA0 alone is a protected space.
  const bool ascii = std::all_of(field.begin(), field.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80 || c == kProtectedSpace;
  });
  if (ascii) return field;
  if (const auto cached = cache_.find(field); cached != cache_.end()) return cached->second;

  std::u16string utf16 = DecodeNameBytes(field, true);
  // The field's own separators go through the transliteration as stand-ins, so that whatever
  // separator comes out of it is one that the transliteration made.
  for (char16_t& c : utf16) {
    if (c < 0x80 && IsGuarded(c)) {
      c = static_cast<char16_t>(kStandIns + c);
    } else if (c >= kStandIns && c < kStandIns + 0x80) {
      c = u'\uFFFD';  // the field's own character of the stand-ins' range: no separator
    }
  }
  std::u16string latin;
  {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    latin = TransliterateInPieces(*shared_->transliterator, utf16);
  }
  std::string out;
  out.reserve(latin.size());
  for (std::size_t i = 0; i < latin.size(); ++i) {
    const char16_t c = latin[i];
    if (c < 0x80) {
      out += IsGuarded(c) ? '?' : c == u' ' ? kProtectedSpace : static_cast<char>(c);
    } else if (c >= kStandIns && c < kStandIns + 0x80) {
      out += static_cast<char>(c - kStandIns);
    } else {
      // A character outside the first plane is one "?", not two.
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < latin.size() && latin[i + 1] >= 0xDC00 &&
          latin[i + 1] < 0xE000)
        ++i;
      out += '?';
    }
  }
  // A blank city or region would drop its column from the contact line.
  if (std::all_of(out.begin(), out.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
    out += '?';
  return cache_.emplace(std::string(field), std::move(out)).first->second;
}

std::string_view AsciiNames::Id(std::string_view field) { return AsciiBytes(field, id_); }

std::string_view AsciiNames::Callsign(std::string_view field) {
  std::string_view callsign = AsciiBytes(field, callsign_);
  // A blank at its end would read as the space before the name.
  while (!callsign.empty() && static_cast<unsigned char>(callsign.back()) <= 0x20)
    callsign.remove_suffix(1);
  return callsign;
}

}  // namespace veltrano
