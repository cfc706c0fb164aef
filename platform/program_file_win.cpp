// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "platform/program_file.h"
#include "platform/windows_names.h"

namespace veltrano {

// The wide name, which holds every folder a program may be unpacked in, and of any length: the
// ANSI one would be "?" where the code page has no letter, and cut at MAX_PATH.
std::string ProgramFilePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return {};
    // A result that fills the whole buffer has been cut: try again with more room. A name of
    // the \\?\ form is at most 32767 characters long.
    if (n < size) {
      buffer.resize(n);
      return Utf8FromWide(buffer);
    }
    if (buffer.size() > 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace veltrano
