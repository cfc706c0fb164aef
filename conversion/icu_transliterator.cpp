// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/icu_transliterator.h"

#include <string_view>

namespace veltrano::icu {

namespace {

class CallsTransliterator : public Transliterator {
 public:
  CallsTransliterator(UTransliterator* icu, const TransliteratorCalls& calls)
      : icu_(icu), calls_(calls) {}
  ~CallsTransliterator() override { calls_.close(icu_); }
  CallsTransliterator(const CallsTransliterator&) = delete;
  CallsTransliterator& operator=(const CallsTransliterator&) = delete;

  std::u16string Transliterate(std::u16string_view text) override {
    // ICU transliterates in place; a result longer than the buffer asks for another try with a
    // larger one (one CJK character becomes a syllable and a space).
    std::size_t capacity = text.size() * 4 + 16;
    for (;;) {
      std::u16string buffer(text);
      buffer.resize(capacity);
      auto length = static_cast<std::int32_t>(text.size());
      std::int32_t limit = length;
      UErrorCode status = kZeroError;
      calls_.transUChars(icu_, buffer.data(), &length, static_cast<std::int32_t>(capacity), 0,
                         &limit, &status);
      if (status == kBufferOverflowError && capacity < (std::size_t{1} << 24)) {
        capacity *= 4;
        continue;
      }
      // A text ICU cannot take stays as it is, and what is not ASCII in it becomes "?".
      if (status > kZeroError) return std::u16string(text);
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
  }

 private:
  UTransliterator* icu_;
  TransliteratorCalls calls_;
};

}  // namespace

std::unique_ptr<Transliterator> OpenAnyToAscii(const TransliteratorCalls& calls,
                                               const std::string& library) {
  constexpr std::u16string_view kId = u"Any-Latin; Latin-ASCII";
  UParseError where{};
  UErrorCode status = kZeroError;
  UTransliterator* const icu = calls.open(kId.data(), static_cast<std::int32_t>(kId.size()),
                                          kForward, nullptr, 0, &where, &status);
  if (icu == nullptr || status > kZeroError) {
    if (icu != nullptr) calls.close(icu);
    throw EAsciiUnavailable(library + " has no transliterator Any-Latin; Latin-ASCII (error " +
                            std::to_string(status) + ")");
  }
  return std::make_unique<CallsTransliterator>(icu, calls);
}

}  // namespace veltrano::icu
