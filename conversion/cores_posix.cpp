// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/cores.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <thread>

namespace veltrano {

// Reads and narrows the calling thread's affinity mask on Linux, and elsewhere falls back to the
// machine's core count. A thread that has called KeepOffCore therefore counts one core fewer
// afterwards.
unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    return count > 0 ? static_cast<unsigned>(count) : 1u;
  }
#endif
  // Also reached on Linux when the mask cannot be read; 0 means unknown.
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? machine : 1u;
}

int CurrentCore() {
#if defined(__linux__)
  return ::sched_getcpu();
#else
  return -1;
#endif
}

void KeepOffCore(int core) {
#if defined(__linux__)
  if (core < 0 || core >= CPU_SETSIZE) return;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  // From cores {0, 2}, leaving 2 keeps {0}; from {2} alone the mask would become empty, which the
  // kernel refuses.
  if (!CPU_ISSET(core, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(core, &allowed);
  // A failure leaves the thread where the scheduler puts it, which is only slower.
  static_cast<void>(::sched_setaffinity(0, sizeof allowed, &allowed));
#else
  static_cast<void>(core);
#endif
}

}  // namespace veltrano
