// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace veltrano::test {

// Limits the size of the files that this process writes to bytes for as long as the object lives:
// past it a write fails with EFBIG, as it fails with ENOSPC on a full disk. SIGXFSZ is ignored
// meanwhile so that the signal does not end the test. The earlier limit and handler are restored
// when the object goes, also when the test fails. Throws std::runtime_error when the limit cannot
// be set.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &savedAction_) != 0)
      throw std::runtime_error("sigaction failed");
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
      sigaction(SIGXFSZ, &savedAction_, nullptr);
      throw std::runtime_error("setrlimit failed");
    }
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedAction_ {};
};

}  // namespace veltrano::test
