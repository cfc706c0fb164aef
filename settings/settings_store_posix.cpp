#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

#include "settings/hive_file.h"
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

std::string JoinPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + "\\" + std::string(b);
}

bool IsValidPath(std::string_view path) {
  if (path.empty()) return true;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = path.find('\\', start);
    std::string_view part =
        path.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    if (!hive::IsStorableName(part, true)) return false;
    if (sep == std::string_view::npos) return true;
    start = sep + 1;
  }
}

// Every read and write meets a broken file again; one line per distinct fault is enough to tell
// the user which file and line keep the settings from being read.
void ReportOnce(std::string line) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  if (reported.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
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
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close (a late write error) is seen.
  bool Close() {
    int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class HiveFileStore : public SettingsStore {
 public:
  HiveFileStore(std::string file, std::string root)
      : file_(std::move(file)),
        root_(std::move(root)),
        usable_(!file_.empty() && IsValidPath(root_)) {}

  std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                    bool create) override {
    if (!usable_ || !IsValidPath(path)) return nullptr;
    const std::string full =
        JoinPath(parent ? static_cast<const HiveKey*>(parent)->path : root_, path);
    if (!create) {
      Loaded loaded = Load();
      if (!loaded.ok) return nullptr;
      if (full.empty()) return std::make_unique<HiveKey>(std::string());
      const hive::Key* key = loaded.hive.Find(full);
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
    if (!usable_) return std::nullopt;
    Loaded loaded = Load();
    if (!loaded.ok) return std::nullopt;
    const hive::Key* k = loaded.hive.Find(static_cast<const HiveKey&>(key).path);
    const hive::Value* v = k ? k->Get(name) : nullptr;
    if (!v) return std::nullopt;
    return StoredValue{v->kind, v->data};
  }

  bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                std::string_view data) override {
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

 private:
  struct Loaded {
    bool ok = false;
    hive::Hive hive;
  };

  Loaded Load() const {
    FileDescriptor fd(::open(file_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
      // No file, or no folder for it (a folder that cannot be created): nothing stored yet.
      if (errno == ENOENT || errno == ENOTDIR) return {true, {}};
      ReportOnce("Veltrano: the settings file " + file_ +
                 " cannot be read: " + std::strerror(errno));
      return {};
    }
    std::string text;
    char buffer[8192];
    while (true) {
      ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ReportOnce("Veltrano: the settings file " + file_ +
                   " cannot be read: " + std::strerror(errno));
        return {};
      }
      if (n == 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    auto parsed = hive::ParseHive(text);
    if (auto* error = std::get_if<hive::ParseError>(&parsed)) {
      ReportOnce("Veltrano: the settings file " + file_ + " cannot be read at line " +
                 std::to_string(error->line) + " (" + error->reason +
                 "), the file is left as it is: " + Printable(error->text));
      return {};
    }
    return {true, std::move(std::get<hive::Hive>(parsed))};
  }

  // One change as one step that no other writer can interleave with: lock, read anew, change,
  // replace the file whole. change returns false when it cannot be made, and says whether the
  // file must be written at all.
  bool Update(const std::function<bool(hive::Hive&, bool& changed)>& change) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    FileDescriptor lock(::open((file_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) return false;
    while (::flock(lock.get(), LOCK_EX) != 0) {
      if (errno != EINTR) return false;
    }
    Loaded loaded = Load();
    if (!loaded.ok) return false;
    bool changed = false;
    if (!change(loaded.hive, changed)) return false;
    return !changed || Replace(hive::FormatHive(loaded.hive));
  }

  // Writes text beside the file and renames it over the file, so that a crash or a full disk
  // leaves the earlier file whole.
  bool Replace(const std::string& text) {
    std::string temp = file_ + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0) ::fchmod(fd.get(), st.st_mode & 07777);
    bool ok = WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    ok = fd.Close() && ok;
    if (!ok || ::rename(temp.c_str(), file_.c_str()) != 0) {
      ::unlink(temp.c_str());
      return false;
    }
    // The rename itself must reach the disk before the change counts as made.
    FileDescriptor dir(::open(std::filesystem::path(file_).parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
  }

  std::string file_;
  std::string root_;
  bool usable_;
};

}  // namespace

namespace hive {

std::unique_ptr<SettingsStore> OpenHiveFileStore(std::string file, std::string root) {
  return std::make_unique<HiveFileStore>(std::move(file), std::move(root));
}

}  // namespace hive

std::unique_ptr<SettingsStore> OpenUserStore() { return OpenUserStoreAt({}); }

std::unique_ptr<SettingsStore> OpenUserStoreAt(const std::string& root) {
  return hive::OpenHiveFileStore(hive::DefaultHiveFilePath(), root);
}

}  // namespace veltrano
