// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII names' transliterator from the system's libicui18n, of the ICU version the program
// was built against: ICU's C interface stays the same from version to version, but its symbols
// carry the version's number.

#include <dlfcn.h>
#include <unicode/uvernum.h>

#include <string>

#include "conversion/icu_transliterator.h"

namespace veltrano {

namespace {

#define VELTRANO_TEXT(x) #x
#define VELTRANO_ICU_NAME(x) VELTRANO_TEXT(x)

template <class Fn>
bool Find(void* library, const char* versioned, const char* plain, Fn& fn) {
  void* symbol = ::dlsym(library, versioned);
  if (symbol == nullptr) symbol = ::dlsym(library, plain);
  fn = reinterpret_cast<Fn>(symbol);
  return fn != nullptr;
}

}  // namespace

std::unique_ptr<Transliterator> OpenAsciiTransliterator() {
  const std::string name = "libicui18n.so." VELTRANO_ICU_NAME(U_ICU_VERSION_MAJOR_NUM);
  // Loaded once and kept: the transliterators it makes live as long as the program may.
  static void* const library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* const why = ::dlerror();
    throw EAsciiUnavailable("ICU cannot be loaded (" + std::string(why != nullptr ? why : name) +
                            ")");
  }
  icu::TransliteratorCalls calls{};
  if (!Find(library, VELTRANO_ICU_NAME(U_ICU_ENTRY_POINT_RENAME(utrans_openU)), "utrans_openU",
            calls.open) ||
      !Find(library, VELTRANO_ICU_NAME(U_ICU_ENTRY_POINT_RENAME(utrans_transUChars)),
            "utrans_transUChars", calls.transUChars) ||
      !Find(library, VELTRANO_ICU_NAME(U_ICU_ENTRY_POINT_RENAME(utrans_close)), "utrans_close",
            calls.close)) {
    throw EAsciiUnavailable(name + " has no transliterator calls");
  }
  return icu::OpenAnyToAscii(calls, name);
}

}  // namespace veltrano
