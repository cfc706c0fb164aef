// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Unicode text on the Windows clipboard, in UTF-8, into the file it is given, for the
// end-to-end test under Wine, which reads a field's text by copying it: xdotool sees no text of a
// Windows window. Ends with 1 when the clipboard holds no text or the file cannot be written.
// Usage: clipboard_text.exe OUTPUT
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2 || OpenClipboard(nullptr) == 0) return 1;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (text.empty()) return 1;
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(utf8.data(), 1, utf8.size(), out) == utf8.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
