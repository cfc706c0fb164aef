#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "conversion/errors.h"
#include "conversion/file_io.h"
#include "conversion/path_folder.h"

namespace veltrano {

namespace {

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and returns close's result, so that a late write error is not lost.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Reads until count bytes are in or the file ends; returns the bytes read, or -1 with errno.
ssize_t ReadFully(int fd, char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd, into + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool WriteFully(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (put == 0) return false;
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A name in the folder of path that no other writer (another run, another process) uses.
std::string TemporaryNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// A database of hundreds of megabytes is read into fresh memory, and faulting it in 4 KiB pages
// costs more than the conversion; where the system keeps huge pages on request, ask for them.
void AdviseHugePages(void* data, std::size_t size) {
  constexpr std::uintptr_t kHuge = 2u << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

std::string SystemMessage(int code) { return std::strerror(code); }

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowOpenError(path, errno);
  FileDescriptor file(fd);

  struct stat info {};
  if (::fstat(fd, &info) != 0) ThrowOpenError(path, errno);
  if (S_ISDIR(info.st_mode)) ThrowOpenError(path, EISDIR);

  // One read of the size the file has now; a file that grows meanwhile, or one that tells no
  // size (a pipe), is read on to its end.
  std::string bytes;
  std::size_t have = 0;
  std::size_t want = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  bytes.reserve(want + 1);
  AdviseHugePages(bytes.data(), want + 1);
  for (;;) {
    bytes.resize(have + want + 1);
    const ssize_t got = ReadFully(fd, bytes.data() + have, want + 1);
    if (got < 0) ThrowOpenError(path, errno);
    have += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < want + 1) break;
    want = std::max<std::size_t>(have, 64 * 1024);
  }
  bytes.resize(have);
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view data) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryNameFor(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) ThrowCreateError(path, errno);
  FileDescriptor file(fd);
  // Truncating the earlier file would have kept its permissions; the replacement keeps them too.
  struct stat earlier {};
  if (::stat(path.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode))
    ::fchmod(fd, earlier.st_mode & 07777);

  // Until the rename the real name still holds the earlier file; a failure only has to take
  // the temporary file away again.
  const auto discard = [&temporary] { ::unlink(temporary.c_str()); };
  if (!WriteFully(fd, data) || ::fsync(fd) != 0 || file.Close() != 0) {
    discard();
    throw EWriteError("Stream-Schreibfehler");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    discard();
    ThrowCreateError(path, code);
  }

  // Make the rename itself durable; the file is in place already, so a failure here is no
  // failure of the write.
  const std::string folder = FolderOfPath(path);
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace veltrano
