#include "settings/hive_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "conversion/errors.h"
#include "settings/reg_ini_file.h"
#include "settings/userbin_path.h"
#include "tests/settings/store_test_support.h"
#include "tests/test_support/expect_throw.h"

namespace veltrano::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TempFolder {
 public:
  TempFolder() {
    std::string folder = (fs::temp_directory_path() / "veltrano-hive-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    path_ = folder;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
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
  EXPECT_EQ(ReadFile(file),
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

TEST_F(HiveFileTest, ReadsWhatAPersonWritesByHand) {
  WriteFile(file,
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
  std::string text = ReadFile(file);
  EXPECT_EQ(text.find("; kept by hand"), std::string::npos);
  EXPECT_NE(text.find("\"Left\"=dword:00000079\r\n\"Top\"=dword:00000032\r\n"
                      "\"Maximized\"=\"1\"\r\n\"Bottom\"=dword:00000009\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "%U%\\");
}

TEST_F(HiveFileTest, AnEmptyFileIsAnEmptyStore) {
  WriteFile(file, "");
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "");
  WriteDefaultUserbinPath(*store, "D:");
  EXPECT_EQ(ReadDefaultUserbinPath(*hive::OpenHiveFileStore(file.string())), "D:");
}

struct BrokenCase {
  const char* label;
  std::string text;
  int line;
};

class BrokenHiveTest : public ::testing::TestWithParam<BrokenCase> {};

// A file the store cannot read whole is never rewritten: reads find nothing, writes fail with
// their own failure, and one line on standard error names the file and the line.
TEST_P(BrokenHiveTest, IsLeftUntouched) {
  const BrokenCase& c = GetParam();
  TempFolder folder;
  const fs::path file = folder.path() / "user.reg";
  WriteFile(file, c.text);
  auto store = hive::OpenHiveFileStore(file.string());

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "");
  RegIniFile ini(*store, "Software\\TYT");
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", 286), 286);
  EXPECT_THROW_MSG(WriteDefaultUserbinPath(*store, "C:\\Neu\\"), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Path'");
  EXPECT_THROW_MSG(ini.WriteStoredFlag("FormPosAndSize", "Maximized", true), ERegistryException,
                   "Erzeugung von Schlüssel FormPosAndSize misslungen");
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadFile(file), c.text);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(file.string() + " cannot be read at line " + std::to_string(c.line) + " "),
            std::string::npos)
      << err;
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
    EXPECT_NE(ReadFile(config + "/veltrano/user.reg").find("\"Path\"=\"C:\\\\Data\\\\\""),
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
  WriteFile(notAFolder, "x");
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

// A file size limit ends the writer with SIGXFSZ in the middle of writing the new file, as a
// crash would; with the signal ignored the write fails as on a full disk.
class InterruptedWriteTest : public HiveFileTest {
 protected:
  void SetUp() override {
    WriteDefaultUserbinPath(*store, "C:\\Before\\");
    RegIniFile ini(*store, "Software\\TYT");
    ini.WriteStoredInteger("FormPosAndSize", "Left", 120);
    before = ReadFile(file);
    ASSERT_GT(before.size(), kLimit);
  }

  // Runs a write in a child whose files may not grow past kLimit bytes.
  int WriteInLimitedChild(bool ignoreSignal) {
    pid_t pid = fork();
    if (pid == 0) {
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
    return Wait(pid);
  }

  static constexpr rlim_t kLimit = 100;
  std::string before;
};

TEST_F(InterruptedWriteTest, AWriterKilledMidWriteLeavesTheEarlierFileWhole) {
  EXPECT_EQ(WriteInLimitedChild(false), 128 + SIGXFSZ);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\Before\\");
  // The dead writer's lock went with it.
  WriteDefaultUserbinPath(*store, "C:\\Later\\");
  EXPECT_EQ(ReadDefaultUserbinPath(*store), "C:\\Later\\");
}

TEST_F(InterruptedWriteTest, AFullDiskFailsTheWriteAndLeavesNoTemporaryFile) {
  EXPECT_EQ(WriteInLimitedChild(true), 3);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"user.reg", "user.reg.lock"}));
}

}  // namespace
}  // namespace veltrano::testing
