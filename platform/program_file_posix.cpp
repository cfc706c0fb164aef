// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/program_file.h"

namespace veltrano {

// Asks the kernel for the target of /proc/self/exe, doubling the buffer until the result leaves
// room to spare, because readlink cuts silently.
std::string ProgramFilePath() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace veltrano
