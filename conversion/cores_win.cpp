// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/cores.h"

#include <thread>

namespace veltrano {

// The threads stay where the Windows scheduler puts them: the fault has been seen on Linux only.

unsigned UsableCores() {
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? machine : 1u;
}

int CurrentCore() { return -1; }

void KeepOffCore(int core) { static_cast<void>(core); }

}  // namespace veltrano
