// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/support/files.h"

#ifdef _WIN32
#include "platform/windows_names.h"
#endif

namespace veltrano {
namespace {

// What stands under a name, as the window and the command line both ask before a run.
TEST(FileSystem, TellsFilesFromFoldersAndEverythingElse) {
  const test::TempFolder folder;
  const std::string file = folder.PathOf("UserDb.bin");
  test::WriteFileBytes(file, "1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  const std::string sub = folder.PathOf("sub");
  std::filesystem::create_directory(sub);
  struct Case {
    std::string path;
    bool file;
    bool folder;
  };
  std::vector<Case> cases = {
      {file, true, false},
      {sub, false, true},
      {folder.PathOf("missing.bin"), false, false},
      {"", false, false},
  };
#ifdef _WIN32
  // A folder written as users write it, with a separator at its end.
  cases.push_back({sub + "\\", false, true});
  cases.push_back({sub + "/", false, true});
  // A device is no file.
  cases.push_back({"NUL", false, false});
  cases.push_back({file + "\\", false, false});
  // Names outside the code page and beyond MAX_PATH (the folder's name in UTF-8).
  std::string deep =
      Utf8FromWide(folder.path().wstring()) + "\\\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7";
  std::filesystem::create_directory(std::filesystem::path(WindowsPath(deep)));
  while (deep.size() < 300) {
    deep += "\\" + std::string(50, 'd');
    std::filesystem::create_directory(std::filesystem::path(WindowsPath(deep)));
  }
  test::WriteFileBytes(std::filesystem::path(WindowsPath(deep + "\\UserDb.bin")), "1234567\n");
  cases.push_back({deep, false, true});
  cases.push_back({deep + "\\", false, true});
  cases.push_back({deep + "\\UserDb.bin", true, false});
  cases.push_back({deep + "\\missing.bin", false, false});
#else
  std::filesystem::create_symlink(file, folder.PathOf("link.bin"));
  std::filesystem::create_symlink(folder.PathOf("gone.bin"), folder.PathOf("dangling.bin"));
  ASSERT_EQ(::mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
  cases.push_back({folder.PathOf("link.bin"), true, false});
  cases.push_back({folder.PathOf("dangling.bin"), false, false});
  cases.push_back({folder.PathOf("pipe"), false, false});
  cases.push_back({"/dev/null", false, false});
  cases.push_back({sub + "/", false, true});
  cases.push_back({file + "/", false, false});  // a file is no folder to look into
#endif
  for (const Case& c : cases) {
    EXPECT_EQ(IsExistingFile(c.path), c.file) << "'" << c.path << "'";
    EXPECT_EQ(IsExistingFolder(c.path), c.folder) << "'" << c.path << "'";
  }
}

}  // namespace
}  // namespace veltrano
