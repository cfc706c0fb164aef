// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "conversion/ascii_names.h"
#include "platform/windows_names.h"
#endif

namespace veltrano {

#ifdef _WIN32
std::u16string ConsoleCharacters(std::string_view text, TextOrigin origin) {
  if (origin == TextOrigin::kDatabase) return DecodeNameBytes(text, false);
  const std::wstring wide = WideFromUtf8(text);
  return std::u16string(wide.begin(), wide.end());
}
#endif

bool WriteText(std::FILE* stream, std::string_view text, TextOrigin origin) {
#ifdef _WIN32
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    // What the C run-time holds for the stream goes first, in its order.
    std::fflush(stream);
    const std::u16string characters = ConsoleCharacters(text, origin);
    std::size_t done = 0;
    while (done < characters.size()) {
      // The console takes a bounded number of characters per call; a pair stays whole.
      std::size_t ask = std::min<std::size_t>(characters.size() - done, 8192);
      if (done + ask < characters.size() && characters[done + ask - 1] >= 0xD800 &&
          characters[done + ask - 1] <= 0xDBFF) {
        --ask;
      }
      DWORD put = 0;
      if (!WriteConsoleW(handle, characters.data() + done, static_cast<DWORD>(ask), &put,
                         nullptr) ||
          put == 0) {
        return false;
      }
      done += put;
    }
    return true;
  }
#else
  (void)origin;
#endif
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace veltrano
