// SPDX-License-Identifier: GPL-3.0-or-later
// Failures only a POSIX system can stage: a full disk (a small tmpfs in a mount namespace of the
// test's own, or a file size limit), a read-only folder, a pipe or a device put in the input's
// place, what killed runs left behind, and the exact strerror texts.

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conversion/file_io.h"
#include "errors/errors.h"
#include "tests/support/expect_throw.h"
#include "tests/support/file_size_limit_posix.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

using Lines = std::vector<std::string>;

// Contact lines of about 50 bytes each.
std::string ManyRecords(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += std::to_string(1000000 + i) + ",DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany\n";
  return bytes;
}

TEST_F(TransformTest, FileErrorsCarryTheSystemsReason) {
  const std::string missing = PathOf("gone.bin");
  EXPECT_THROW_MSG(Run(missing), EFOpenError,
                   "Datei " + missing + " kann nicht geöffnet werden. No such file or directory");
  const std::string folder = PathOf("folder.bin");
  std::filesystem::create_directory(folder);
  EXPECT_THROW_MSG(Run(folder), EFOpenError,
                   "Datei " + folder + " kann nicht geöffnet werden. Is a directory");
  EXPECT_TRUE(log_.lines.empty());

  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  std::filesystem::create_directory(PathOf("contacts_users_1.csv"));
  EXPECT_THROW_MSG(Run(input), EFCreateError,
                   "Datei \"" + PathOf("contacts_users_1.csv") +
                       "\" kann nicht erstellt werden. Is a directory");
}

TEST_F(TransformTest, ReplacedContactsFileKeepsItsPermissions) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  Run(input);
  namespace fs = std::filesystem;
  fs::permissions(PathOf("contacts_users_1.csv"), fs::perms::owner_read | fs::perms::owner_write);
  Run(input);
  EXPECT_EQ(fs::status(PathOf("contacts_users_1.csv")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_1.csv")), "1234567,DL1ABC Hans,Mainz|GER\r\n");
}

TEST_F(TransformTest, WriteProtectedContactsFileIsRefusedAndLeftAlone) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  const std::string output = WriteInput("earlier\r\n", "contacts_users_1.csv");
  namespace fs = std::filesystem;
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(output, readOnly);
  EXPECT_THROW_MSG(Run(input), EFCreateError,
                   "Datei \"" + output + "\" kann nicht erstellt werden. Permission denied");
  EXPECT_EQ(ReadBytes(output), "earlier\r\n");
  EXPECT_EQ(fs::status(output).permissions(), readOnly);
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_1.csv"}));
  EXPECT_EQ(log_.lines.back(), "Lines ignored  : 0");
}

struct SwappedInputCase {
  const char* label;
  void (*putInPlace)(const std::string& path);
  friend void PrintTo(const SwappedInputCase& c, std::ostream* out) { *out << c.label; }
};

class SwappedInputTest : public TransformTest,
                         public testing::WithParamInterface<SwappedInputCase> {
 protected:
  void TearDown() override {
    SetBeforeInputOpenHook({});
    alarm(0);
    TransformTest::TearDown();
  }
};

// The caller found a regular file; by the time the run opens the name it stands for something
// that would block the open or never end. The run must neither hang nor read without end.
TEST_P(SwappedInputTest, FailsToOpenWithoutReadingIt) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  SetBeforeInputOpenHook([](const std::string& path) {
    std::filesystem::remove(path);
    GetParam().putInPlace(path);
  });
  alarm(30);  // a hang ends the test with SIGALRM instead of holding the suite
  EXPECT_THROW_MSG(Run(input), EFOpenError,
                   "Datei " + input + " kann nicht geöffnet werden. Not a regular file");
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_EQ(FolderNames(), Lines{"UserDb.bin"});
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwappedInputTest,
    testing::Values(SwappedInputCase{"Fifo",
                                     [](const std::string& path) {
                                       ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                                     }},
                    SwappedInputCase{"LinkToDevZero",
                                     [](const std::string& path) {
                                       std::filesystem::create_symlink("/dev/zero", path);
                                     }}),
    [](const testing::TestParamInfo<SwappedInputCase>& param) { return param.param.label; });

// A process id that no process has now: a child's, once it has ended and been waited for.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(TransformTest, RemovesTheTemporaryFilesOfEndedRunsOnly) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const Lines staged = {
      "contacts_users_3396000.csv.~" + ended + "-0.tmp",  // removed
      "contacts_users_1.csv.~" + ended + "-12.tmp",       // removed
      "contacts_users_1.csv.~" + running + "-0.tmp",      // its run goes on
      "notes.txt.~" + ended + "-0.tmp",                   // not a contacts file's
      "contacts_users_1.csv.~" + ended + "-0.tmp.keep",   // not of this naming
  };
  for (const std::string& name : staged) WriteInput("partial", name);
  Run(input);
  Lines left = {"UserDb.bin", "contacts_users_1.csv", staged[2], staged[3], staged[4]};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(FolderNames(), left);
}

TEST_F(TransformTest, FileSizeLimitFailsLikeAFullDiskAndKeepsTheEarlierFile) {
  const std::string earlier = "earlier contacts\r\n";
  std::ofstream(PathOf("contacts_users_2000.csv"), std::ios::binary) << earlier;
  const std::string input = WriteInput(ManyRecords(2000));

  std::string failure = "no error";
  {
    const test::ScopedFileSizeLimit limit(4096);
    try {
      Run(input);
    } catch (const EWriteError& e) {
      failure = e.what();
    }
  }

  EXPECT_EQ(failure, "Stream-Schreibfehler");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_2000.csv")), earlier);
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_2000.csv"}));
  EXPECT_EQ(log_.lines.back(), "Lines ignored  : 0");
}

// Changes the input once the first pass has counted its lines: the bar's total is set then,
// while the second pass is under way (with two threads) or before it begins (with one).
class ChangingProgress : public RecordingProgress {
 public:
  explicit ChangingProgress(std::function<void()> change) : change_(std::move(change)) {}
  void SetTotalParts(std::uint32_t total) override {
    RecordingProgress::SetTotalParts(total);
    change_();
  }

 private:
  std::function<void()> change_;
};

// Another program writes the file once its lines are counted: the lines that the log has shown
// would not be the lines converted, so the run fails and the earlier contacts file stays.
TEST_F(TransformTest, FileChangedBetweenThePassesFailsAndKeepsTheEarlierFile) {
  const std::string records = ManyRecords(300);
  const auto overwrite = [](const std::string& path, std::size_t at, char byte) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(byte);
  };
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> changes = {
      {"lines appended",
       [](const std::string& path) {
         std::ofstream(path, std::ios::binary | std::ios::app) << "1234567,DL1ABC,Hans,,,,x\n";
       }},
      {"cut short",
       [&](const std::string& path) { std::filesystem::resize_file(path, records.size() / 2); }},
      {"a line end more, same size",
       [&](const std::string& path) { overwrite(path, records.size() / 2, '\n'); }},
      {"a NUL written", [&](const std::string& path) { overwrite(path, 100, '\0'); }},
  };
  const std::string earlier = "earlier contacts\r\n";
  std::ofstream(PathOf("contacts_users_300.csv"), std::ios::binary) << earlier;
  for (const unsigned threads : {1u, 2u}) {
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(name + ", threads " + std::to_string(threads));
      const std::string input = WriteInput(records);
      // clang 14 lets no lambda capture a structured binding.
      ChangingProgress progress([&change = change, &input] { change(input); });
      log_.lines.clear();
      // Blocks smaller than the file, so that the change also meets a pass under way.
      EXPECT_THROW_MSG(
          RunTransform(input, lists_, log_, progress, {}, {4096, threads}), EFOpenError,
          "Datei " + input + " kann nicht geöffnet werden. The file was changed while it was read");
      EXPECT_EQ(log_.lines, (Lines{"File name read: " + input, "Lines found: 300"}));
      EXPECT_EQ(ReadBytes(PathOf("contacts_users_300.csv")), earlier);
      EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_300.csv"}));
    }
  }
  // Unchanged, the same file converts.
  ChangingProgress unchanged([] {});
  RunTransform(WriteInput(records), lists_, log_, unchanged, {}, {4096, 2});
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_300.csv")).size(),
            300 * std::string("1000000,DL1ABC Hans,Mainz|RLP|GER\r\n").size());
}

// A tmpfs of its own, mounted in a private mount namespace so that nothing outside the test
// sees it. That needs root: elsewhere the tests skip, unless VELTRANO_REQUIRE_ROOT_TESTS is set
// (CI, which runs as root, sets it, so that they cannot pass unseen as skipped).
class TmpfsTransformTest : public TransformTest {
 protected:
  void SetUp() override {
    TransformTest::SetUp();
    mounted_ = folder_ / "disk";
    std::filesystem::create_directory(mounted_);
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mounted_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      const std::string error = std::strerror(errno);
      const std::string why = "needs root for a tmpfs of its own (running as uid " +
                              std::to_string(geteuid()) + "): " + error;
      if (std::getenv("VELTRANO_REQUIRE_ROOT_TESTS") != nullptr) FAIL() << why;
      GTEST_SKIP() << why;
    }
    isMounted_ = true;
  }
  void TearDown() override {
    if (isMounted_) umount(mounted_.c_str());
    TransformTest::TearDown();
  }
  std::string OnDisk(const std::string& name) const { return (mounted_ / name).string(); }
  std::vector<std::string> DiskNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mounted_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path mounted_;
  bool isMounted_ = false;
};

TEST_F(TmpfsTransformTest, FullDiskKeepsTheEarlierFileByteForByte) {
  // The input lies outside the small disk; a link to it puts the contacts file on the disk.
  const std::string input = WriteInput(ManyRecords(3000));
  std::filesystem::create_symlink(input, OnDisk("UserDb.bin"));
  std::string earlier;
  for (int i = 0; i < 300; ++i) earlier += "earlier line " + std::to_string(i) + "\r\n";
  std::ofstream(OnDisk("contacts_users_3000.csv"), std::ios::binary) << earlier;

  EXPECT_THROW_MSG(Run(OnDisk("UserDb.bin")), EWriteError, "Stream-Schreibfehler");
  EXPECT_EQ(ReadBytes(OnDisk("contacts_users_3000.csv")), earlier);
  EXPECT_EQ(DiskNames(), (Lines{"UserDb.bin", "contacts_users_3000.csv"}));

  // Once there is room again the same run succeeds.
  std::filesystem::remove(OnDisk("contacts_users_3000.csv"));
  std::filesystem::remove(input);
  WriteInput(ManyRecords(1000));
  Run(OnDisk("UserDb.bin"));
  EXPECT_EQ(ReadBytes(OnDisk("contacts_users_1000.csv")).size(), lists_.slContacts.Text().size());
  EXPECT_EQ(DiskNames(), (Lines{"UserDb.bin", "contacts_users_1000.csv"}));
}

TEST_F(TmpfsTransformTest, ReadOnlyFolderFailsToCreate) {
  std::ofstream(OnDisk("UserDb.bin"), std::ios::binary) << "1234567,DL1ABC,Hans,Mainz,,,x\n";
  ASSERT_EQ(mount(nullptr, mounted_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  EXPECT_THROW_MSG(Run(OnDisk("UserDb.bin")), EFCreateError,
                   "Datei \"" + OnDisk("contacts_users_1.csv") +
                       "\" kann nicht erstellt werden. Read-only file system");
  EXPECT_EQ(DiskNames(), Lines{"UserDb.bin"});
}

}  // namespace
}  // namespace veltrano
