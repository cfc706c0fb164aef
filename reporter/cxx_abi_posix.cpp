// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include "reporter/reporter_platform.h"

// The hook in front of every throw: this program's own __cxa_throw, which the dynamic linker finds
// before the C++ run-time's (found with RTLD_NEXT). The type is void* as in the compiler's own
// declaration of it.

using CxaThrow = void (*)(void*, void*, void (*)(void*));

extern "C" [[noreturn]] void __cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
  static const auto real = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
  veltrano::RecordThrowTrace();
  real(thrown, type, destroy);
  __builtin_unreachable();
}
