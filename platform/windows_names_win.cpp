// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/windows_names.h"
#include "text/utf8.h"

namespace veltrano {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The system's absolute form of path; empty when the system cannot make one.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return {};
    // Too small a buffer: n is the size it needs, with the NUL.
    if (n < full.size()) {
      full.resize(n);
      return full;
    }
    full.resize(n);
  }
}

// CreateDirectoryW leaves room for an 8.3 file name in MAX_PATH; every other call takes up to
// MAX_PATH - 1 characters. Below the smaller bound a path works without the prefix everywhere.
constexpr std::size_t kLongPath = MAX_PATH - 12;

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Utf8FromWide writes a lone surrogate of a Windows name as its three bytes; taking them
    // back gives the same name.
    const utf8::Sequence sequence = utf8::SequenceAt(text, i, utf8::Surrogates::kAllowed);
    if (sequence.length == 0) {
      wide += kReplacement;
      ++i;
      continue;
    }
    utf8::AppendUtf16(wide, sequence.code);
    i += sequence.length;
  }
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  std::string bytes;
  bytes.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t code = static_cast<char16_t>(wide[i]);
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size()) {
      const char32_t next = static_cast<char16_t>(wide[i + 1]);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      }
    }
    utf8::AppendUtf8(bytes, code);
  }
  return bytes;
}

std::wstring WindowsPath(std::string_view utf8Path) {
  std::wstring wide = WideFromUtf8(utf8Path);
  if (wide.empty() || StartsWith(wide, L"\\\\?\\") || StartsWith(wide, L"\\\\.\\")) return wide;
  std::wstring full = FullPath(wide);
  if (full.size() < kLongPath) return wide;
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8FromWide(argv[i]));
  return arguments;
}

}  // namespace veltrano
