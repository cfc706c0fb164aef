// The ASCII names' transliterator from the system's own ICU: Windows 10 version 1903 and later
// bring icu.dll with ICU's C interface, so the program ships no ICU of its own.

#include <windows.h>

#include <cstdint>
#include <string>

#include "conversion/ascii_names.h"

namespace veltrano {

namespace {

// The few declarations of ICU's C interface that are used, as its headers give them.
using UErrorCode = int;
constexpr UErrorCode kZeroError = 0;
constexpr UErrorCode kBufferOverflowError = 15;
struct UParseError {
  std::int32_t line;
  std::int32_t offset;
  char16_t preContext[16];
  char16_t postContext[16];
};
struct UTransliterator;
constexpr int kForward = 0;  // UTRANS_FORWARD

using OpenFn = UTransliterator* (*)(const char16_t*, std::int32_t, int, const char16_t*,
                                    std::int32_t, UParseError*, UErrorCode*);
using TransFn = void (*)(const UTransliterator*, char16_t*, std::int32_t*, std::int32_t,
                         std::int32_t, std::int32_t*, UErrorCode*);
using CloseFn = void (*)(UTransliterator*);

template <class Fn>
Fn Function(HMODULE dll, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
}

class WindowsIcuTransliterator : public Transliterator {
 public:
  WindowsIcuTransliterator(UTransliterator* icu, TransFn trans, CloseFn close)
      : icu_(icu), trans_(trans), close_(close) {}
  ~WindowsIcuTransliterator() override { close_(icu_); }
  WindowsIcuTransliterator(const WindowsIcuTransliterator&) = delete;
  WindowsIcuTransliterator& operator=(const WindowsIcuTransliterator&) = delete;

  std::u16string Transliterate(std::u16string_view text) override {
    // Transliterated in place; a longer result asks for a larger buffer and a new try.
    std::size_t capacity = text.size() * 4 + 16;
    for (;;) {
      std::u16string buffer(text);
      buffer.resize(capacity);
      auto length = static_cast<std::int32_t>(text.size());
      std::int32_t limit = length;
      UErrorCode status = kZeroError;
      trans_(icu_, buffer.data(), &length, static_cast<std::int32_t>(capacity), 0, &limit, &status);
      if (status == kBufferOverflowError && capacity < (std::size_t{1} << 24)) {
        capacity *= 4;
        continue;
      }
      if (status > kZeroError) return std::u16string(text);
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
  }

 private:
  UTransliterator* icu_;
  TransFn trans_;
  CloseFn close_;
};

}  // namespace

std::unique_ptr<Transliterator> OpenAsciiTransliterator() {
  // Only from the system folder: an icu.dll beside the input or in the working folder is not
  // the system's.
  const HMODULE dll = ::LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (dll == nullptr) {
    throw EAsciiUnavailable(
        "this system has no icu.dll (it comes with Windows 10 version 1903 and later)");
  }
  const auto open = Function<OpenFn>(dll, "utrans_openU");
  const auto trans = Function<TransFn>(dll, "utrans_transUChars");
  const auto close = Function<CloseFn>(dll, "utrans_close");
  if (open == nullptr || trans == nullptr || close == nullptr) {
    throw EAsciiUnavailable("the system's icu.dll has no transliterator");
  }
  constexpr std::u16string_view kId = u"Any-Latin; Latin-ASCII";
  UParseError where{};
  UErrorCode status = kZeroError;
  UTransliterator* const icu = open(kId.data(), static_cast<std::int32_t>(kId.size()), kForward,
                                    nullptr, 0, &where, &status);
  if (icu == nullptr || status > kZeroError) {
    if (icu != nullptr) close(icu);
    throw EAsciiUnavailable("the system's icu.dll has no transliterator Any-Latin; Latin-ASCII");
  }
  // icu.dll stays loaded for the life of the program.
  return std::make_unique<WindowsIcuTransliterator>(icu, trans, close);
}

}  // namespace veltrano
