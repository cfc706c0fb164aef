// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "conversion/file_io.h"
#include "conversion/file_io_detail.h"
#include "errors/errors.h"
#include "platform/windows_names.h"

namespace veltrano {

namespace {

// Closes the handle on every way out of a scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// ReadFile moves at most a DWORD's worth of bytes per call.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

// Reads until count bytes are in or the file ends; returns false with GetLastError set.
// With an offset, reads from there on: each read names its own place, so that two threads may
// read one handle.
bool ReadFully(HANDLE file, char* into, std::size_t count, std::size_t& done,
               const std::uint64_t* offset = nullptr) {
  done = 0;
  while (done < count) {
    const DWORD ask = static_cast<DWORD>(std::min(count - done, kMaxChunk));
    DWORD got = 0;
    OVERLAPPED at{};
    if (offset != nullptr) {
      const std::uint64_t place = *offset + done;
      at.Offset = static_cast<DWORD>(place);
      at.OffsetHigh = static_cast<DWORD>(place >> 32);
    }
    if (!ReadFile(file, into + done, ask, &got, offset != nullptr ? &at : nullptr)) {
      // A read that starts at the end fails so where it names its place.
      if (offset != nullptr && GetLastError() == ERROR_HANDLE_EOF) break;
      return false;
    }
    if (got == 0) break;
    done += got;
  }
  return true;
}

}  // namespace

// The system's text in UTF-8, as every other text of the programs: the ANSI form would be in the
// code page and lose what it cannot hold.
std::string SystemMessage(int code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length != 0 && buffer != nullptr) {
    text = Utf8FromWide(std::wstring_view(buffer, length));
  } else {
    // The system has no text for it: the code at least tells what happened.
    text = "Systemfehler. Code: " + std::to_string(code);
  }
  if (buffer != nullptr) LocalFree(buffer);
  return text;
}

std::string ReadWholeFile(const std::string& path) {
  detail::RunBeforeInputOpenHook(path);
  // Others may go on reading the file, but nobody may write it while it is read.
  FileHandle file(CreateFileW(WindowsPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                              nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) ThrowOpenError(path, static_cast<int>(GetLastError()));
  // A pipe or a device put under the name is no input file.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) ThrowOpenError(path, kNotARegularFile);
  LARGE_INTEGER sizeAtOpen{};
  if (!GetFileSizeEx(file.get(), &sizeAtOpen)) {
    ThrowOpenError(path, static_cast<int>(GetLastError()));
  }

  // One read of the size the file had at the open; a file that grows meanwhile is read on, but
  // only so far.
  const auto fileSize = static_cast<unsigned long long>(sizeAtOpen.QuadPart);
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  const std::size_t size = fileSize < kMax ? static_cast<std::size_t>(fileSize) : kMax;
  const std::size_t limit = size + std::min(kInputGrowthAllowance, kMax - size);
  std::string bytes;
  std::size_t have = 0;
  std::size_t want = size == limit ? size : size + 1;
  while (want > 0) {
    bytes.resize(have + want);
    std::size_t got = 0;
    if (!ReadFully(file.get(), bytes.data() + have, want, got)) {
      ThrowOpenError(path, static_cast<int>(GetLastError()));
    }
    have += got;
    if (got < want) break;
    want = std::min(std::max<std::size_t>(have, 64 * 1024), limit - have);
  }
  bytes.resize(have);
  return bytes;
}

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
  detail::RunBeforeInputOpenHook(path);
  // Others may go on reading the file, but nobody may write it while it is read.
  const HANDLE file =
      CreateFileW(WindowsPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowOpenError(path, static_cast<int>(GetLastError()));
  handle_ = reinterpret_cast<std::intptr_t>(file);
  // A pipe or a device put under the name is no input file.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    ThrowOpenError(path, kNotARegularFile);
  }
  try {
    opened_ = CurrentStamp();
  } catch (...) {
    CloseHandle(file);
    throw;
  }
}

InputFile::~InputFile() { CloseHandle(Handle(handle_)); }

// Every read names its place (a read that names one moves the handle's own place too): another
// thread may read the same handle meanwhile.
std::size_t InputFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
  const std::uint64_t left = opened_.size - std::min(offset, opened_.size);
  std::size_t got = 0;
  if (!ReadFully(Handle(handle_), into,
                 static_cast<std::size_t>(std::min<std::uint64_t>(size, left)), got, &offset)) {
    ThrowOpenError(path_, static_cast<int>(GetLastError()));
  }
  return got;
}

InputFile::Stamp InputFile::CurrentStamp() const {
  LARGE_INTEGER size{};
  FILETIME written{};
  if (!GetFileSizeEx(Handle(handle_), &size) ||
      !GetFileTime(Handle(handle_), nullptr, nullptr, &written)) {
    ThrowOpenError(path_, static_cast<int>(GetLastError()));
  }
  return {static_cast<std::uint64_t>(size.QuadPart), Ticks(written), 0};
}

bool InputFile::HasChanged() const { return !(CurrentStamp() == opened_); }

}  // namespace veltrano
