// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_replacement.h"
#include "settings/hive_file.h"
#include "settings/key_path.h"
#include "settings/settings_file_rules.h"
#include "settings/settings_store.h"

namespace veltrano {
namespace hive {

std::string DefaultHiveFilePath() {
  std::string base;
  // A relative XDG_CONFIG_HOME is to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    base = std::string(home) + "/.config";
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') {
    base = std::string(pw->pw_dir) + "/.config";
  } else {
    return {};
  }
  return base + "/veltrano/user.reg";
}

}  // namespace hive

namespace {

class HiveKey : public StoreKey {
 public:
  explicit HiveKey(std::string p) : path(std::move(p)) {}
  std::string path;
};

// Every read and write meets a broken file again; one line per distinct fault is enough to tell
// the user which file and line keep the settings from being read.
// Returns whether the line was new.
bool ReportOnce(std::string line) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  if (!reported.insert(line).second) return false;
  std::fprintf(stderr, "%s\n", line.c_str());
  return true;
}

std::string Printable(std::string_view text) {
  constexpr std::size_t kMax = 120;
  std::string out;
  for (char c : text.substr(0, kMax)) {
    out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  }
  if (text.size() > kMax) out += "...";
  return out;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close (a late write error) is seen.
  bool Close() {
    int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A notice that no start has shown yet, with the file that keeps it for the next start (the
// store's file + kNoticeSuffix), which taking it removes: a file kept aside during a close is
// named by the next start.
struct Notice {
  std::string line;
  std::string keptIn;
};

constexpr const char* kNoticeSuffix = ".notice";

std::mutex noticeMutex;
std::vector<Notice> pendingNotices;
// The notice files that this process has looked at: each start tells their lines once.
std::set<std::string> noticeFilesRead;

void AddNotice(std::string line, std::string keptIn = {}) {
  std::lock_guard lock(noticeMutex);
  pendingNotices.push_back(Notice{std::move(line), std::move(keptIn)});
}

// Appends line to the notice file noticeFile, where the next start finds it should this one end
// before it shows it. Called under the store's lock.
void KeepNotice(const std::string& noticeFile, const std::string& line) {
  const int fd = ::open(noticeFile.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string text = line + "\n";
  (void)!::write(fd, text.data(), text.size());
  ::close(fd);
}

// Takes the lines that an earlier start left in noticeFile, the first time this process asks.
void ReadEarlierNotices(const std::string& noticeFile) {
  {
    std::lock_guard lock(noticeMutex);
    if (!noticeFilesRead.insert(noticeFile).second) return;
  }
  const int fd =
      ::open(noticeFile.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  std::string text;
  char buffer[4096];
  ssize_t n;
  // A notice file is a few lines; one that is not is no notice file of the store's.
  while (text.size() < 64 * 1024 &&
         ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) AddNotice(text.substr(start, end - start), noticeFile);
    start = end + 1;
  }
}

std::atomic<bool> unnamedTemporaryFiles{true};

// How long an operation waits for the store's lock while another program holds it: far longer
// than any write of another instance takes, and short enough that a program that keeps the lock
// (hung, or stopped in a debugger) does not hold up a window's start or close for ever. flock has
// no timeout of its own: the lock is asked for anew every few milliseconds.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(20);

// The lock files that a wait of this process gave up on: a start waits once, and after that
// asks once, until it has had the lock again.
std::mutex givenUpMutex;
std::set<std::string> givenUpLocks;

bool GaveUpOn(const std::string& lockFile) {
  std::lock_guard lock(givenUpMutex);
  return givenUpLocks.count(lockFile) != 0;
}

void SetGivenUp(const std::string& lockFile, bool givenUp) {
  std::lock_guard lock(givenUpMutex);
  if (givenUp) {
    givenUpLocks.insert(lockFile);
  } else {
    givenUpLocks.erase(lockFile);
  }
}

constexpr const char* kTooLarge = "as it is larger than 16 MiB";
constexpr const char* kLockHeld = "is held by another program";
constexpr const char* kNotAFile = "as it is not a regular file";

// Renames from to to, never over something that is there already.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: the store's lock keeps other writers of the store away.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

class HiveFileStore : public SettingsStore {
 public:
  HiveFileStore(std::string file, std::string root)
      : file_(std::move(file)),
        root_(std::move(root)),
        usable_(!file_.empty() && hive::IsStorablePath(root_)) {}

  std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                    bool create) override {
    lastFailure_ = StoreFailure::Other;
    if (!usable_ || !hive::IsStorablePath(path)) return nullptr;
    const std::string full =
        JoinKeyPath(parent ? static_cast<const HiveKey*>(parent)->path : root_, path);
    if (!create) {
      Loaded loaded = Load();
      if (!loaded.ok) return nullptr;
      if (full.empty()) return std::make_unique<HiveKey>(std::string());
      const hive::Key* key = loaded.hive->Find(full);
      return key ? std::make_unique<HiveKey>(key->path) : nullptr;
    }
    std::string found;
    bool ok = Update([&](hive::Hive& h, bool& changed) {
      if (!full.empty()) found = h.Create(full, &changed).path;
      return true;
    });
    return ok ? std::make_unique<HiveKey>(std::move(found)) : nullptr;
  }

  std::optional<ValueInfo> QueryValue(const StoreKey& key, std::string_view name) override {
    auto value = ReadValue(key, name);
    if (!value) return std::nullopt;
    return ValueInfo{value->kind, static_cast<std::uint32_t>(value->data.size())};
  }

  std::optional<StoredValue> ReadValue(const StoreKey& key, std::string_view name) override {
    lastFailure_ = StoreFailure::Other;
    if (!usable_) return std::nullopt;
    Loaded loaded = Load();
    if (!loaded.ok) return std::nullopt;
    const hive::Key* k = loaded.hive->Find(static_cast<const HiveKey&>(key).path);
    const hive::Value* v = k ? k->Get(name) : nullptr;
    if (!v) return std::nullopt;
    return StoredValue{v->kind, v->data};
  }

  bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                std::string_view data) override {
    lastFailure_ = StoreFailure::Other;
    if (!usable_ || !hive::IsStorableName(name, false)) return false;
    const std::string& path = static_cast<const HiveKey&>(key).path;
    return Update([&](hive::Hive& h, bool& changed) {
      // The root exists without a section of its own; any other location must still be there.
      hive::Key* k = path.empty() ? &h.Create(path) : h.Find(path);
      if (!k) return false;
      changed = k->Set(hive::Value{std::string(name), kind, std::string(data)});
      return true;
    });
  }

  StoreFailure LastFailure() const override { return lastFailure_; }

 private:
  // The file as last read: every read of a start asks again, and a file that has not changed
  // is not read again.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const Identity& o) const {
      return device == o.device && inode == o.inode && size == o.size &&
             modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
             changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
  };

  struct Loaded {
    bool ok = false;
    std::shared_ptr<const hive::Hive> hive;
    // Set when the file is there but is no settings file this store can read: why not.
    std::optional<std::string> unreadable;
    // What is there is no file at all (a FIFO, a folder, a device).
    bool notAFile = false;
  };

  static Loaded Empty() { return {true, std::make_shared<const hive::Hive>(), {}}; }
  static Loaded Unreadable(std::string why) { return {false, nullptr, std::move(why)}; }
  static Loaded NotAFile() { return {false, nullptr, kNotAFile, true}; }

  // Reads and parses the file. With useCache, an unchanged file gives the hive read before.
  Loaded Read(bool useCache) {
    // Without blocking: a FIFO in the file's place would wait for a writer for ever.
    auto failed = [this] {
      ReportOnce("Veltrano: the settings file " + file_ +
                 " cannot be read: " + std::strerror(errno));
      return Loaded{};
    };
    FileDescriptor fd(::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
      // No file, or no folder for it (a folder that cannot be created): nothing stored yet.
      if (errno == ENOENT || errno == ENOTDIR) return Empty();
      // A socket.
      if (errno == ENXIO) return NotAFile();
      return failed();
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failed();
    if (!S_ISREG(st.st_mode)) return NotAFile();
    if (static_cast<std::uintmax_t>(st.st_size) > hive::kMaxHiveFileSize) {
      return Unreadable(kTooLarge);
    }
    const Identity identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    if (useCache && cache_ && identity == cacheIdentity_) return {true, cache_, {}};

    // A file that grows while it is read is read no further than past the limit.
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t length = 0;
    while (length <= hive::kMaxHiveFileSize) {
      if (length == text.size()) text.resize(std::min(text.size() * 2, hive::kMaxHiveFileSize + 1));
      ssize_t n = ::read(fd.get(), text.data() + length, text.size() - length);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return failed();
      if (n == 0) break;
      length += static_cast<std::size_t>(n);
    }
    if (length > hive::kMaxHiveFileSize) return Unreadable(kTooLarge);
    text.resize(length);

    auto parsed = hive::ParseHive(text);
    if (auto* error = std::get_if<hive::ParseError>(&parsed)) {
      return Unreadable("at line " + std::to_string(error->line) + " (" + error->reason +
                        "): " + Printable(error->text));
    }
    auto hive = std::make_shared<const hive::Hive>(std::move(std::get<hive::Hive>(parsed)));
    cache_ = hive;
    cacheIdentity_ = identity;
    return {true, std::move(hive), {}};
  }

  // A read outside a change. A file that cannot be read is kept aside under the lock.
  Loaded Load() {
    ReadEarlierNotices(file_ + kNoticeSuffix);
    Loaded loaded = Read(true);
    if (!loaded.unreadable) return loaded;
    FileDescriptor lock = Lock();
    if (lock.get() < 0) return NotKeptAside(FollowLinks(file_), *loaded.unreadable, lockFailure_);
    return LoadLocked();
  }

  // A read under the lock. A file that is there but cannot be read would fail every read and
  // write from now on: it is renamed aside, nothing of it lost, and the store starts anew.
  Loaded LoadLocked() {
    Loaded loaded = Read(false);
    if (!loaded.unreadable) return loaded;
    // A settings file kept elsewhere is kept aside there, and the link goes on to the fresh one.
    // Where the link leads to no file (a FIFO, a device such as /dev/null), that is not the
    // user's to move: the link itself is kept aside.
    const std::string target = loaded.notAFile ? file_ : FollowLinks(file_);
    const std::string base = target + ".unreadable-" + LocalTimeStamp();
    std::string aside = base;
    bool kept = false;
    for (int n = 2; !kept && n < 100; ++n) {
      kept = RenameWithoutReplacing(target, aside);
      if (!kept && errno != EEXIST) break;
      if (!kept) aside = base + "-" + std::to_string(n);
    }
    if (!kept) return NotKeptAside(target, *loaded.unreadable, std::strerror(errno));
    std::fprintf(stderr, "Veltrano: the settings file %s cannot be read %s; kept as %s\n",
                 target.c_str(), loaded.unreadable->c_str(), aside.c_str());
    const std::string notice = "Settings file " + target + " could not be read; kept as " + aside +
                               "; starting with defaults";
    KeepNotice(file_ + kNoticeSuffix, notice);
    AddNotice(notice, file_ + kNoticeSuffix);
    // A fresh file at once, so that the folder shows what happened; should it fail, the next
    // write makes it.
    Replace(hive::FormatHive(hive::Hive{}));
    return Empty();
  }

  // Tells once that target cannot be read (why) and, for reason, cannot be renamed aside either
  // (a folder without write access, a lock that another program holds): the store fails as it
  // is.
  static Loaded NotKeptAside(const std::string& target, const std::string& why,
                             const std::string& reason) {
    if (ReportOnce("Veltrano: the settings file " + target + " cannot be read " + why +
                   ", and it cannot be kept aside: " + reason)) {
      AddNotice("Settings file " + target + " could not be read nor kept aside (" + reason +
                "); settings cannot be saved");
    }
    return {};
  }

  // Returns the store's lock, held until the descriptor is closed, or -1 when it cannot be had,
  // with lockFailure_ saying why and naming the lock file: after kLockWait of another program
  // holding it (LastFailure Locked; only the first time in this process, later ones ask once),
  // or when the lock file is a link or no regular file.
  FileDescriptor Lock() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
      lockFailure_ = ec.message();
      return FileDescriptor(-1);
    }
    const std::string lockFile = file_ + ".lock";
    FileDescriptor lock = OpenLockFile(lockFile);
    if (lock.get() < 0) return lock;
    // A start waits once for a lock that another program keeps; after that it asks once.
    const bool wait = !GaveUpOn(lockFile);
    const auto deadline =
        std::chrono::steady_clock::now() + (wait ? std::chrono::steady_clock::duration(kLockWait)
                                                 : std::chrono::steady_clock::duration::zero());
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) {
        lockFailure_ = "the lock file " + lockFile + " cannot be locked: " + std::strerror(errno);
        return FileDescriptor(-1);
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        // Said when a wait runs out, so that a slow start can be told by its cause.
        if (wait) {
          std::fprintf(stderr,
                       "Veltrano: the lock file %s is held by another program; gave up waiting "
                       "for it after %lld s\n",
                       lockFile.c_str(), static_cast<long long>(kLockWait.count()));
        }
        SetGivenUp(lockFile, true);
        lastFailure_ = StoreFailure::Locked;
        lockFailure_ = "the lock file " + lockFile + " " + kLockHeld;
        return FileDescriptor(-1);
      }
      std::this_thread::sleep_for(kLockRetry);
    }
    SetGivenUp(lockFile, false);
    return lock;
  }

  // Opens the lock file, never through a link (which would make a file wherever it leads,
  // outside the settings' folder) nor as a terminal or another kind of file: each of those
  // fails the store, told once with the lock file's name.
  FileDescriptor OpenLockFile(const std::string& lockFile) {
    FileDescriptor lock(::open(
        lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600));
    const int error = errno;
    struct stat st {};
    const bool link = lock.get() < 0 && ::lstat(lockFile.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (lock.get() >= 0 && ::fstat(lock.get(), &st) == 0 && S_ISREG(st.st_mode)) return lock;
    if (link) {
      lockFailure_ = "the lock file " + lockFile + " is a symbolic link";
    } else if (lock.get() >= 0 || error == EISDIR || error == ENXIO) {
      lockFailure_ = "the lock file " + lockFile + " is not a regular file";
    } else {
      lockFailure_ = "the lock file " + lockFile + " cannot be opened: " + std::strerror(error);
    }
    if (ReportOnce("Veltrano: the settings file " + file_ + " cannot be saved: " + lockFailure_)) {
      AddNotice("Settings file " + file_ + " cannot be saved: " + lockFailure_);
    }
    return FileDescriptor(-1);
  }

  // One change as one step that no other writer can interleave with: lock, read anew, change,
  // replace the file whole. change returns false when it cannot be made, and says whether the
  // file must be written at all.
  bool Update(const std::function<bool(hive::Hive&, bool& changed)>& change) {
    ReadEarlierNotices(file_ + kNoticeSuffix);
    FileDescriptor lock = Lock();
    if (lock.get() < 0) return false;
    Loaded loaded = LoadLocked();
    if (!loaded.ok) return false;
    hive::Hive hive = *loaded.hive;
    bool changed = false;
    if (!change(hive, changed)) return false;
    if (!changed) return true;
    const std::string text = hive::FormatHive(hive);
    // A file that the next read would refuse and keep aside, with every setting in it, is
    // never written: the change fails and the file stays as it was.
    if (text.size() > hive::kMaxHiveFileSize) {
      ReportOnce("Veltrano: the settings file " + file_ + " would grow larger than 16 MiB; " +
                 "the change is not saved");
      return false;
    }
    return Replace(text);
  }

  // Replaces the file whole, so that a crash or a full disk leaves the earlier file whole; the
  // new file has no name until it is complete, so that a writer killed on the way leaves nothing
  // behind. Called under the store's lock, as SettingsFileRules asks.
  bool Replace(const std::string& text) {
    FileReplacement file(file_, SettingsFileRules(unnamedTemporaryFiles.load()));
    return file.Write(text) && file.Commit();
  }

  std::string file_;
  std::string root_;
  bool usable_;
  std::shared_ptr<const hive::Hive> cache_;
  Identity cacheIdentity_;
  StoreFailure lastFailure_ = StoreFailure::Other;
  // Why the last Lock failed, naming the lock file.
  std::string lockFailure_;
};

}  // namespace

namespace hive {

std::unique_ptr<SettingsStore> OpenHiveFileStore(std::string file, std::string root) {
  return std::make_unique<HiveFileStore>(std::move(file), std::move(root));
}

void UseUnnamedTemporaryFiles(bool use) { unnamedTemporaryFiles = use; }

}  // namespace hive

std::unique_ptr<SettingsStore> OpenUserStore() { return OpenUserStoreAt({}); }

std::vector<std::string> TakeStoreNotices() {
  std::lock_guard lock(noticeMutex);
  std::vector<std::string> lines;
  for (Notice& notice : std::exchange(pendingNotices, {})) {
    // Told now: the next start has no need of it.
    if (!notice.keptIn.empty()) ::unlink(notice.keptIn.c_str());
    lines.push_back(std::move(notice.line));
  }
  return lines;
}

std::unique_ptr<SettingsStore> OpenUserStoreAt(const std::string& root) {
  return hive::OpenHiveFileStore(hive::DefaultHiveFilePath(), root);
}

}  // namespace veltrano
