// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_names.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "settings/settings_file_rules.h"
#include "tests/support/files.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

unsigned long ThisProcess() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(getpid());
#endif
}

using test::FilesIn;

bool Replace(const std::string& path, const std::string& bytes, const ReplacementOptions& options) {
  FileReplacement file(path, options);
  return file.Write(bytes) && file.Commit();
}

// The two sets of rules the programs write with, each with the unnamed temporary file and with
// the named one of systems that have none: the engine's files (the options' defaults) and the
// settings file.
// What each set of rules must do, written out here rather than read from the options under test:
// the settings are the user's alone, and a link to dotfiles kept elsewhere stays a link.
struct RulesCase {
  const char* label;
  ReplacementOptions options;
  unsigned newFileMode;  // under the umask 022
  bool refusesWriteProtected;
  bool followsLinks;
};

void PrintTo(const RulesCase& rules, std::ostream* out) { *out << rules.label; }

ReplacementOptions EngineRules(bool unnamed) {
  ReplacementOptions options;
  options.unnamed = unnamed;
  return options;
}

class ReplacementRulesTest : public ::testing::TestWithParam<RulesCase> {
 protected:
  const ReplacementOptions& options() const { return GetParam().options; }
  test::TempFolder folder;
  std::string target = folder.PathOf("target.txt");
};

TEST_P(ReplacementRulesTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
  ASSERT_TRUE(Replace(target, "first", options()));
  EXPECT_EQ(test::ReadFileBytes(target), "first");
  ASSERT_TRUE(Replace(target, std::string(100000, 'x'), options()));
  EXPECT_EQ(test::ReadFileBytes(target), std::string(100000, 'x'));
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"target.txt"});
}

// Uncommitted, the replacement takes its temporary file away and the earlier file stays.
TEST_P(ReplacementRulesTest, AReplacementEndedUncommittedLeavesTheEarlierFile) {
  test::WriteFileBytes(target, "earlier");
  {
    FileReplacement file(target, options());
    ASSERT_TRUE(file.Write("later"));
  }
  EXPECT_EQ(test::ReadFileBytes(target), "earlier");
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"target.txt"});
}

TEST_P(ReplacementRulesTest, AWriteProtectedTargetIsRefusedOrReplacedAsTheRulesSay) {
  test::WriteFileBytes(target, "kept");
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(target, readOnly);
  ASSERT_EQ(options().refuseWriteProtected, GetParam().refusesWriteProtected);
  if (!GetParam().refusesWriteProtected) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows moves no file over a read-only one";
#else
    ASSERT_TRUE(Replace(target, "replaced", options()));
    EXPECT_EQ(test::ReadFileBytes(target), "replaced");
    EXPECT_EQ(fs::status(target).permissions(), readOnly);
#endif
  } else {
    FileReplacement file(target, options());
    EXPECT_EQ(file.failure().step, ReplacementFailure::Step::Create);
    EXPECT_FALSE(file.Write("replaced"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(test::ReadFileBytes(target), "kept");
    EXPECT_EQ(fs::status(target).permissions(), readOnly);
  }
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"target.txt"});
  fs::permissions(target, fs::perms::owner_all);
}

#ifndef _WIN32
TEST_P(ReplacementRulesTest, ANewFileHasTheRulesModeAndAReplacedOneKeepsItsOwn) {
  const mode_t mask = umask(022);
  const bool replaced = Replace(target, "new", options());
  umask(mask);
  ASSERT_TRUE(replaced);
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, GetParam().newFileMode);

  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(Replace(target, "again", options()));
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Followed, a link stays and the file it leads to is replaced in its own folder; otherwise the
// link itself gives way to the new file, and the file it led to stays.
TEST_P(ReplacementRulesTest, ALinkIsFollowedOrReplacedAsTheRulesSay) {
  fs::create_directory(folder.path() / "elsewhere");
  const fs::path real = folder.path() / "elsewhere" / "real.txt";
  test::WriteFileBytes(real, "before");
  fs::create_symlink("elsewhere/real.txt", target);

  ASSERT_TRUE(Replace(target, "after", options()));
  EXPECT_EQ(test::ReadFileBytes(target), "after");
  EXPECT_EQ(fs::is_symlink(target), GetParam().followsLinks);
  EXPECT_EQ(test::ReadFileBytes(real), GetParam().followsLinks ? "after" : "before");
  EXPECT_EQ(FilesIn(folder.path() / "elsewhere"), std::set<std::string>{"real.txt"});
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Rules, ReplacementRulesTest,
    ::testing::Values(RulesCase{"Engine", EngineRules(true), 0644, true, false},
                      RulesCase{"EngineNamed", EngineRules(false), 0644, true, false},
                      RulesCase{"Settings", SettingsFileRules(true), 0600, false, true},
                      RulesCase{"SettingsNamed", SettingsFileRules(false), 0600, false, true}),
    [](const ::testing::TestParamInfo<RulesCase>& rules) {
      return std::string(rules.param.label);
    });

// A replacement named at Commit makes its file in the folder at once, and keeps what fails there
// for Commit: the file that could not be created, a write-protected target.
TEST(FileReplacementNamedAtCommit, TakesItsNameAtCommit) {
  const test::TempFolder folder;
  const std::string prefix = (folder.path() / "").string();
  FileReplacement file(prefix, "out_", {}, FileReplacement::NameAtCommit{});
  ASSERT_TRUE(file.Write("bytes"));
  ASSERT_TRUE(file.Commit(folder.PathOf("out_1.txt")));
  EXPECT_EQ(test::ReadFileBytes(folder.PathOf("out_1.txt")), "bytes");
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"out_1.txt"});
}

TEST(FileReplacementNamedAtCommit, AFolderThatCannotHoldTheFileFailsToCreateAtCommit) {
  const test::TempFolder folder;
  const std::string missing = (folder.path() / "missing" / "").string();
  FileReplacement file(missing, "out_", {}, FileReplacement::NameAtCommit{});
  EXPECT_FALSE(file.Write("bytes"));
  EXPECT_FALSE(file.Commit(missing + "out_1.txt"));
  EXPECT_EQ(file.failure().step, ReplacementFailure::Step::Create);
  EXPECT_NE(file.failure().code, 0);
  EXPECT_TRUE(FilesIn(folder.path()).empty());
}

TEST(FileReplacementNamedAtCommit, AWriteProtectedTargetIsRefusedAtCommit) {
  const test::TempFolder folder;
  const std::string target = folder.PathOf("out_1.txt");
  test::WriteFileBytes(target, "kept");
  fs::permissions(target, fs::perms::owner_read);
  FileReplacement file((folder.path() / "").string(), "out_", {}, FileReplacement::NameAtCommit{});
  ASSERT_TRUE(file.Write("bytes"));
  EXPECT_FALSE(file.Commit(target));
  EXPECT_EQ(file.failure().step, ReplacementFailure::Step::Create);
  EXPECT_EQ(test::ReadFileBytes(target), "kept");
  fs::permissions(target, fs::perms::owner_all);
}

// With one writer of a target at a time in a process, a temporary file of this process's id is
// what an earlier process of that id left: the replacement takes its name.
TEST(FileReplacementPerProcess, ReplacesALeftoverOfItsOwnProcessId) {
  const test::TempFolder folder;
  const std::string target = folder.PathOf("user.reg");
  const std::string leftover = target + ".~" + std::to_string(ThisProcess()) + ".tmp";
  test::WriteFileBytes(target, "earlier");
  test::WriteFileBytes(leftover, "left over");
  ReplacementOptions options;
  options.naming = TemporaryNaming::PerProcess;
  options.unnamed = false;
  ASSERT_TRUE(Replace(target, "later", options));
  EXPECT_EQ(test::ReadFileBytes(target), "later");
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"user.reg"});
}

#ifdef _WIN32
// A Greek name in a folder beyond MAX_PATH: the replacement, the refusal of a write-protected
// target and the sweep of what an ended writer left all reach it.
TEST(FileReplacementWindowsNames, ReachesGreekNamesBeyondMaxPath) {
  const test::TempFolder temp;
  const std::string greek = "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7";  // Ελένη
  std::string folder = Utf8FromWide(temp.path().wstring());
  for (int i = 0; i < 5; ++i) {
    folder += "\\" + greek + std::string(50, 'l');
    ASSERT_TRUE(CreateDirectoryW(WindowsPath(folder).c_str(), nullptr)) << GetLastError();
  }
  folder += "\\";
  const std::string target = folder + greek + ".reg";
  ASSERT_GT(WideFromUtf8(target).size(), std::size_t{MAX_PATH});
  // std::filesystem's listing of a \\?\ folder is not to be trusted with MinGW: the system's.
  const auto names = [&] {
    std::set<std::string> found;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(WindowsPath(folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
      const std::string name = Utf8FromWide(entry.cFileName);
      if (name != "." && name != "..") found.insert(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
  };
  // Process ids on Windows are multiples of 4: no process has this one.
  const std::string leftover = target + ".~4000000001.tmp";
  test::WriteFileBytes(fs::path(WindowsPath(leftover)), "left over");
  ReplacementOptions options;
  options.naming = TemporaryNaming::PerProcess;
  options.unnamed = false;
  options.sweepLeftovers = true;
  ASSERT_TRUE(Replace(target, "later", options));
  EXPECT_EQ(test::ReadFileBytes(fs::path(WindowsPath(target))), "later");
  EXPECT_EQ(names(), std::set<std::string>{greek + ".reg"});

  ASSERT_TRUE(SetFileAttributesW(WindowsPath(target).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(Replace(target, "refused", ReplacementOptions{}));
  EXPECT_EQ(test::ReadFileBytes(fs::path(WindowsPath(target))), "later");
  EXPECT_EQ(names(), std::set<std::string>{greek + ".reg"});
  SetFileAttributesW(WindowsPath(target).c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

struct NameCase {
  const char* name;
  TemporaryNaming naming;
  bool wholeName;
  unsigned long process;  // 0: not a temporary file of that target
};

// The names a sweep takes for temporary files, with the process each belongs to, and the names
// it leaves alone.
TEST(TemporaryFileProcess, TellsTheTemporaryNamesOfATargetAndTheirProcess) {
  constexpr auto kWriter = TemporaryNaming::PerWriter;
  constexpr auto kProcess = TemporaryNaming::PerProcess;
  const NameCase cases[] = {
      {"contacts_users_5.csv.~123-0.tmp", kWriter, false, 123},
      {"contacts_users_.~123-0.tmp", kWriter, false, 123},  // a target named as the prefix
      {"contacts_users_5.csv.~4294967295-999999999.tmp", kWriter, false, 4294967295},
      {"contacts_users_5.csv.~4294967296-0.tmp", kWriter, false, 0},
      {"contacts_users_5.csv.~123.tmp", kWriter, false, 0},
      {"contacts_users_5.csv.~123-0.tmp.keep", kWriter, false, 0},
      {"contacts_users_5.csv.~-0.tmp", kWriter, false, 0},
      {"contacts_users.~123-0.tmp", kWriter, false, 0},
      {"notes.txt.~123-0.tmp", kWriter, false, 0},
      {"contacts_users_.~123.tmp", kProcess, true, 123},
      {"contacts_users_x.~123.tmp", kProcess, true, 0},  // another target's
      {"contacts_users_x.~123.tmp", kProcess, false, 123},
      {"contacts_users_.~123-0.tmp", kProcess, true, 0},
      {"contacts_users_.~x1.tmp", kProcess, true, 0},
      {"contacts_users_.~.tmp", kProcess, true, 0},
      {"contacts_users_.~123.tmp.keep", kProcess, true, 0},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(detail::TemporaryFileProcess(c.name, "contacts_users_", c.naming, c.wholeName),
              c.process)
        << c.name << (c.wholeName ? " (whole name)" : "");
  }
}

// Each naming reads back the names it gives.
TEST(TemporaryFileProcess, ReadsTheNamesOfTemporaryNameFor) {
  for (const TemporaryNaming naming : {TemporaryNaming::PerWriter, TemporaryNaming::PerProcess}) {
    const std::string name = detail::TemporaryNameFor("user.reg", 4321, naming);
    EXPECT_EQ(detail::TemporaryFileProcess(name, "user.reg", naming, true), 4321u) << name;
  }
  EXPECT_EQ(detail::TemporaryNameFor("user.reg", 4321, TemporaryNaming::PerProcess),
            "user.reg.~4321.tmp");
  EXPECT_NE(detail::TemporaryNameFor("a", 1, TemporaryNaming::PerWriter),
            detail::TemporaryNameFor("a", 1, TemporaryNaming::PerWriter));
}

}  // namespace
}  // namespace veltrano
