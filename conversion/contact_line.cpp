#include "conversion/contact_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "conversion/record_split.h"

namespace veltrano {

namespace {

bool IsTrimmed(unsigned char c) { return c <= 0x20; }

// Blank as the field stands (spaces still protected): 0xA0 is not trimmed.
bool IsBlankAsSplit(std::string_view field) {
  return std::all_of(field.begin(), field.end(),
                     [](char c) { return IsTrimmed(static_cast<unsigned char>(c)); });
}

// Blank once RestoreSpaces has turned 0xA0 into spaces.
bool IsBlankRestored(std::string_view field) {
  return std::all_of(field.begin(), field.end(), [](char c) {
    return c == kProtectedSpace || IsTrimmed(static_cast<unsigned char>(c));
  });
}

// A contact line's fields are a few bytes each, too few for vector code or a call of memcpy to
// pay off: they are copied a word at a time, the last word overlapping the one before it rather
// than reading or writing past the field.
template <class Transform>
char* CopyInWords(char* to, std::string_view field, Transform transform) {
  const char* const from = field.data();
  const std::size_t n = field.size();
  const auto copyWord = [&](auto word, std::size_t at) {
    std::memcpy(&word, from + at, sizeof word);
    word = transform(word);
    std::memcpy(to + at, &word, sizeof word);
  };
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8) copyWord(std::uint64_t{}, at);
    copyWord(std::uint64_t{}, n - 8);
  } else if (n >= 4) {
    copyWord(std::uint32_t{}, 0);
    copyWord(std::uint32_t{}, n - 4);
  } else {
    for (std::size_t at = 0; at < n; ++at) copyWord(std::uint8_t{}, at);
  }
  return to + n;
}

char* Put(char* to, std::string_view field) {
  return CopyInWords(to, field, [](auto word) { return word; });
}

// Copies field with every 0xA0 turned back into a space, as RestoreSpaces does: a byte of
// word ^ 0xA0.. is zero exactly where word holds 0xA0, and flipping that byte's 0x80 bit makes
// it 0x20.
char* PutRestored(char* to, std::string_view field) {
  return CopyInWords(to, field, [](auto word) {
    using Word = decltype(word);
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
    constexpr Word kLow7 = kOnes * 0x7F;
    const Word t = word ^ static_cast<Word>(kOnes * 0xA0);
    return static_cast<Word>(word ^ static_cast<Word>(~(((t & kLow7) + kLow7) | t | kLow7)));
  });
}

// The region table's code for field, as LookupRegionCode finds it, or field itself.
std::string_view Abbreviated(const ConversionLists& lists, std::string_view field) {
  const std::size_t row = lists.slRegionNames.Find(field);
  return row != StringList::kNotFound ? std::string_view(lists.slRegionCodes[row]) : field;
}

}  // namespace

ContactLine::ContactLine(const ConversionLists& lists) {
  const FieldList& fields = lists.slFields;
  id_ = fields.Field(0);
  callsign_ = fields.Field(1);

  constexpr std::size_t kDisplayName = 15;
  if (callsign_.size() < kDisplayName) {
    shortName_ = fields.Field(5);
    if (IsBlankRestored(shortName_)) {
      shortName_ = fields.Field(2);
      // A space of the restored name is a protected space, or a space that a quoted field kept.
      const auto firstSpace = shortName_.find_first_of(" \xA0");
      if (firstSpace != std::string_view::npos) shortName_ = shortName_.substr(0, firstSpace);
    }
    shortName_ = shortName_.substr(0, kDisplayName - callsign_.size());
  }
  city_ = fields.Field(3);
  withCity_ = !IsBlankAsSplit(city_);
  region_ = Abbreviated(lists, fields.Field(4));
  withRegion_ = !IsBlankAsSplit(region_);
  country_ = Abbreviated(lists, fields.Field(6));
}

std::size_t ContactLine::Size() const {
  return id_.size() + 1 + callsign_.size() + 1 + shortName_.size() +
         (withCity_ ? 1 + city_.size() : 0) + (withRegion_ ? 1 + region_.size() : 0) + 1 +
         country_.size();
}

char* ContactLine::WriteTo(char* to) const {
  to = Put(to, id_);
  *to++ = ',';
  to = Put(to, callsign_);
  *to++ = ' ';
  to = PutRestored(to, shortName_);
  if (withCity_) {
    *to++ = ',';
    to = PutRestored(to, city_);
  }
  if (withRegion_) {
    *to++ = '|';
    to = PutRestored(to, region_);
  }
  *to++ = '|';
  return PutRestored(to, country_);
}

void AppendContactLine(const ConversionLists& lists, std::string& out) {
  const ContactLine line(lists);
  const std::size_t from = out.size();
  out.resize(from + line.Size());
  line.WriteTo(out.data() + from);
}

std::string BuildContactLine(const ConversionLists& lists) {
  std::string line;
  AppendContactLine(lists, line);
  return line;
}

}  // namespace veltrano
