#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "conversion/file_io.h"
#include "conversion/file_io_detail.h"
#include "errors/errors.h"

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
  void Reset(HANDLE handle) {
    Close();
    handle_ = handle;
  }
  // Closes now and returns whether that succeeded, so that a late write error is not lost.
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE handle_;
};

// ReadFile and WriteFile move at most a DWORD's worth of bytes per call.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

// Reads until count bytes are in or the file ends; returns false with GetLastError set.
bool ReadFully(HANDLE file, char* into, std::size_t count, std::size_t& done) {
  done = 0;
  while (done < count) {
    const DWORD ask = static_cast<DWORD>(std::min(count - done, kMaxChunk));
    DWORD got = 0;
    if (!ReadFile(file, into + done, ask, &got, nullptr)) return false;
    if (got == 0) break;
    done += got;
  }
  return true;
}

bool WriteFully(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    const DWORD ask = static_cast<DWORD>(std::min(data.size(), kMaxChunk));
    DWORD put = 0;
    if (!WriteFile(file, data.data(), ask, &put, nullptr) || put == 0) return false;
    data.remove_prefix(put);
  }
  return true;
}

// Whether the process with that id has ended; a process that cannot be asked counts as running.
bool ProcessHasEnded(unsigned long processId) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

}  // namespace

std::string SystemMessage(int code) {
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text;
  if (length != 0 && buffer != nullptr) {
    text.assign(buffer, length);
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
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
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
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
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

std::size_t InputFile::Read(char* into, std::size_t size) {
  const std::uint64_t left = opened_.size - std::min(position_, opened_.size);
  std::size_t got = 0;
  if (!ReadFully(Handle(handle_), into,
                 static_cast<std::size_t>(std::min<std::uint64_t>(size, left)), got)) {
    ThrowOpenError(path_, static_cast<int>(GetLastError()));
  }
  position_ += got;
  return got;
}

void InputFile::Rewind() {
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(Handle(handle_), start, nullptr, FILE_BEGIN)) {
    ThrowOpenError(path_, static_cast<int>(GetLastError()));
  }
  position_ = 0;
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

struct AtomicFileWriter::State {
  std::string path;  // empty until Commit for a writer whose name comes then
  bool nameAtCommit = false;
  int createError = 0;  // what kept a writer whose name comes at Commit from creating its file
  std::string temporary;
  FileHandle file{INVALID_HANDLE_VALUE};
  bool failed = false;
  bool committed = false;

  // Creates the temporary file named after namedLike; returns GetLastError, or 0.
  int Create(const std::string& namedLike) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
      temporary = detail::TemporaryNameFor(namedLike, GetCurrentProcessId());
      handle = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
      }
    }
    if (handle == INVALID_HANDLE_VALUE) {
      temporary.clear();
      return static_cast<int>(error);
    }
    file.Reset(handle);
    return 0;
  }
  void Discard() {
    file.Close();  // a file still open cannot be deleted
    if (!temporary.empty()) DeleteFileA(temporary.c_str());
    temporary.clear();
  }
};

namespace {

// A read-only file is not to be replaced, and not every file system refuses the move over it.
void RefuseReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    ThrowCreateError(path, ERROR_ACCESS_DENIED);
  }
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.path = path;
  RefuseReadOnly(path);
  if (const int code = s.Create(path)) ThrowCreateError(path, code);
}

AtomicFileWriter::AtomicFileWriter(const std::string& folder, std::string_view namePrefix,
                                   NameAtCommit)
    : state_(std::make_unique<State>()) {
  state_->nameAtCommit = true;
  state_->createError = state_->Create(folder + std::string(namePrefix));
}

AtomicFileWriter::~AtomicFileWriter() {
  if (!state_->committed) state_->Discard();
}

void AtomicFileWriter::Write(std::string_view data) {
  State& s = *state_;
  if (s.nameAtCommit && (s.createError != 0 || s.failed)) return;
  if (s.failed || !WriteFully(s.file.get(), data)) {
    s.failed = true;
    if (s.nameAtCommit) return;
    throw EWriteError("Stream-Schreibfehler");
  }
}

void AtomicFileWriter::Commit(const std::string& path) {
  State& s = *state_;
  if (s.createError != 0) ThrowCreateError(path, s.createError);
  s.path = path;
  RefuseReadOnly(path);
  Commit();
}

void AtomicFileWriter::Commit() {
  State& s = *state_;
  // Until the move the real name still holds the earlier file; a failure only has to take the
  // temporary file away again, which the destructor does.
  if (s.failed || !FlushFileBuffers(s.file.get()) || !s.file.Close()) {
    s.failed = true;
    throw EWriteError("Stream-Schreibfehler");
  }
  if (!MoveFileExA(s.temporary.c_str(), s.path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    s.Discard();
    ThrowCreateError(s.path, static_cast<int>(code));
  }
  s.temporary.clear();
  s.committed = true;
}

void RemoveAbandonedTemporaryFiles(const std::string& folder, std::string_view namePrefix) {
  WIN32_FIND_DATAA found{};
  const std::string pattern = folder + std::string(namePrefix) + "*.tmp";
  const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const unsigned long self = GetCurrentProcessId();
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
      continue;
    const unsigned long process = detail::TemporaryFileProcess(found.cFileName, namePrefix);
    if (process != 0 && process != self && ProcessHasEnded(process)) {
      DeleteFileA((folder + found.cFileName).c_str());
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// The console's Ctrl+C ends the process from a thread of its own while the temporary file is
// still open, and an open file cannot be deleted: a later run removes it.
void RemoveTemporaryFilesOnSignal() noexcept {}

}  // namespace veltrano
