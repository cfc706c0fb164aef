// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into veltrano-convert by download_test.py: the program's first fsync is interrupted,
// as a Ctrl+C is while the disk takes its time to flush the new copy.

#include <dlfcn.h>

#include <csignal>

extern "C" int fsync(int fd) {
  static bool interrupted = false;
  if (!interrupted) {
    interrupted = true;
    std::raise(SIGINT);
  }
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return next(fd);
}
