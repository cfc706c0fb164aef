// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <random>
#else
#include <stdlib.h>
#endif

namespace veltrano::test {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or replaces file with bytes.
inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The names of what a folder holds, to see what a writer left beside its file.
inline std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A folder of its own under the system's temporary folder, for one test, removed with all it
// holds when the object goes (also when the test fails). Throws std::runtime_error when none can
// be made.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "veltrano-test-") {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#ifdef _WIN32
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      std::filesystem::path candidate =
          base / (prefix + std::to_string(random()) + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) path_ = std::move(candidate);
    }
#else
    // mkdtemp: a fresh name, and a folder that only its owner may enter.
    std::string folder = (base / (prefix + "XXXXXX")).string();
    if (mkdtemp(folder.data()) != nullptr) path_ = folder;
#endif
    if (path_.empty()) throw std::runtime_error("no temporary folder in " + base.string());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Restores the working folder of its construction when it goes, also when the test fails; the
// test changes it as it needs meanwhile.
class WorkingFolderGuard {
 public:
  WorkingFolderGuard() : before_(std::filesystem::current_path()) {}
  ~WorkingFolderGuard() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  WorkingFolderGuard(const WorkingFolderGuard&) = delete;
  WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace veltrano::test
