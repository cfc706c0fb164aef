#include <windows.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>

#include "conversion/errors.h"
#include "conversion/file_io.h"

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

// A name in the folder of path that no other writer (another run, another process) uses.
std::string TemporaryNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) +
         ".tmp";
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
  // Others may go on reading the file, but nobody may write it while it is read.
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) ThrowOpenError(path, static_cast<int>(GetLastError()));

  // One read of the size the file has now; a file that tells no size (a pipe, a device) is read
  // on to its end.
  LARGE_INTEGER size{};
  std::size_t want = 0;
  if (GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size) &&
      static_cast<unsigned long long>(size.QuadPart) < std::numeric_limits<std::size_t>::max()) {
    want = static_cast<std::size_t>(size.QuadPart);
  }
  std::string bytes;
  std::size_t have = 0;
  for (;;) {
    bytes.resize(have + want + 1);
    std::size_t got = 0;
    if (!ReadFully(file.get(), bytes.data() + have, want + 1, got)) {
      ThrowOpenError(path, static_cast<int>(GetLastError()));
    }
    have += got;
    if (got < want + 1) break;
    want = std::max<std::size_t>(have, 64 * 1024);
  }
  bytes.resize(have);
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view data) {
  // A read-only file is not to be replaced, and not every file system refuses the move over it.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    ThrowCreateError(path, ERROR_ACCESS_DENIED);
  }

  std::string temporary;
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = TemporaryNameFor(path);
    handle = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
  }
  if (handle == INVALID_HANDLE_VALUE) ThrowCreateError(path, static_cast<int>(error));
  FileHandle file(handle);

  // Until the move the real name still holds the earlier file; a failure only has to take the
  // temporary file away again.
  const auto discard = [&temporary] { DeleteFileA(temporary.c_str()); };
  if (!WriteFully(file.get(), data) || !FlushFileBuffers(file.get()) || !file.Close()) {
    file.Close();  // a file still open cannot be deleted
    discard();
    throw EWriteError("Stream-Schreibfehler");
  }
  if (!MoveFileExA(temporary.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    discard();
    ThrowCreateError(path, static_cast<int>(code));
  }
}

}  // namespace veltrano
