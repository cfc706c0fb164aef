// SPDX-License-Identifier: GPL-3.0-or-later
#include <io.h>
#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "platform/windows_names.h"

namespace veltrano {

namespace {

// What stands under path, asked of the wide API: the C run-time's stat takes only names of the
// ANSI code page and of fewer than MAX_PATH characters.
bool HasType(const std::string& path, bool folder) {
  if (path.empty()) return false;
  const std::wstring name = WindowsPath(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) return false;
  if (((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder) return false;
  if (folder) return true;
  // A device or a pipe under the name is no file, which only a handle tells. Opening for no
  // access at all reads nothing and is granted also while another program holds the file open;
  // a file that cannot be opened even so is still one, and the run's open says why it fails.
  const HANDLE handle =
      CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return true;
  const bool disk = GetFileType(handle) == FILE_TYPE_DISK;
  CloseHandle(handle);
  return disk;
}

}  // namespace

bool IsExistingFile(const std::string& path) {
  // A name that ends in a separator names a folder or nothing.
  if (!path.empty() && (path.back() == '\\' || path.back() == '/')) return false;
  return HasType(path, false);
}

bool IsExistingFolder(const std::string& path) { return HasType(path, true); }

std::optional<std::string> MakeFolder(const std::string& path) {
  if (CreateDirectoryW(WindowsPath(path).c_str(), nullptr) != 0) return std::nullopt;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS && IsExistingFolder(path)) return std::nullopt;
  // The system's text in UTF-8, as every message of the programs, without its full stop and line
  // end (the message goes on after it).
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length != 0 && buffer != nullptr
                         ? Utf8FromWide(std::wstring_view(buffer, length))
                         : "Systemfehler. Code: " + std::to_string(error);
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

}  // namespace veltrano
