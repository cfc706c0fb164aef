// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "conversion/ascii_unavailable.h"
#include "conversion/transliterator.h"

namespace veltrano {

// Returns the characters of bytes as UTF-16: a valid UTF-8 sequence is its character, any
// other byte the Windows-1252 character of that byte (databases of 2016 mix both), and a name
// encoded twice (UTF-8 bytes read as Windows-1252 and encoded again) is decoded twice.
// protectedSpaces: a 0xA0 byte that is not part of a UTF-8 sequence is a space.
std::u16string DecodeNameBytes(std::string_view bytes, bool protectedSpaces);

// The most UTF-16 units that the transliterator is given at once: ICU takes time that grows
// with the square of a text's length (a name of 1 MB took a minute), and names are shorter.
inline constexpr std::size_t kTransliterationPiece = 128;

// Returns text transliterated in pieces of at most kTransliterationPiece units, each given to
// transliterator on its own, and the same as text transliterated whole: a piece ends between two
// ASCII letters with four ASCII characters on each side, across which ICU's "Any-Latin;
// Latin-ASCII" reads nothing (its script runs end there, its contexts reach three characters).
// A piece without such a place (no real name is as long) ends where fewer ASCII characters stand
// around the letters, else before an ASCII character that nothing attaches to, else before a
// character that is no combining mark, joiner or second half of a pair: there ICU may spell the
// characters beside the end as it would at the end of a text.
std::u16string TransliterateInPieces(Transliterator& transliterator, std::u16string_view text);

// The names of a record in ASCII for the radio's single-byte display: a name of 16 bytes then
// shows 16 characters, and no cut falls into a character. The radio's database repeats cities,
// regions and countries over and over: each distinct text is transliterated once.
class AsciiNames {
 public:
  // Throws EAsciiUnavailable when the system has no transliterator.
  AsciiNames();
  // Names through transliterator (a test's, the fuzz target's) in place of the system's.
  explicit AsciiNames(std::shared_ptr<Transliterator> transliterator);

  // Names for another thread: the same transliterator, taken by one thread at a time, and a
  // cache of their own, so that the two may be used at once.
  std::unique_ptr<AsciiNames> ForSecondThread() const;

  // Returns field (spaces protected as 0xA0, as the run splits it) in ASCII with its spaces
  // protected; every character that has no ASCII form becomes "?", and so does every byte below
  // 0x20, ",", "|" or the double quote that the transliteration made (the contacts file's
  // separators and line ends, the quote of the split): only those of field itself stay. A field
  // that the transliteration would leave blank (no byte above 0x20) ends in a "?". The view is
  // field itself when that is ASCII already, or lives as long as this object.
  std::string_view Ascii(std::string_view field);
  // Returns the ID (spaces protected) in ASCII byte for byte, so that it keeps its 7 bytes: a
  // 0xA0 is a space, every other byte from 0x80 up "?". Valid until the next call.
  std::string_view Id(std::string_view field);
  // Returns the callsign (spaces protected) in ASCII byte for byte as Id does, without the
  // blanks at its end. Valid until the next call.
  std::string_view Callsign(std::string_view field);

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  struct Shared {
    std::mutex mutex;
    std::shared_ptr<Transliterator> transliterator;
  };
  explicit AsciiNames(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache_;
  std::string id_;
  std::string callsign_;
};

}  // namespace veltrano
