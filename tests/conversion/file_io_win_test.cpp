// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/file_io.h"
#include "conversion/path_folder.h"
#include "conversion/region_table.h"
#include "errors/errors.h"
#include "tests/support/expect_throw.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

using Lines = std::vector<std::string>;

// A handle that another program holds on a file while the run goes on.
class OtherProgramsHandle {
 public:
  OtherProgramsHandle(const std::string& path, DWORD access, DWORD share)
      : handle_(CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherProgramsHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  OtherProgramsHandle(const OtherProgramsHandle&) = delete;
  OtherProgramsHandle& operator=(const OtherProgramsHandle&) = delete;
  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

const std::string kRecord = "1234567,DL1ABC,Hans,Mainz,,,Germany\n";

TEST_F(TransformTest, InputHeldOpenForWritingFailsWithTheSystemsText) {
  const std::string input = WriteInput(kRecord);
  OtherProgramsHandle writer(input, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(writer.Open());
  EXPECT_THROW_MSG(Run(input), EFOpenError,
                   "Datei " + input + " kann nicht geöffnet werden. " +
                       SystemErrorText(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_EQ(FolderNames(), Lines{"UserDb.bin"});
}

TEST_F(TransformTest, InputOpenForReadingElsewhereIsRead) {
  const std::string input = WriteInput(kRecord);
  // This reader lets nobody write, as the run itself does.
  OtherProgramsHandle reader(input, GENERIC_READ, FILE_SHARE_READ);
  ASSERT_TRUE(reader.Open());
  Run(input);
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_1.csv")), "1234567,DL1ABC Hans,Mainz|GER\r\n");
}

struct BlockedOutputCase {
  const char* label;
  bool readOnly;  // the earlier file has the read-only attribute
  bool locked;    // another program holds the earlier file open, sharing nothing
  friend void PrintTo(const BlockedOutputCase& c, std::ostream* out) { *out << c.label; }
};

class BlockedOutputTest : public TransformTest,
                          public testing::WithParamInterface<BlockedOutputCase> {};

// The earlier contacts file stays whole and no temporary file is left beside it.
TEST_P(BlockedOutputTest, FailsWithTheCreateErrorAndKeepsTheEarlierFile) {
  const BlockedOutputCase& c = GetParam();
  const std::string input = WriteInput(kRecord);
  const std::string output = WriteInput("earlier\r\n", "contacts_users_1.csv");
  if (c.readOnly) {
    ASSERT_TRUE(SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_READONLY));
  }
  {
    std::optional<OtherProgramsHandle> holder;
    if (c.locked) {
      holder.emplace(output, GENERIC_READ, 0);
      ASSERT_TRUE(holder->Open());
    }
    const std::string prefix = "Datei \"" + output + "\" kann nicht erstellt werden. ";
    try {
      Run(input);
      ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
      const std::string message = e.what();
      ASSERT_EQ(message.substr(0, prefix.size()), prefix);
      const std::string reason = message.substr(prefix.size());
      ASSERT_FALSE(reason.empty());
      EXPECT_NE(reason.back(), '.');
      EXPECT_NE(reason.back(), ' ');
    }
  }
  SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(output), "earlier\r\n");
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_1.csv"}));
  ASSERT_EQ(log_.lines.size(), 4u);
  EXPECT_EQ(log_.lines[3], "Lines ignored  : 0");
}

INSTANTIATE_TEST_SUITE_P(Earlier, BlockedOutputTest,
                         testing::Values(BlockedOutputCase{"ReadOnly", true, false},
                                         BlockedOutputCase{"Locked", false, true}),
                         [](const auto& p) { return std::string(p.param.label); });

// A process id that no process has now: a child's, once it has ended and its handles are closed.
DWORD EndedProcess() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  char command[] = "cmd.exe /c exit 0";
  if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &child)) {
    return 0;
  }
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return child.dwProcessId;
}

// What a run killed from the task manager leaves goes with the next run in that folder.
TEST_F(TransformTest, RemovesTheTemporaryFilesOfEndedRunsOnly) {
  const std::string input = WriteInput(kRecord);
  const DWORD ended = EndedProcess();
  ASSERT_NE(ended, 0u) << "no child process";
  const std::string endedRun = "contacts_users_5.csv.~" + std::to_string(ended) + "-0.tmp";
  const std::string thisRun =
      "contacts_users_5.csv.~" + std::to_string(GetCurrentProcessId()) + "-7.tmp";
  const std::string other = "notes.txt.~" + std::to_string(ended) + "-0.tmp";
  for (const std::string& name : {endedRun, thisRun, other}) WriteInput("partial", name);
  Run(input);
  Lines left = {"UserDb.bin", "contacts_users_1.csv", thisRun, other};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(FolderNames(), left);
}

// The folder of the input is cut at its last "\" or ":", a drive letter alone included.
TEST(FolderOfPathOnWindows, CutsAfterTheLastBackslashOrColon) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\Data\\UserDb.bin", "C:\\Data\\"},
      {"D:UserDb.bin", "D:"},
      {"\\\\server\\share\\UserDb.bin", "\\\\server\\share\\"},
      {"C:\\Data/UserDb.bin", "C:\\"},
      {"UserDb.bin", ""},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOfPath(path), folder) << path;
}

// Runs on fixed paths, with the files and the folder it makes taken away again.
class FixedPathRun : public TransformTest {
 protected:
  void TearDown() override {
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    if (!createdFolder_.empty()) RemoveDirectoryA(createdFolder_.c_str());
    TransformTest::TearDown();
  }

  // Writes a fresh file; false when something of that name is there already.
  bool Make(const std::string& path, const std::string& bytes) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    files_.push_back(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return true;
  }

  std::vector<std::string> files_;
  std::string createdFolder_;
};

TEST_F(FixedPathRun, FolderPathWritesBesideTheInput) {
  if (CreateDirectoryA("C:\\Data", nullptr)) createdFolder_ = "C:\\Data";
  if (GetFileAttributesA("C:\\Data\\contacts_users_1.csv") != INVALID_FILE_ATTRIBUTES ||
      !Make("C:\\Data\\UserDb.bin", kRecord)) {
    GTEST_SKIP() << "C:\\Data holds files of its own";
  }
  files_.push_back("C:\\Data\\contacts_users_1.csv");
  Run("C:\\Data\\UserDb.bin");
  EXPECT_EQ(log_.lines[4], "File written to: C:\\Data\\contacts_users_1.csv");
  EXPECT_EQ(ReadBytes("C:\\Data\\contacts_users_1.csv"), "1234567,DL1ABC Hans,Mainz|GER\r\n");
}

// A drive letter without a folder names the current folder of that drive: here the test's own
// folder, made the current one.
TEST_F(FixedPathRun, DrivePathWritesIntoThatDrivesCurrentFolder) {
  const std::string folder = folder_.string();
  ASSERT_EQ(folder.substr(1, 2), ":\\") << folder;
  const std::string drive = folder.substr(0, 2);
  {
    const test::WorkingFolderGuard restore;
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    WriteInput(kRecord);
    Run(drive + "UserDb.bin");
  }
  EXPECT_EQ(log_.lines[4], "File written to: " + drive + "contacts_users_1.csv");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_1.csv")), "1234567,DL1ABC Hans,Mainz|GER\r\n");
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_1.csv"}));
}

// FormatMessage ends its texts with a period and a line end; the file errors carry neither.
TEST(SystemErrorText, IsTheSystemsTextWithoutTrailingBlanksAndPeriods) {
  for (const DWORD code : {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND}) {
    char* raw = nullptr;
    ASSERT_NE(FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&raw), 0, nullptr),
              0u);
    const std::string full(raw);
    LocalFree(raw);
    const std::string text = SystemErrorText(static_cast<int>(code));
    SCOPED_TRACE(full);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(full.compare(0, text.size(), text), 0);
    EXPECT_EQ(full.find_first_not_of(" .\r\n\t", text.size()), std::string::npos);
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.back(), ' ');
  }
}

}  // namespace
}  // namespace veltrano
