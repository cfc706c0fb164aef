// The ASCII names' transliterator from the ICU the program is linked with.

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include "conversion/ascii_names.h"

namespace veltrano {

namespace {

// Puts an ICU transliterator behind the Transliterator interface: the opening function builds it
// once, and each call copies the text into an ICU string, rewrites that in place and copies the
// result out.
class IcuTransliterator : public Transliterator {
 public:
  explicit IcuTransliterator(std::unique_ptr<icu::Transliterator> icu) : icu_(std::move(icu)) {}
  std::u16string Transliterate(std::u16string_view text) override {
    icu::UnicodeString buffer(text.data(), static_cast<int32_t>(text.size()));
    icu_->transliterate(buffer);
    // The length is passed since the result may be longer than text ("ß" becomes "ss") and
    // getBuffer promises no closing NUL.
    return std::u16string(buffer.getBuffer(), static_cast<std::size_t>(buffer.length()));
  }

 private:
  std::unique_ptr<icu::Transliterator> icu_;
};

}  // namespace

std::unique_ptr<Transliterator> OpenAsciiTransliterator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> icu(icu::Transliterator::createInstance(
      icu::UnicodeString("Any-Latin; Latin-ASCII", -1, US_INV), UTRANS_FORWARD, status));
  // Thrown here, so that the wrapper never holds a null pointer.
  if (U_FAILURE(status) || !icu) {
    throw EAsciiUnavailable(std::string("ICU has no transliterator Any-Latin; Latin-ASCII (") +
                            u_errorName(status) + ")");
  }
  return std::make_unique<IcuTransliterator>(std::move(icu));
}

}  // namespace veltrano
