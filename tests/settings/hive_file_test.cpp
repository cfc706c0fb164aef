// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hive_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>

#include "errors/errors.h"
#include "settings/reg_ini_file.h"
#include "settings/userbin_path.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"
#include "tests/support/files.h"

namespace veltrano::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using test::FilesIn;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

void AppendHex(std::string& out, unsigned char b) {
  out += "0123456789abcdef"[b >> 4];
  out += "0123456789abcdef"[b & 0xF];
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class HiveFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path file = folder.path() / "user.reg";
  std::unique_ptr<SettingsStore> store = hive::OpenHiveFileStore(file.string());
};

TEST_F(HiveFileTest, IsWrittenAsRegeditExportsIt) {
  WriteDefaultUserbinPath(*store, "C:\\Data \"x\"\\");
  RegIniFile ini(*store, "Software\\TYT");
  ini.WriteStoredFlag("FormPosAndSize", "Maximized", false);
  ini.WriteStoredInteger("FormPosAndSize", "Left", 286);
  ini.WriteStoredInteger("FormPosAndSize", "Top", -900);
  const char* section = "Software\\TYT\\FormPosAndSize";
  Put(*store, section, "Env", ValueKind::ExpandText, Sz("%A%"));
  Put(*store, section, "Blob", ValueKind::Binary, "\x00\xff"s);
  Put(*store, section, "List", ValueKind::TextList, "a\0\0"s);
  Put(*store, section, "Big", ValueKind::Number64, "\x01\0\0\0\0\0\0\0"s);
  Put(*store, section, "Lines", ValueKind::Text, Sz("a\r\n"));
  Put(*store, section, "", ValueKind::Text, Sz("default"));
  Put(*store, section, "Long", ValueKind::Binary, std::string(30, '\xab'));
  Put(*store, "SOFTWARE\\tyt\\Empty", "Code", ValueKind::Text, Sz("\xfc"));

  std::string longLine = "\"Long\"=hex:";
  for (int i = 0; i < 22; ++i) longLine += "ab,";
  longLine += "\\\r\n  ";
  for (int i = 0; i < 7; ++i) longLine += "ab,";
  longLine += "ab\r\n";
  EXPECT_EQ(ReadFileBytes(file),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\TYT]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\TYT\\DefaultUserbinPath]\r\n"
            "\"Path\"=\"C:\\\\Data \\\"x\\\"\\\\\"\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n"
            "\"Maximized\"=\"0\"\r\n"
            "\"Left\"=dword:0000011e\r\n"
            "\"Top\"=dword:fffffc7c\r\n"
            "\"Env\"=hex(2):25,41,25,00\r\n"
            "\"Blob\"=hex:00,ff\r\n"
            "\"List\"=hex(7):61,00,00\r\n"
            "\"Big\"=hex(b):01,00,00,00,00,00,00,00\r\n"
            "\"Lines\"=hex(1):61,0d,0a,00\r\n"
            "@=\"default\"\r\n" +
                longLine +
                "\r\n"
                "[HKEY_CURRENT_USER\\Software\\TYT\\Empty]\r\n"
                "\"Code\"=\"\xfc\"\r\n"
                "\r\n");
}

struct HexLinesCase {
  const char* label;
  hive::Value value;
  std::string lines;  // as regedit exports the value
  friend void PrintTo(const HexLinesCase& c, std::ostream* out) { *out << c.label; }
};

class HexLinesTest : public ::testing::TestWithParam<HexLinesCase> {};

// regedit breaks hex data after the first comma that brings a line to 77 characters or more,
// never before the last byte; where that falls depends on the length of the value's name.
TEST_P(HexLinesTest, BreakWhereRegeditBreaksThemAndReadBackWhole) {
  const HexLinesCase& c = GetParam();
  const hive::Hive h{{hive::Key{"A", {c.value}}}};
  const std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n" + c.lines + "\r\n";
  EXPECT_EQ(hive::FormatHive(h), text);
  auto parsed = hive::ParseHive(text);
  ASSERT_TRUE(std::holds_alternative<hive::Hive>(parsed));
  EXPECT_EQ(std::get<hive::Hive>(parsed), h);
}

std::string ByteRun(int first, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(first + i);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HexLinesTest,
    ::testing::Values(
        // A taskbar's setting as regedit on Windows exports it.
        HexLinesCase{
            "FirstLineOf78",
            {"Settings", ValueKind::Binary,
             "\x30\0\0\0\xfe\xff\xff\xff\x02\0\0\0\x03\0\0\0\x3e\0\0\0\x28\0\0\0\0\0\0\0"
             "\xd0\x03\0\0\x80\x07\0\0\xf8\x03\0\0\x60\0\0\0\x01\0\0\0"s},
            "\"Settings\"=hex:30,00,00,00,fe,ff,ff,ff,02,00,00,00,03,00,00,00,3e,00,00,00,28,\\\r\n"
            "  00,00,00,00,00,00,00,d0,03,00,00,80,07,00,00,f8,03,00,00,60,00,00,00,01,00,\\\r\n"
            "  00,00\r\n"},
        HexLinesCase{
            "FirstLineOf79",
            {"Countries", ValueKind::TextList, ByteRun(0x80, 21)},
            "\"Countries\"=hex(7):80,81,82,83,84,85,86,87,88,89,8a,8b,8c,8d,8e,8f,90,91,92,93,"
            "\\\r\n"
            "  94\r\n"},
        HexLinesCase{
            "LastByteEndsALineOf78",
            {"Countries", ValueKind::TextList, ByteRun(0x80, 20)},
            "\"Countries\"=hex(7):80,81,82,83,84,85,86,87,88,89,8a,8b,8c,8d,8e,8f,90,91,92,93"
            "\r\n"}),
    CaseLabel<HexLinesCase>);

struct HexKindCase {
  const char* label;
  std::string kind;               // what stands between "hex(" and ")"
  std::optional<ValueKind> read;  // nothing where the file is no hive
  std::string reason;             // why not
  friend void PrintTo(const HexKindCase& c, std::ostream* out) { *out << c.label; }
};

class HexKindTest : public ::testing::TestWithParam<HexKindCase> {};

// The kind of hex(N) data is any number that fits the 32 bits of a kind, with as many digits
// as regedit takes; a larger one is refused, never cut to another kind.
TEST_P(HexKindTest, IsReadOnlyWithinTheRangeOfAKind) {
  const HexKindCase& c = GetParam();
  const std::string line = "\"v\"=hex(" + c.kind + "):61,00";
  auto parsed = hive::ParseHive("REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n" + line + "\r\n");
  if (c.read) {
    ASSERT_TRUE(std::holds_alternative<hive::Hive>(parsed))
        << std::get<hive::ParseError>(parsed).reason;
    EXPECT_EQ(std::get<hive::Hive>(parsed),
              (hive::Hive{{hive::Key{"A", {hive::Value{"v", *c.read, "a\0"s}}}}}));
  } else {
    ASSERT_TRUE(std::holds_alternative<hive::ParseError>(parsed));
    const hive::ParseError& error = std::get<hive::ParseError>(parsed);
    EXPECT_EQ(error.line, 3u);
    EXPECT_EQ(error.text, line);
    EXPECT_EQ(error.reason, c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HexKindTest,
    ::testing::Values(
        HexKindCase{"Zero", "0", ValueKind::None, ""},
        HexKindCase{"Largest", "ffffffff", static_cast<ValueKind>(0xFFFFFFFFu), ""},
        HexKindCase{"CapitalDigits", "FFFFFFFF", static_cast<ValueKind>(0xFFFFFFFFu), ""},
        HexKindCase{"LeadingZeros", "00000000000000000000b", ValueKind::Number64, ""},
        HexKindCase{"OnePastTheLargest", "100000000", std::nullopt, "a hex kind beyond 32 bits"},
        HexKindCase{"KindPlus2To32", "100000007", std::nullopt, "a hex kind beyond 32 bits"},
        HexKindCase{"Beyond64Bits", "10000000000000007", std::nullopt, "a hex kind beyond 32 bits"},
        HexKindCase{"Empty", "", std::nullopt, "a hex kind that is not a hex number"},
        HexKindCase{"Negative", "-1", std::nullopt, "a hex kind that is not a hex number"},
        HexKindCase{"Blank", " 7", std::nullopt, "a hex kind that is not a hex number"}),
    CaseLabel<HexKindCase>);

TEST_F(HiveFileTest, ReadsWhatAPersonWritesByHand) {
  WriteFileBytes(file,
                 "REGEDIT4\n"
                 "; kept by hand\n"
                 "[hkey_current_user\\Software\\TYT\\FormPosAndSize]\n"
                 "  \"Left\" = dword:78\n"
                 "\"Top\"=hex(4):32,00,\\\n"
                 "   00,00\n"
                 "\"Maximized\"=\"1\"   \n"
                 "\"Left\"=dword:00000079\n"
                 "[HKEY_CURRENT_USER\\Software\\TYT\\DefaultUserbinPath]\n"
                 "\"Path\"=hex(2):25,55,25,5c,00");
  RegIniFile ini(*store, "Software\\TYT");
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", 0), 0x79);
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Top", 0), 50);
  EXPECT_TRUE(ini.ReadStoredFlag("FormPosAndSize", "Maximized", false));
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "%U%\\");
  EXPECT_TRUE(Exists(*store, "Software"));

  // A change rewrites the file in the store's own form and keeps every value.
  ini.WriteStoredInteger("FormPosAndSize", "Bottom", 9);
  std::string text = ReadFileBytes(file);
  EXPECT_EQ(text.find("; kept by hand"), std::string::npos);
  EXPECT_NE(text.find("\"Left\"=dword:00000079\r\n\"Top\"=dword:00000032\r\n"
                      "\"Maximized\"=\"1\"\r\n\"Bottom\"=dword:00000009\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "%U%\\");
}

TEST_F(HiveFileTest, AnEmptyFileIsAnEmptyStore) {
  WriteFileBytes(file, "");
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "");
  WriteDefaultUserbinPath(*store, "D:");
  EXPECT_EQ(ReadDefaultUserbinPath(*hive::OpenHiveFileStore(file.string())), "D:");
}

struct BrokenCase {
  const char* label;
  std::string text;
  int line;
  friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.label; }
};

// The name that a file unreadable at this moment is kept as.
std::string AsideName(const fs::path& file) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return file.filename().string() + ".unreadable-" + stamp;
}

// Runs first, and returns the one file that the folder gained, with the name a file that
// cannot be read is kept as (its time stamp taken before or after first).
fs::path KeptAside(const fs::path& folder, const fs::path& file,
                   const std::function<void()>& first) {
  const std::set<std::string> before = FilesIn(folder);
  const std::string early = AsideName(file);
  first();
  const std::set<std::string> names = {early, AsideName(file)};
  std::vector<std::string> gained;
  for (const std::string& name : FilesIn(folder)) {
    // The lock, and the notice that a later start would tell until this one takes it.
    if (!before.count(name) && name != "user.reg.lock" && name != "user.reg.notice") {
      gained.push_back(name);
    }
  }
  EXPECT_EQ(gained.size(), 1u) << ::testing::PrintToString(FilesIn(folder));
  if (gained.size() != 1) return {};
  EXPECT_TRUE(names.count(gained.front())) << gained.front();
  return folder / gained.front();
}

std::string NoticeFor(const fs::path& file, const fs::path& aside) {
  return "Settings file " + file.string() + " could not be read; kept as " + aside.string() +
         "; starting with defaults";
}

class BrokenHiveTest : public ::testing::TestWithParam<BrokenCase> {};

// A file the store cannot read whole is never rewritten, and would fail every write: it is
// renamed aside as it stands, a fresh file takes its place, the user is told once, and the
// store works again.
TEST_P(BrokenHiveTest, IsKeptAsideAndTheStoreStartsAnew) {
  const BrokenCase& c = GetParam();
  TempFolder folder;
  const fs::path file = folder.path() / "user.reg";
  WriteFileBytes(file, c.text);
  auto store = hive::OpenHiveFileStore(file.string());
  TakeStoreNotices();

  ::testing::internal::CaptureStderr();
  const fs::path aside =
      KeptAside(folder.path(), file, [&] { EXPECT_EQ(ReadDefaultUserbinPath(*store), ""); });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFileBytes(aside), c.text);
  EXPECT_EQ(ReadFileBytes(file), "REGEDIT4\r\n\r\n");
  EXPECT_EQ(TakeStoreNotices(), std::vector<std::string>{NoticeFor(file, aside)});
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(file.string() + " cannot be read at line " + std::to_string(c.line) + " "),
            std::string::npos)
      << err;

  RegIniFile ini(*store, "Software\\TYT");
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", 286), 286);
  WriteDefaultUserbinPath(*store, "C:\\Neu\\");
  ini.WriteStoredFlag("FormPosAndSize", "Maximized", true);
  EXPECT_EQ(ReadDefaultUserbinPath(*hive::OpenHiveFileStore(file.string())), "C:\\Neu\\");
  EXPECT_TRUE(TakeStoreNotices().empty());
  EXPECT_EQ(ReadFileBytes(aside), c.text);
  EXPECT_EQ(FilesIn(folder.path()).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenHiveTest,
    ::testing::Values(
        BrokenCase{"NoHeader", "[HKEY_CURRENT_USER\\Software]\r\n", 1},
        BrokenCase{"UnicodeExport",
                   "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n", 1},
        BrokenCase{"OtherHive", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n", 3},
        BrokenCase{"DeletedLocation", "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software]\r\n", 2},
        BrokenCase{"EmptyLocationName", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\\\\B]\r\n", 2},
        BrokenCase{"UnclosedSection", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n", 2},
        BrokenCase{"ValueBeforeSection", "REGEDIT4\r\n\"Path\"=\"C:\\\\\"\r\n", 2},
        BrokenCase{"UnclosedText",
                   "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"Path\"=\"C:\\\\Data\r\n", 3},
        BrokenCase{"LoneBackslash",
                   "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"Path\"=\"C:\\Data\"\r\n", 3},
        BrokenCase{"TextThenMore", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"1\" x\r\n", 3},
        BrokenCase{"LongDword", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=dword:123456789\r\n",
                   3},
        BrokenCase{"BadHexByte", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=hex:0g\r\n", 3},
        BrokenCase{"HexPastTheEnd", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=hex:01,\\\r\n", 3},
        BrokenCase{"DeletedValue", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=-\r\n", 3},
        BrokenCase{"StrayLine", "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"1\"\r\nx\r\n", 4}),
    CaseLabel<BrokenCase>);

TEST(DefaultHiveFile, LiesInTheUsersConfigurationFolder) {
  TempFolder folder;
  const std::string config = (folder.path() / "config").string();
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", config.c_str());
    EXPECT_EQ(hive::DefaultHiveFilePath(), config + "/veltrano/user.reg");
    WriteDefaultUserbinPath("C:\\Data\\");
    EXPECT_EQ(ReadDefaultUserbinPath(), "C:\\Data\\");
    EXPECT_NE(ReadFileBytes(config + "/veltrano/user.reg").find("\"Path\"=\"C:\\\\Data\\\\\""),
              std::string::npos);
    RegIniFile ini;
    EXPECT_EQ(ini.ReadStoredInteger("DefaultUserbinPath", "Path", 5), 5);
  }
  const std::string home = folder.path().string();
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    ScopedEnv xdgEnv("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(hive::DefaultHiveFilePath(), home + "/.config/veltrano/user.reg");
  }
}

TEST(DefaultHiveFile, AFolderThatCannotBeCreatedReadsAsEmptyAndReportsNothing) {
  TempFolder folder;
  const std::string notAFolder = (folder.path() / "file").string();
  WriteFileBytes(notAFolder, "x");
  ScopedEnv xdg("XDG_CONFIG_HOME", notAFolder.c_str());

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadDefaultUserbinPath(), "");
  RegIniFile ini;
  EXPECT_FALSE(ini.ReadStoredFlag("FormPosAndSize", "Saved", false));
  EXPECT_THROW_MSG(ini.WriteStoredInteger("FormPosAndSize", "Left", 1), ERegistryException,
                   "Erzeugung von Schlüssel FormPosAndSize misslungen");
  EXPECT_THROW_MSG(WriteDefaultUserbinPath("C:\\"), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Path'");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Waits for a child and returns its exit code, or 128 + the signal that ended it.
int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(HiveFileTest, TwoProcessesWritingAtOnceLoseNoneOfEachOthersValues) {
  constexpr int kWrites = 150;
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (const char* prefix : {"A", "B"}) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(gate[1]);
      char c;
      (void)!read(gate[0], &c, 1);  // both start once the parent closes the gate
      try {
        auto own = hive::OpenHiveFileStore(file.string());
        RegIniFile ini(*own, "Software\\TYT");
        for (int i = 0; i < kWrites; ++i) {
          ini.WriteStoredInteger("Race", prefix + std::to_string(i), i);
        }
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  close(gate[0]);
  close(gate[1]);
  for (pid_t pid : children) EXPECT_EQ(Wait(pid), 0);

  RegIniFile ini(*store, "Software\\TYT");
  int found = 0;
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kWrites; ++i) {
      found += ini.ReadStoredInteger("Race", prefix + std::to_string(i), -1) == i;
    }
  }
  EXPECT_EQ(found, 2 * kWrites);
}

// Another program that holds the store's lock file until the object ends: a child process that
// takes the lock before the constructor returns.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& lockFile) {
    int held[2];
    int release[2];
    if (pipe(held) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(release[1]);
      const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
      if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(1);
      (void)!write(held[1], "x", 1);
      char c;
      (void)!read(release[0], &c, 1);  // until the parent closes its end
      _exit(0);
    }
    close(held[1]);
    close(release[0]);
    release_ = release[1];
    char c = 0;
    holding_ = pid_ > 0 && read(held[0], &c, 1) == 1;
    close(held[0]);
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool holding() const { return holding_; }
  // Lets the lock go and returns the holder's exit code.
  int Release() {
    if (pid_ <= 0) return -1;
    close(release_);
    const int code = Wait(pid_);
    pid_ = -1;
    return code;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

// Another program holds the store's lock and keeps it: the store waits for it a while, then the
// reads of a start find what is stored, and the writes fail as locked, the file untouched. Once
// the lock is free, writing works again.
TEST_F(HiveFileTest, ALockThatAnotherProgramKeepsFailsTheWritesAsLocked) {
  {
    RegIniFile ini(*store, "Software\\TYT");
    ini.WriteStoredInteger("FormPosAndSize", "Left", 120);
  }
  const std::string before = ReadFileBytes(file);
  LockHolder holder(file.string() + ".lock");
  ASSERT_TRUE(holder.holding());

  auto own = hive::OpenHiveFileStore(file.string());
  RegIniFile ini(*own, "Software\\TYT");
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", -1), 120);
  const char* const locked = "Die Einstellungen sind von einem anderen Programm gesperrt";
  ::testing::internal::CaptureStderr();
  EXPECT_THROW_MSG(ini.WriteStoredInteger("FormPosAndSize", "Left", 7), ERegistryException, locked);
  EXPECT_THROW_MSG(WriteDefaultUserbinPath(*own, "C:\\Data\\"), ERegistryException, locked);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFileBytes(file), before);

  EXPECT_EQ(holder.Release(), 0);
  ini.WriteStoredInteger("FormPosAndSize", "Left", 7);
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", -1), 7);
}

// With the lock held by another program, a file that cannot be read cannot be kept aside: each
// read of a start meets it again, and the start waits for the lock once, not at each read. What
// it says names the lock file and who holds it. Once the lock is free the file is kept aside.
TEST_F(HiveFileTest, AStartWaitsForAHeldLockOnceAndSaysWhoHoldsIt) {
  const std::string broken = "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n";
  WriteFileBytes(file, broken);
  const std::string lockFile = file.string() + ".lock";
  LockHolder holder(lockFile);
  ASSERT_TRUE(holder.holding());
  TakeStoreNotices();

  ::testing::internal::CaptureStderr();
  RegIniFile ini(*store, "Software\\TYT");
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "");
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", 286), 286);
  EXPECT_FALSE(ini.ReadStoredFlag("FormPosAndSize", "Maximized", false));
  EXPECT_EQ(ReadDefaultUserbinPath(*hive::OpenHiveFileStore(file.string())), "");
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string gaveUp = "Veltrano: the lock file " + lockFile +
                             " is held by another program; gave up waiting for it after 5 s\n";
  std::size_t waits = 0;
  for (std::size_t at = err.find(gaveUp); at != std::string::npos; at = err.find(gaveUp, at + 1)) {
    ++waits;
  }
  EXPECT_EQ(waits, 1u) << err;
  EXPECT_NE(err.find(", and it cannot be kept aside: the lock file " + lockFile +
                     " is held by another program\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(TakeStoreNotices(), std::vector<std::string>{
                                    "Settings file " + file.string() +
                                    " could not be read nor kept aside (the lock file " + lockFile +
                                    " is held by another program); settings cannot be saved"});
  EXPECT_EQ(ReadFileBytes(file), broken);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));

  EXPECT_EQ(holder.Release(), 0);
  ::testing::internal::CaptureStderr();
  const fs::path aside =
      KeptAside(folder.path(), file, [&] { EXPECT_EQ(ReadDefaultUserbinPath(*store), ""); });
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFileBytes(aside), broken);
  EXPECT_EQ(TakeStoreNotices(), std::vector<std::string>{NoticeFor(file, aside)});
}

struct LockFileCase {
  const char* label;
  // Makes what stands at the lock file's place, in folder.
  std::function<void(const fs::path& lock, const fs::path& folder)> make;
  const char* is;  // what the store says it is
  friend void PrintTo(const LockFileCase& c, std::ostream* out) { *out << c.label; }
};

class LockFileTest : public HiveFileTest, public ::testing::WithParamInterface<LockFileCase> {};

// The lock file is opened as what stands there, never through a link, which would make a file
// wherever it leads, outside the settings' folder. A link or anything but a file there fails
// the writes, and the store says once what the lock file is; reads go on.
TEST_P(LockFileTest, ThatIsNoFileFailsTheWritesAndIsNamed) {
  const LockFileCase& c = GetParam();
  WriteDefaultUserbinPath(*store, "C:\\Before\\");
  const std::string before = ReadFileBytes(file);
  const fs::path lock = folder.path() / "user.reg.lock";
  fs::remove(lock);
  const fs::path outside = folder.path() / "outside";
  fs::create_directory(outside);
  WriteFileBytes(outside / "kept", "kept");
  c.make(lock, folder.path());
  const std::set<std::string> elsewhere = FilesIn(outside);
  TakeStoreNotices();

  auto own = hive::OpenHiveFileStore(file.string());
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(own->OpenKey(nullptr, "Software\\TYT\\Other", true), nullptr);
  auto key = own->OpenKey(nullptr, "Software\\TYT\\DefaultUserbinPath", false);
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(own->SetValue(*key, "Path", ValueKind::Text, Sz("C:\\After\\")));
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string said = "the settings file " + file.string() +
                           " cannot be saved: the lock file " + lock.string() + " " + c.is;
  EXPECT_EQ(err, "Veltrano: " + said + "\n");
  EXPECT_EQ(TakeStoreNotices(), std::vector<std::string>{"Settings file" + said.substr(17)});
  EXPECT_EQ(ReadDefaultUserbinPath(*own), "C:\\Before\\");
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(FilesIn(outside), elsewhere);
  EXPECT_EQ(ReadFileBytes(outside / "kept"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Places, LockFileTest,
    ::testing::Values(LockFileCase{"DanglingLink",
                                   [](const fs::path& lock, const fs::path& folder) {
                                     fs::create_symlink(folder / "outside" / "made", lock);
                                   },
                                   "is a symbolic link"},
                      LockFileCase{"LinkToAFile",
                                   [](const fs::path& lock, const fs::path&) {
                                     fs::create_symlink("outside/kept", lock);
                                   },
                                   "is a symbolic link"},
                      LockFileCase{"Fifo",
                                   [](const fs::path& lock, const fs::path&) {
                                     ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
                                   },
                                   "is not a regular file"},
                      LockFileCase{
                          "Folder",
                          [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
                          "is not a regular file"}),
    CaseLabel<LockFileCase>);

// A file size limit ends the writer with SIGXFSZ in the middle of writing the new file, as a
// crash would; with the signal ignored the write fails as on a full disk. Each runs with the
// unnamed temporary file and with the named one of systems that have none.
class InterruptedWriteTest : public HiveFileTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    hive::UseUnnamedTemporaryFiles(GetParam());
    WriteDefaultUserbinPath(*store, "C:\\Before\\");
    RegIniFile ini(*store, "Software\\TYT");
    ini.WriteStoredInteger("FormPosAndSize", "Left", 120);
    before = ReadFileBytes(file);
    ASSERT_GT(before.size(), kLimit);
  }
  void TearDown() override { hive::UseUnnamedTemporaryFiles(true); }

  // Runs a write in a child whose files may not grow past kLimit bytes.
  int WriteInLimitedChild(bool ignoreSignal) {
    child = fork();
    if (child == 0) {
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (ignoreSignal) signal(SIGXFSZ, SIG_IGN);
      rlimit limit{kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      try {
        WriteDefaultUserbinPath(*store, "C:\\After and a folder name long enough\\");
      } catch (const ERegistryException& e) {
        _exit(std::string(e.what()) == "Fehler beim Setzen der Daten für 'Path'" ? 3 : 4);
      }
      _exit(0);
    }
    return Wait(child);
  }

  static constexpr rlim_t kLimit = 100;
  std::string before;
  pid_t child = -1;
};

TEST_P(InterruptedWriteTest, AWriterKilledMidWriteLeavesTheEarlierFileWholeAndNothingBehind) {
  EXPECT_EQ(WriteInLimitedChild(false), 128 + SIGXFSZ);
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\Before\\");
  std::set<std::string> left = {"user.reg", "user.reg.lock"};
  // Only a named temporary file can outlive its writer, until the next write.
  if (!GetParam()) left.insert("user.reg.~" + std::to_string(child) + ".tmp");
  EXPECT_EQ(FilesIn(folder.path()), left);
  // The dead writer's lock went with it.
  WriteDefaultUserbinPath(*store, "C:\\Later\\");
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\Later\\");
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));
}

TEST_P(InterruptedWriteTest, AFullDiskFailsTheWriteAndLeavesNoTemporaryFile) {
  EXPECT_EQ(WriteInLimitedChild(true), 3);
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, InterruptedWriteTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                           return mode.param ? "Unnamed" : "Named";
                         });

// A writer tells a leftover temporary file by its name and by its process being gone: the files
// of a live process and other names stay.
TEST_F(HiveFileTest, AWriteRemovesOnlyTheTemporaryFilesOfEndedWriters) {
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  const pid_t live = fork();
  ASSERT_GE(live, 0);
  if (live == 0) {
    close(gate[1]);
    char c;
    (void)!read(gate[0], &c, 1);
    _exit(0);
  }
  close(gate[0]);
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(Wait(ended), 0);

  const std::string ofLive = "user.reg.~" + std::to_string(live) + ".tmp";
  const std::string ofEnded = "user.reg.~" + std::to_string(ended) + ".tmp";
  const std::set<std::string> others = {"user.reg.~x1.tmp",
                                        "other.reg.~" + std::to_string(ended) + ".tmp"};
  for (const std::string& name : others) WriteFileBytes(folder.path() / name, "x");
  WriteFileBytes(folder.path() / ofLive, "x");
  WriteFileBytes(folder.path() / ofEnded, "x");

  WriteDefaultUserbinPath(*store, "C:\\A\\");
  std::set<std::string> expected = others;
  expected.insert({"user.reg", "user.reg.lock", ofLive});
  EXPECT_EQ(FilesIn(folder.path()), expected);

  close(gate[1]);
  ASSERT_EQ(Wait(live), 0);
  WriteDefaultUserbinPath(*store, "C:\\B\\");
  expected.erase(ofLive);
  EXPECT_EQ(FilesIn(folder.path()), expected);
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\B\\");
}

struct LinkCase {
  const char* label;
  // The link's target as stored in the link, relative to the settings folder or absolute.
  bool absolute;
  // A second link on the way to the file.
  bool chained;
  friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.label; }
};

class LinkedHiveTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override {
    fs::create_directory(config);
    fs::create_directory(dotfiles);
    const LinkCase& c = GetParam();
    fs::path linked = real;
    if (c.chained) {
      fs::create_symlink("veltrano.reg", dotfiles / "current.reg");
      linked = dotfiles / "current.reg";
    }
    linkText = c.absolute ? linked : fs::path("../dotfiles") / linked.filename();
    fs::create_symlink(linkText, file);
  }

  // The folders' files, each with what it is.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::path& dir : {config, dotfiles}) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string() + (entry.is_symlink() ? " (link)" : ""));
      }
    }
    return names;
  }

  TempFolder folder;
  fs::path config = folder.path() / "config";
  fs::path dotfiles = folder.path() / "dotfiles";
  fs::path file = config / "user.reg";
  fs::path real = dotfiles / "veltrano.reg";
  fs::path linkText;
};

// Settings kept elsewhere and linked in: the file the link leads to takes the change, replaced
// in its own folder, and every link stays as it was, also when that file is missing or cannot
// be read.
TEST_P(LinkedHiveTest, ReplacesTheFileTheLinkLeadsTo) {
  const bool chained = GetParam().chained;
  std::set<std::string> links = {"user.reg (link)", "user.reg.lock"};
  if (chained) links.insert("current.reg (link)");
  auto store = hive::OpenHiveFileStore(file.string());

  // Missing: the first write makes it.
  WriteDefaultUserbinPath(*store, "C:\\First\\");
  std::set<std::string> expected = links;
  expected.insert("veltrano.reg");
  EXPECT_EQ(Entries(), expected);
  EXPECT_NE(ReadFileBytes(real).find("\"Path\"=\"C:\\\\First\\\\\""), std::string::npos);

  WriteDefaultUserbinPath(*store, "C:\\Second\\");
  EXPECT_EQ(fs::read_symlink(file), linkText);
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(ReadDefaultUserbinPath(*hive::OpenHiveFileStore(real.string())), "C:\\Second\\");

  // Unreadable: kept aside beside it, and a fresh one in its place.
  WriteFileBytes(real, "broken");
  TakeStoreNotices();
  const fs::path aside =
      KeptAside(dotfiles, real, [&] { EXPECT_EQ(ReadDefaultUserbinPath(*store), ""); });
  EXPECT_EQ(ReadFileBytes(aside), "broken");
  // The user is told the names without the way through the links.
  const fs::path where = fs::canonical(dotfiles);
  EXPECT_EQ(TakeStoreNotices(),
            std::vector<std::string>{NoticeFor(where / real.filename(), where / aside.filename())});
  EXPECT_EQ(ReadFileBytes(real), "REGEDIT4\r\n\r\n");
  expected.insert(aside.filename().string());
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(fs::read_symlink(file), linkText);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedHiveTest,
                         ::testing::Values(LinkCase{"Relative", false, false},
                                           LinkCase{"Absolute", true, false},
                                           LinkCase{"Chained", false, true}),
                         CaseLabel<LinkCase>);

struct NotAHiveCase {
  const char* label;
  // Makes what stands at the settings file's place.
  std::function<void(const fs::path&)> make;
  // Tells whether what was kept aside is what was made.
  std::function<bool(const fs::path&)> kept;
  friend void PrintTo(const NotAHiveCase& c, std::ostream* out) { *out << c.label; }
};

std::string TextOfSize(std::size_t size) {
  std::string text = "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"1\"\r\n";
  text += ';';
  text.resize(size, '-');
  return text;
}

class NotAHiveTest : public ::testing::TestWithParam<NotAHiveCase> {};

// What no settings file can be is not read at all, without waiting for a writer or reading past
// the limit, and is kept aside as any file that cannot be read.
TEST_P(NotAHiveTest, IsKeptAsideUnread) {
  TempFolder folder;
  const fs::path file = folder.path() / "user.reg";
  GetParam().make(file);
  auto store = hive::OpenHiveFileStore(file.string());
  TakeStoreNotices();
  ::testing::internal::CaptureStderr();
  const fs::path aside =
      KeptAside(folder.path(), file, [&] { EXPECT_EQ(ReadDefaultUserbinPath(*store), ""); });
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(GetParam().kept(aside));
  EXPECT_EQ(TakeStoreNotices(), std::vector<std::string>{NoticeFor(file, aside)});
  WriteDefaultUserbinPath(*store, "C:\\Neu\\");
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\Neu\\");
}

INSTANTIATE_TEST_SUITE_P(
    Places, NotAHiveTest,
    ::testing::Values(
        NotAHiveCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                     [](const fs::path& f) { return fs::is_fifo(f); }},
        NotAHiveCase{"Folder",
                     [](const fs::path& f) {
                       fs::create_directory(f);
                       WriteFileBytes(f / "inside", "x");
                     },
                     [](const fs::path& f) { return ReadFileBytes(f / "inside") == "x"; }},
        // What the link leads to is not the user's to move: the link is kept aside.
        NotAHiveCase{"LinkToAFifo",
                     [](const fs::path& f) {
                       ASSERT_EQ(mkfifo((f.parent_path() / "fifo").c_str(), 0600), 0);
                       fs::create_symlink("fifo", f);
                     },
                     [](const fs::path& f) {
                       return fs::read_symlink(f) == "fifo" &&
                              fs::is_fifo(f.parent_path() / "fifo");
                     }},
        NotAHiveCase{
            "OneByteOverTheLimit",
            [](const fs::path& f) { WriteFileBytes(f, TextOfSize(hive::kMaxHiveFileSize + 1)); },
            [](const fs::path& f) {
              return ReadFileBytes(f) == TextOfSize(hive::kMaxHiveFileSize + 1);
            }}),
    CaseLabel<NotAHiveCase>);

TEST_F(HiveFileTest, AFileOfTheLimitsSizeIsRead) {
  WriteFileBytes(file, TextOfSize(hive::kMaxHiveFileSize));
  EXPECT_EQ(Get(*store, "A", "v"), (StoredValue{ValueKind::Text, Sz("1")}));
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg"}));
}

// A store whose file another program could write at any moment: what the file grows to by one
// more value, formatted as the store writes it.
std::string FileWithText(std::size_t textBytes) {
  return hive::FormatHive(hive::Hive{
      {hive::Key{"A", {hive::Value{"v", ValueKind::Text, Sz(std::string(textBytes, 'x'))}}}}});
}

struct GrowthCase {
  const char* label;
  std::size_t past;  // how far the file would pass the read limit by the write
  bool written;
  friend void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.label; }
};

class GrowthTest : public HiveFileTest, public ::testing::WithParamInterface<GrowthCase> {};

// A write never makes a file that the next read would refuse and keep aside with every
// setting in it: a change that would pass the read limit fails, the file as it was.
TEST_P(GrowthTest, AWriteThatWouldPassTheReadLimitFailsAndLeavesTheFile) {
  const GrowthCase& c = GetParam();
  // A file this far below the limit, and a value that would add its "w"="..." line.
  constexpr std::size_t kBelow = 208, kLine = 8;
  const std::size_t stored = hive::kMaxHiveFileSize - kBelow - FileWithText(0).size();
  const std::string text = FileWithText(stored);
  ASSERT_EQ(text.size(), hive::kMaxHiveFileSize - kBelow);
  WriteFileBytes(file, text);
  TakeStoreNotices();

  auto key = store->OpenKey(nullptr, "A", false);
  ASSERT_NE(key, nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(
      store->SetValue(*key, "w", ValueKind::Text, Sz(std::string(kBelow - kLine + c.past, 'y'))),
      c.written);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store->LastFailure(), StoreFailure::Other);
  if (c.written) {
    EXPECT_EQ(ReadFileBytes(file).size(), hive::kMaxHiveFileSize + c.past);
    EXPECT_EQ(err, "");
  } else {
    EXPECT_EQ(ReadFileBytes(file), text);
    EXPECT_EQ(err, "Veltrano: the settings file " + file.string() +
                       " would grow larger than 16 MiB; the change is not saved\n");
  }
  // The next start reads every value, with nothing kept aside and nothing to tell.
  auto next = hive::OpenHiveFileStore(file.string());
  EXPECT_EQ(Get(*next, "A", "v"), (StoredValue{ValueKind::Text, Sz(std::string(stored, 'x'))}));
  EXPECT_EQ(Get(*next, "A", "w").has_value(), c.written);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));
  EXPECT_TRUE(TakeStoreNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowthTest,
                         ::testing::Values(GrowthCase{"ToTheLimit", 0, true},
                                           GrowthCase{"OneBytePast", 1, false},
                                           GrowthCase{"FarPast", 100000, false}),
                         CaseLabel<GrowthCase>);

// A file kept aside where no window shows it (a close, or a start that ends first) is named by
// the next start's log, and by that start only.
TEST_F(HiveFileTest, TheNextStartNamesAFileKeptAsideByAnEarlierOne) {
  const std::string broken = "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n";
  WriteFileBytes(file, broken);
  // Each start is a process of its own; the first writes as a close does and tells nobody.
  const auto start = [&](const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
      run();
      _exit(0);
    }
    return Wait(child);
  };
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(start([&] { WriteDefaultUserbinPath(*store, "C:\\Closed\\"); }), 0);
  ::testing::internal::GetCapturedStderr();
  std::vector<std::string> aside;
  for (const std::string& name : FilesIn(folder.path())) {
    if (name.rfind("user.reg.unreadable-", 0) == 0) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(FilesIn(folder.path()));
  EXPECT_EQ(ReadFileBytes(folder.path() / aside.front()), broken);

  TakeStoreNotices();
  auto next = hive::OpenHiveFileStore(file.string());
  EXPECT_EQ(ReadDefaultUserbinPath(*next), "C:\\Closed\\");
  EXPECT_EQ(TakeStoreNotices(),
            std::vector<std::string>{NoticeFor(file, folder.path() / aside.front())});
  EXPECT_EQ(FilesIn(folder.path()),
            (std::set<std::string>{"user.reg", "user.reg.lock", aside.front()}));
  // The start after that has nothing to tell.
  EXPECT_EQ(start([&] {
              ReadDefaultUserbinPath(*hive::OpenHiveFileStore(file.string()));
              _exit(TakeStoreNotices().empty() ? 0 : 1);
            }),
            0);
}

// Large files within the limit, shaped as the hostile ones that once took minutes: every
// location, value and byte is read as a small file would give it.
TEST(ParseHive, ReadsManyLocationsManyValuesAndLongDataWhole) {
  constexpr int kCount = 100000;
  std::string text = "REGEDIT4\r\n";
  for (int i = 0; i < kCount; ++i) {
    text += "[HKEY_CURRENT_USER\\Many\\K" + std::to_string(i) +
            "]\r\n\"v\"=dword:" + std::to_string(i % 10) + "\r\n";
  }
  text += "[HKEY_CURRENT_USER\\many\\ONE]\r\n";
  for (int i = 0; i < kCount; ++i) text += "\"V" + std::to_string(i) + "\"=\"x\"\r\n";
  text += "\"v7\"=\"later\"\r\n";
  std::string bytes;
  text += "\"Long\"=hex:";
  for (int i = 0; i < 3 * kCount; ++i) {
    bytes += static_cast<char>(i * 7);
    AppendHex(text, static_cast<unsigned char>(bytes.back()));
    text += (i + 1 == 3 * kCount) ? "\r\n" : (i % 25 == 24 ? ",\\\r\n  " : ",");
  }
  text += std::string(kCount, '\n') + std::string(kCount, ';') + "\r\n";

  auto parsed = hive::ParseHive(text);
  ASSERT_TRUE(std::holds_alternative<hive::Hive>(parsed))
      << std::get<hive::ParseError>(parsed).line << " "
      << std::get<hive::ParseError>(parsed).reason;
  const hive::Hive& h = std::get<hive::Hive>(parsed);
  ASSERT_EQ(h.keys.size(), kCount + 2u);
  EXPECT_EQ(h.keys[0].path, "Many");
  EXPECT_EQ(h.keys[kCount].path, "Many\\K99999");
  EXPECT_EQ(h.keys[kCount].values, (std::vector<hive::Value>{{"v", ValueKind::Number, Dword(9)}}));
  const hive::Key& one = h.keys.back();
  EXPECT_EQ(one.path, "Many\\ONE");
  ASSERT_EQ(one.values.size(), kCount + 1u);
  EXPECT_EQ(one.values[7], (hive::Value{"V7", ValueKind::Text, Sz("later")}));
  EXPECT_EQ(one.values.back(), (hive::Value{"Long", ValueKind::Binary, bytes}));
}

// A short line can name a location many levels deep, each level above it a location of its own:
// what the hive would hold is bounded as the file is.
TEST(ParseHive, RefusesAHiveThatWouldHoldMoreThanTheLimit) {
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "\\Level";
  auto parsed = hive::ParseHive("REGEDIT4\r\n[HKEY_CURRENT_USER" + deep + "]\r\n");
  ASSERT_TRUE(std::holds_alternative<hive::Hive>(parsed));
  EXPECT_EQ(std::get<hive::Hive>(parsed).keys.size(), 100u);

  std::string deeper;
  for (int i = 0; i < 10000; ++i) deeper += "\\Level";
  parsed = hive::ParseHive("REGEDIT4\r\n[HKEY_CURRENT_USER" + deeper + "]\r\n");
  ASSERT_TRUE(std::holds_alternative<hive::ParseError>(parsed));
  EXPECT_EQ(std::get<hive::ParseError>(parsed).line, 2u);
  EXPECT_EQ(std::get<hive::ParseError>(parsed).reason,
            "more settings than a settings file may hold");
}

}  // namespace
}  // namespace veltrano::testing
