// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/file_replacement.h"
#include "platform/file_replacement_state.h"
#include "platform/windows_names.h"

namespace veltrano {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Closes the handle now; returns whether that succeeded, so that a late write error is not lost.
bool CloseNow(std::intptr_t& handle) {
  const BOOL closed = CloseHandle(Handle(handle));
  handle = -1;
  return closed != FALSE;
}

// Whether the process with that id has ended; a process that cannot be asked counts as running.
bool ProcessHasEnded(unsigned long processId) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// WriteFile moves at most a DWORD's worth of bytes per call.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

}  // namespace

// A read-only file is not to be replaced, and not every file system refuses the move over it.
// The new file has no permissions of its own to take over.
int FileReplacement::State::TakeOver(const std::string& target) {
  const DWORD attributes = GetFileAttributesW(WindowsPath(target).c_str());
  if (options.refuseWriteProtected && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return ERROR_ACCESS_DENIED;
  }
  return 0;
}

// Windows creates no file without a name: the temporary file is named from the start.
int FileReplacement::State::Create(const std::string& namedLike) {
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 100 && handle == -1; ++attempt) {
    temporary = detail::TemporaryNameFor(namedLike, GetCurrentProcessId(), options.naming);
    const std::wstring name = WindowsPath(temporary);
    if (options.naming == TemporaryNaming::PerProcess) DeleteFileW(name.c_str());
    const HANDLE created = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) {
      handle = reinterpret_cast<std::intptr_t>(created);
    } else {
      error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
  }
  if (handle != -1) return 0;
  temporary.clear();
  return static_cast<int>(error);
}

int FileReplacement::State::WriteData(std::string_view data) {
  while (!data.empty()) {
    const DWORD ask = static_cast<DWORD>(std::min(data.size(), kMaxChunk));
    DWORD put = 0;
    if (!WriteFile(Handle(handle), data.data(), ask, &put, nullptr)) {
      return static_cast<int>(GetLastError());
    }
    if (put == 0) return ERROR_WRITE_FAULT;
    data.remove_prefix(put);
  }
  return 0;
}

ReplacementFailure FileReplacement::State::PutInPlace() {
  using Step = ReplacementFailure::Step;
  if (!FlushFileBuffers(Handle(handle)) || !CloseNow(handle)) {
    return {Step::Write, static_cast<int>(GetLastError())};
  }
  if (!MoveFileExW(WindowsPath(temporary).c_str(), WindowsPath(path).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    Discard();
    return {Step::Create, static_cast<int>(code)};
  }
  temporary.clear();
  return {};
}

void FileReplacement::State::Discard() {
  if (handle != -1) CloseNow(handle);  // a file still open cannot be deleted
  if (!temporary.empty()) DeleteFileW(WindowsPath(temporary).c_str());
  temporary.clear();
}

std::string FollowLinks(const std::string& path) { return path; }

namespace detail {

void RemoveAbandoned(const std::string& folder, std::string_view namePrefix, TemporaryNaming naming,
                     bool wholeName) {
  WIN32_FIND_DATAW found{};
  const std::string pattern = folder + std::string(namePrefix) + "*.tmp";
  const HANDLE search = FindFirstFileW(WindowsPath(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const unsigned long self = GetCurrentProcessId();
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
      continue;
    const std::string name = Utf8FromWide(found.cFileName);
    const unsigned long process = TemporaryFileProcess(name, namePrefix, naming, wholeName);
    if (process != 0 && process != self && ProcessHasEnded(process)) {
      DeleteFileW(WindowsPath(folder + name).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace detail

// The console's Ctrl+C ends the process from a thread of its own while the temporary file is
// still open, and an open file cannot be deleted: a later run removes it.
void RemoveTemporaryFilesOnSignal() noexcept {}

}  // namespace veltrano
