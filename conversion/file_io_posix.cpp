// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "conversion/file_io.h"
#include "conversion/file_io_detail.h"
#include "errors/errors.h"

namespace veltrano {

namespace {

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Gives the descriptor up without closing it.
  void Release() { fd_ = -1; }

 private:
  int fd_;
};

// Reads until count bytes are in or the file ends; returns the bytes read, or -1 with errno.
// With an offset, reads from there on and leaves the file's place alone.
ssize_t ReadFully(int fd, char* into, std::size_t count, std::int64_t offset = -1) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = offset < 0
                            ? ::read(fd, into + done, count - done)
                            : ::pread(fd, into + done, count - done,
                                      static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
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

namespace {

// Opens the regular file at path for reading, without waiting for anything: a pipe or a device
// put under the name must not keep the open waiting. Throws EFOpenError.
int OpenRegularFile(const std::string& path, struct stat& info) {
  detail::RunBeforeInputOpenHook(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) ThrowOpenError(path, errno);
  FileDescriptor file(fd);
  if (::fstat(fd, &info) != 0) ThrowOpenError(path, errno);
  if (S_ISDIR(info.st_mode)) ThrowOpenError(path, EISDIR);
  if (!S_ISREG(info.st_mode)) ThrowOpenError(path, kNotARegularFile);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  file.Release();
  return fd;
}

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
  struct stat info {};
  handle_ = OpenRegularFile(path, info);
  opened_ = CurrentStamp();
  ::posix_fadvise(Fd(handle_), 0, 0, POSIX_FADV_SEQUENTIAL);
}

InputFile::~InputFile() { ::close(Fd(handle_)); }

std::size_t InputFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
  const std::uint64_t left = opened_.size - std::min(offset, opened_.size);
  const ssize_t got =
      ReadFully(Fd(handle_), into, static_cast<std::size_t>(std::min<std::uint64_t>(size, left)),
                static_cast<std::int64_t>(offset));
  if (got < 0) ThrowOpenError(path_, errno);
  return static_cast<std::size_t>(got);
}

InputFile::Stamp InputFile::CurrentStamp() const {
  struct stat info {};
  if (::fstat(Fd(handle_), &info) != 0) ThrowOpenError(path_, errno);
  return {static_cast<std::uint64_t>(info.st_size), Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim)};
}

bool InputFile::HasChanged() const { return !(CurrentStamp() == opened_); }

std::string ReadWholeFile(const std::string& path) {
  struct stat info {};
  const int fd = OpenRegularFile(path, info);
  FileDescriptor file(fd);

  // One read of the size the file had at the open; a file that grows meanwhile is read on, but
  // only so far: something that writes without end must not fill the memory.
  const auto size = static_cast<std::size_t>(info.st_size);
  const std::size_t limit =
      size + std::min(kInputGrowthAllowance, std::numeric_limits<std::size_t>::max() - size);
  std::string bytes;
  std::size_t have = 0;
  std::size_t want = size == limit ? size : size + 1;
  bytes.reserve(want);
  AdviseHugePages(bytes.data(), want);
  while (want > 0) {
    bytes.resize(have + want);
    const ssize_t got = ReadFully(fd, bytes.data() + have, want);
    if (got < 0) ThrowOpenError(path, errno);
    have += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < want) break;
    want = std::min(std::max<std::size_t>(have, 64 * 1024), limit - have);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace veltrano
