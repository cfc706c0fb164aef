#include <windows.h>

#include <vector>

#include "platform/program_file.h"

namespace veltrano {

std::string ProgramFilePath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetModuleFileNameA(nullptr, buffer.data(), size);
    if (n == 0) return {};
    // A result that fills the whole buffer may have been cut: try again with more room.
    if (n < size) return std::string(buffer.data(), n);
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace veltrano
