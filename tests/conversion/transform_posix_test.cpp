// Failures only a POSIX system can stage: a full disk (a small tmpfs in a mount namespace of the
// test's own, or a file size limit), a read-only folder, and the exact strerror texts.

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "conversion/errors.h"
#include "test_support/expect_throw.h"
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

TEST_F(TransformTest, FileSizeLimitFailsLikeAFullDiskAndKeepsTheEarlierFile) {
  const std::string earlier = "earlier contacts\r\n";
  std::ofstream(PathOf("contacts_users_2000.csv"), std::ios::binary) << earlier;
  const std::string input = WriteInput(ManyRecords(2000));

  // Past the limit a write fails with EFBIG, as it fails with ENOSPC on a full disk; ignoring
  // SIGXFSZ keeps the signal from ending the test.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string failure = "no error";
  try {
    Run(input);
  } catch (const EWriteError& e) {
    failure = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(failure, "Stream-Schreibfehler");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_2000.csv")), earlier);
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_2000.csv"}));
  EXPECT_EQ(log_.lines.back(), "Lines ignored  : 0");
}

// A tmpfs of its own, mounted in a private mount namespace so that nothing outside the test
// sees it; skipped where the machine does not allow it.
class TmpfsTransformTest : public TransformTest {
 protected:
  void SetUp() override {
    TransformTest::SetUp();
    mounted_ = folder_ / "disk";
    std::filesystem::create_directory(mounted_);
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mounted_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "no tmpfs of our own here: " << std::strerror(errno);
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
