#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "conversion/file_io.h"
#include "conversion/file_io_detail.h"
#include "conversion/path_folder.h"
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
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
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

// A database of hundreds of megabytes is read into fresh memory, and faulting it in 4 KiB pages
// costs more than the conversion; where the system keeps huge pages on request, ask for them.
void AdviseHugePages(void* data, std::size_t size) {
  constexpr std::uintptr_t kHuge = 2u << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

std::string FolderOrCurrent(const std::string& path) {
  const std::string folder = FolderOfPath(path);
  return folder.empty() ? std::string(".") : folder;
}

// The temporary names that this process's writers have given and not yet put in place, in
// fixed slots that a signal handler can read without taking a lock or touching the heap.
constexpr std::size_t kNameCapacity = 4096 + 64;
struct PendingName {
  std::atomic<int> state{0};  // kFree, kFilling or kNamed
  char name[kNameCapacity];
};
constexpr int kFree = 0;
constexpr int kFilling = 1;
constexpr int kNamed = 2;
static_assert(std::atomic<int>::is_always_lock_free);
PendingName pendingNames[8];

// Records name in a free slot for as long as it lives. A name that finds no slot, or is too
// long for one, is still removed by a later run once this process is gone.
class PendingNameRecord {
 public:
  PendingNameRecord() = default;
  PendingNameRecord(const PendingNameRecord&) = delete;
  PendingNameRecord& operator=(const PendingNameRecord&) = delete;
  ~PendingNameRecord() { Clear(); }
  void Set(const std::string& name) {
    Clear();
    if (name.size() >= kNameCapacity) return;
    for (PendingName& pending : pendingNames) {
      int expected = kFree;
      if (pending.state.compare_exchange_strong(expected, kFilling)) {
        std::memcpy(pending.name, name.c_str(), name.size() + 1);
        pending.state.store(kNamed);
        slot_ = &pending;
        return;
      }
    }
  }
  void Clear() {
    if (slot_ != nullptr) slot_->state.store(kFree);
    slot_ = nullptr;
  }

 private:
  PendingName* slot_ = nullptr;
};

// Whether the file that path names is one the user keeps from being written: no write
// permission for anybody (as the read-only attribute, which holds for an administrator too), or
// none for this process. Sets errno to the reason.
bool IsWriteProtected(const struct stat& info, const std::string& path) {
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    errno = EACCES;
    return true;
  }
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// The path under which the open descriptor fd of this process can be linked into a folder.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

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

std::size_t InputFile::Read(char* into, std::size_t size) {
  const std::uint64_t left = opened_.size - std::min(position_, opened_.size);
  const ssize_t got =
      ReadFully(Fd(handle_), into, static_cast<std::size_t>(std::min<std::uint64_t>(size, left)));
  if (got < 0) ThrowOpenError(path_, errno);
  position_ += static_cast<std::uint64_t>(got);
  return static_cast<std::size_t>(got);
}

void InputFile::Rewind() {
  if (::lseek(Fd(handle_), 0, SEEK_SET) != 0) ThrowOpenError(path_, errno);
  position_ = 0;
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

struct AtomicFileWriter::State {
  std::string path;  // empty until Commit for a writer whose name comes then
  FileDescriptor file;
  bool nameAtCommit = false;
  int createError = 0;  // what kept a writer whose name comes at Commit from creating its file
  std::uint64_t written = 0;
  // Empty while the file has no name.
  std::string temporary;
  PendingNameRecord pending;
  bool failed = false;
  bool committed = false;

  // Gives the file a temporary name in path's folder, from the unnamed file's descriptor.
  bool LinkTemporary() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      temporary = detail::TemporaryNameFor(path, static_cast<unsigned long>(::getpid()));
      pending.Set(temporary);
      if (LinkAs(temporary)) return true;
      if (errno != EEXIST) break;
    }
    const int code = errno;
    pending.Clear();
    temporary.clear();
    errno = code;
    return false;
  }
  bool LinkAs(const std::string& name) const {
    return ::linkat(AT_FDCWD, DescriptorPath(file.get()).c_str(), AT_FDCWD, name.c_str(),
                    AT_SYMLINK_FOLLOW) == 0;
  }
  // Creates the file in the folder of namedLike: without a name where the system can, else as a
  // temporary file named after namedLike. Returns errno, or 0.
  int Create(const std::string& namedLike) {
#ifdef O_TMPFILE
    // A file without a name: a kill before Commit leaves nothing under any name. Only of use when
    // it can be linked into the folder at the end.
    file.Reset(::open(FolderOrCurrent(namedLike).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() >= 0 && ::access(DescriptorPath(file.get()).c_str(), F_OK) != 0) {
      file.Reset(-1);  // no /proc (a bare chroot)
    }
#endif
    if (file.get() >= 0) return 0;
    // No unnamed files here (another system, or a file system without them): a named one,
    // recorded before it exists so that a signal handler never misses it.
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
      temporary = detail::TemporaryNameFor(namedLike, static_cast<unsigned long>(::getpid()));
      pending.Set(temporary);
      file.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (file.get() < 0 && errno != EEXIST) break;
    }
    if (file.get() >= 0) return 0;
    const int code = errno;
    temporary.clear();
    pending.Clear();
    return code;
  }
  void Discard() {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
    pending.Clear();
  }
};

namespace {

// Refuses a write-protected file under path, and gives fd the permissions of the file it
// replaces: truncating the earlier file would have kept them. Throws EFCreateError.
void TakeOverFrom(const std::string& path, int fd) {
  struct stat earlier {};
  const bool replaces = ::stat(path.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
  if (replaces && IsWriteProtected(earlier, path)) ThrowCreateError(path, errno);
  if (replaces && fd >= 0) ::fchmod(fd, earlier.st_mode & 07777);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.path = path;
  TakeOverFrom(path, -1);
  if (const int code = s.Create(path)) ThrowCreateError(path, code);
  TakeOverFrom(path, s.file.get());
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
#if defined(__linux__)
  // The write-back of what is written starts now, while the writer's user goes on, so that the
  // flush at the end finds little left to do.
  ::sync_file_range(s.file.get(), static_cast<off_t>(s.written), static_cast<off_t>(data.size()),
                    SYNC_FILE_RANGE_WRITE);
#endif
  s.written += data.size();
}

void AtomicFileWriter::Commit(const std::string& path) {
  State& s = *state_;
  if (s.createError != 0) ThrowCreateError(path, s.createError);
  s.path = path;
  TakeOverFrom(path, s.file.get());
  Commit();
}

void AtomicFileWriter::Commit() {
  State& s = *state_;
  if (s.failed || ::fsync(s.file.get()) != 0) {
    s.failed = true;
    throw EWriteError("Stream-Schreibfehler");
  }
  if (s.temporary.empty()) {
    // Unnamed until now. Where nothing has the name yet, the file takes it at once; otherwise it
    // gets a temporary name for the rename over the earlier file.
    if (!s.LinkAs(s.path) && (errno != EEXIST || !s.LinkTemporary())) {
      ThrowCreateError(s.path, errno);
    }
    // The data reached the disk with the fsync; a failing close loses nothing more.
    s.file.Close();
  } else if (s.file.Close() != 0) {
    s.failed = true;
    throw EWriteError("Stream-Schreibfehler");
  }
  if (!s.temporary.empty()) {
    if (::rename(s.temporary.c_str(), s.path.c_str()) != 0) {
      const int code = errno;
      s.Discard();
      ThrowCreateError(s.path, code);
    }
    s.temporary.clear();
    s.pending.Clear();
  }
  s.committed = true;

  // Make the new name itself durable; the file is in place already, so a failure here is no
  // failure of the write.
  const int dir = ::open(FolderOrCurrent(s.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void RemoveAbandonedTemporaryFiles(const std::string& folder, std::string_view namePrefix) {
  const int dirFd =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return;
  }
  const auto self = static_cast<unsigned long>(::getpid());
  while (const dirent* entry = ::readdir(dir)) {
    const unsigned long process = detail::TemporaryFileProcess(entry->d_name, namePrefix);
    if (process == 0 || process == self) continue;
    // Only a regular file of this user whose process has ended; kill with no signal only asks.
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    if (process > static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) ||
        (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH)) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

void RemoveTemporaryFilesOnSignal() noexcept {
  for (PendingName& pending : pendingNames) {
    if (pending.state.load() == kNamed) ::unlink(pending.name);
  }
}

}  // namespace veltrano
