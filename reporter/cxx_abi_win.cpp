// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/reporter_platform.h"

// The hook in front of every throw: the program is linked with --wrap=__cxa_throw, so every throw
// of the program's code and of the statically linked C++ run-time comes here first.

extern "C" [[noreturn]] void __real___cxa_throw(void* thrown, void* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
  veltrano::RecordThrowTrace();
  __real___cxa_throw(thrown, type, destroy);
}
