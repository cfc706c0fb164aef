#include "reporter/throw_trace.h"

#include <typeinfo>
#include <utility>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace veltrano {

namespace {

// By the time a handler's failure reaches the reporter, the stack where it was thrown has been
// unwound; so every throw records it here first.
thread_local boost::stacktrace::stacktrace lastThrow(0, 0);
thread_local bool recording = false;

}  // namespace

boost::stacktrace::stacktrace TakeThrowTrace() {
  return std::exchange(lastThrow, boost::stacktrace::stacktrace(0, 0));
}

}  // namespace veltrano

#if !defined(_WIN32)
using CxaThrow = void (*)(void*, void*, void (*)(void*));

// Stands in front of the C++ run-time's own __cxa_throw (found with RTLD_NEXT) in this program;
// the type is void* as in the compiler's own declaration of it.
extern "C" [[noreturn]] void __cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
  static const auto real = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (!veltrano::recording) {
    veltrano::recording = true;
    try {
      // Skip this frame, so that the first one is the thrower.
      veltrano::lastThrow = boost::stacktrace::stacktrace(1, 128);
    } catch (...) {
      veltrano::lastThrow = boost::stacktrace::stacktrace(0, 0);
    }
    veltrano::recording = false;
  }
  real(thrown, type, destroy);
  __builtin_unreachable();
}
#endif
