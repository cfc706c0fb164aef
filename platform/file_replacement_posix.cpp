// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/file_replacement.h"
#include "platform/file_replacement_state.h"

namespace veltrano {

namespace {

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

std::string FolderOrCurrent(const std::string& path) {
  const std::size_t name = detail::NameStart(path);
  return name == 0 ? std::string(".") : path.substr(0, name);
}

// The path under which the open descriptor fd of this process can be linked into a folder.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The temporary names that this process's replacements have given and not yet put in place, in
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
constexpr int kPendingSlots = 8;
PendingName pendingNames[kPendingSlots];

void ClearPending(int& slot) {
  if (slot >= 0) pendingNames[slot].state.store(kFree);
  slot = -1;
}

// Records name in a free slot until ClearPending. A name that finds no slot, or is too long for
// one, is still removed by a later sweep once this process is gone.
void SetPending(int& slot, const std::string& name) {
  ClearPending(slot);
  if (name.size() >= kNameCapacity) return;
  for (int i = 0; i < kPendingSlots; ++i) {
    int expected = kFree;
    if (pendingNames[i].state.compare_exchange_strong(expected, kFilling)) {
      std::memcpy(pendingNames[i].name, name.c_str(), name.size() + 1);
      pendingNames[i].state.store(kNamed);
      slot = i;
      return;
    }
  }
}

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

// The temporary name for path of this process. One of its own process id that is there already
// was left by an earlier process of that id: with one writer of a target at a time in a process,
// nobody writes it now.
std::string NextTemporaryName(const std::string& path, TemporaryNaming naming) {
  std::string name = detail::TemporaryNameFor(path, static_cast<unsigned long>(::getpid()), naming);
  if (naming == TemporaryNaming::PerProcess) ::unlink(name.c_str());
  return name;
}

bool LinkAs(int fd, const std::string& name) {
  return ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), AT_FDCWD, name.c_str(),
                  AT_SYMLINK_FOLLOW) == 0;
}

// Closes fd; returns close's result, so that a late write error is not lost.
int CloseNow(std::intptr_t& handle) {
  const int result = ::close(Fd(handle));
  handle = -1;
  return result;
}

}  // namespace

int FileReplacement::State::TakeOver(const std::string& target) {
  struct stat earlier {};
  const bool replaces = ::stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
  if (replaces && options.refuseWriteProtected && IsWriteProtected(earlier, target)) return errno;
  // Truncating the earlier file would have kept its permissions.
  if (replaces && handle >= 0) ::fchmod(Fd(handle), earlier.st_mode & 07777);
  return 0;
}

int FileReplacement::State::Create(const std::string& namedLike) {
  const auto mode = static_cast<mode_t>(options.newFileMode);
#ifdef O_TMPFILE
  // A file without a name: a kill before Commit leaves nothing under any name. Only of use when
  // it can be linked into the folder at the end.
  if (options.unnamed) {
    handle = ::open(FolderOrCurrent(namedLike).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (handle >= 0 && ::access(DescriptorPath(Fd(handle)).c_str(), F_OK) != 0) {
      CloseNow(handle);  // no /proc (a bare chroot)
    }
    if (handle >= 0) return 0;
  }
#endif
  // No unnamed files here (another system, or a file system without them): a named one,
  // recorded before it exists so that a signal handler never misses it.
  for (int attempt = 0; attempt < 100 && handle < 0; ++attempt) {
    temporary = NextTemporaryName(namedLike, options.naming);
    SetPending(pendingSlot, temporary);
    handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (handle < 0 && errno != EEXIST) break;
  }
  if (handle >= 0) return 0;
  const int code = errno;
  temporary.clear();
  ClearPending(pendingSlot);
  return code;
}

int FileReplacement::State::WriteData(std::string_view data) {
  if (!WriteFully(Fd(handle), data)) return errno != 0 ? errno : EIO;
#if defined(__linux__)
  // The write-back of what is written starts while the writer goes on, so that the flush at the
  // end finds little left to do: once a megabyte has gathered, since a call per block of a run
  // cost more than the start it gave the flush (and a tmpfs writes nothing back at all).
  constexpr std::uint64_t kWriteBackStep = std::uint64_t{1} << 20;
  const std::uint64_t end = written + data.size();
  if (end - writeBackStarted >= kWriteBackStep) {
    ::sync_file_range(Fd(handle), static_cast<off_t>(writeBackStarted),
                      static_cast<off_t>(end - writeBackStarted), SYNC_FILE_RANGE_WRITE);
    writeBackStarted = end;
  }
#endif
  return 0;
}

ReplacementFailure FileReplacement::State::PutInPlace() {
  using Step = ReplacementFailure::Step;
  if (::fsync(Fd(handle)) != 0) return {Step::Write, errno};
  if (temporary.empty()) {
    // Unnamed until now. Where nothing has the name yet, the file takes it at once; otherwise it
    // gets a temporary name for the rename over the earlier file.
    bool linked = LinkAs(Fd(handle), path);
    for (int attempt = 0; !linked && errno == EEXIST && attempt < 100; ++attempt) {
      temporary = NextTemporaryName(path, options.naming);
      SetPending(pendingSlot, temporary);
      linked = LinkAs(Fd(handle), temporary);
    }
    if (!linked) {
      const int code = errno;
      temporary.clear();
      ClearPending(pendingSlot);
      return {Step::Create, code};
    }
    // The data reached the disk with the fsync; a failing close loses nothing more.
    CloseNow(handle);
  } else if (CloseNow(handle) != 0) {
    return {Step::Write, errno};
  }
  if (!temporary.empty()) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      const int code = errno;
      Discard();
      return {Step::Create, code};
    }
    temporary.clear();
    ClearPending(pendingSlot);
  }
  // Make the new name itself durable; the file is in place already, so a failure here is no
  // failure of the write.
  const int dir = ::open(FolderOrCurrent(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void FileReplacement::State::Discard() {
  if (handle >= 0) CloseNow(handle);
  if (!temporary.empty()) ::unlink(temporary.c_str());
  temporary.clear();
  ClearPending(pendingSlot);
}

std::string FollowLinks(const std::string& path) {
  const auto folderOf = [](const std::string& file) {
    std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
  };
  std::string followed = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(followed.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string target(static_cast<std::size_t>(st.st_size) + 256, '\0');
    const ssize_t n = ::readlink(followed.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
    target.resize(static_cast<std::size_t>(n));
    followed = target.front() == '/' ? target : folderOf(followed) + "/" + target;
  }
  if (followed == path) return followed;
  // The name that the user is told: the folder without the ".." of a relative link.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::canonical(folderOf(followed), ec);
  return ec ? followed : (folder / std::filesystem::path(followed).filename()).string();
}

namespace detail {

void RemoveAbandoned(const std::string& folder, std::string_view namePrefix, TemporaryNaming naming,
                     bool wholeName) {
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
    const unsigned long process =
        TemporaryFileProcess(entry->d_name, namePrefix, naming, wholeName);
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

}  // namespace detail

void RemoveTemporaryFilesOnSignal() noexcept {
  for (PendingName& pending : pendingNames) {
    if (pending.state.load() == kNamed) ::unlink(pending.name);
  }
}

}  // namespace veltrano
