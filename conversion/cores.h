// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the conversion's threads run. Two threads that hand blocks to each other pay off only on
// two cores: a scheduler that puts a woken thread beside the thread that woke it (as Linux did on
// the virtual machine of the benchmarks, with the other core idle) has them take turns on one
// core, which is slower than one thread alone (bench/README.md).

namespace veltrano {

// The cores that this process may run on, at least 1: on Linux those of its affinity mask, which
// taskset or a container may have cut down; elsewhere the machine's.
unsigned UsableCores();

// The core that the calling thread runs on now, or -1 where that cannot be told.
int CurrentCore();

// Keeps the calling thread off core (from CurrentCore) for the rest of its life, where the
// platform allows it and another core is left to it; else does nothing.
void KeepOffCore(int core);

}  // namespace veltrano
