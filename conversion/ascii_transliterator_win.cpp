// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII names' transliterator from the system's own ICU: Windows 10 version 1903 and later
// bring icu.dll with ICU's C interface, so the program ships no ICU of its own.

#include <windows.h>

#include "conversion/icu_transliterator.h"

namespace veltrano {

namespace {

template <class Fn>
bool Find(HMODULE dll, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
  return fn != nullptr;
}

}  // namespace

std::unique_ptr<Transliterator> OpenAsciiTransliterator() {
  // Only from the system folder: an icu.dll beside the input or in the working folder is not
  // the system's. It stays loaded for the life of the program.
  static const HMODULE dll = ::LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (dll == nullptr) {
    throw EAsciiUnavailable(
        "this system has no icu.dll (Windows 10 version 1903 and later bring it)");
  }
  icu::TransliteratorCalls calls{};
  if (!Find(dll, "utrans_openU", calls.open) ||
      !Find(dll, "utrans_transUChars", calls.transUChars) ||
      !Find(dll, "utrans_close", calls.close)) {
    throw EAsciiUnavailable("the system's icu.dll has no transliterator calls");
  }
  return icu::OpenAnyToAscii(calls, "the system's icu.dll");
}

}  // namespace veltrano
