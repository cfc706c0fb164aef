// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/file_crc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/files.h"

namespace veltrano {
namespace {

// Checks the trailer that StampCrc puts behind a program's bytes and that CheckFileCrc compares
// when it reads the file. The fixture gives each test its own folder and one path in it, which
// Write fills anew for each case. Damaged and unreadable are kept apart as results.
class FileCrcTest : public ::testing::Test {
 protected:
  void Write(const std::string& bytes) { test::WriteFileBytes(path_, bytes); }

  const test::TempFolder folder_;
  // Built from folder_, which therefore has to be declared first.
  const std::string path_ = folder_.PathOf("program");
};

TEST_F(FileCrcTest, StampedFileIsIntactAndEveryDamageIsSeen) {
  std::string program(100000, '\0');
  // Cut down to a char, the multiples of 7 run through all 256 byte values, zero and line ends
  // included.
  for (std::size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>(i * 7);
  const std::string stamped = StampCrc(program);
  ASSERT_EQ(stamped.size(), program.size() + kCrcTrailerSize);
  EXPECT_EQ(stamped.compare(0, program.size(), program), 0);
  Write(stamped);
  EXPECT_EQ(CheckFileCrc(path_), FileCrcState::Intact);

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flipped = stamped;
  // Position 54321 lies among the program's 100000 bytes; the next case changes the trailer
  // instead.
  flipped[54321] = static_cast<char>(flipped[54321] ^ 0x10);
  std::string badTrailer = stamped;
  badTrailer.back() = static_cast<char>(badTrailer.back() ^ 1);
  // A file without a trailer counts as damaged too, so a program that was never stamped does not
  // pass.
  for (const Damage& damage : {
           Damage{"one bit flipped", flipped},
           Damage{"trailer changed", badTrailer},
           Damage{"truncated", stamped.substr(0, stamped.size() - 100)},
           Damage{"bytes appended", stamped + "junk"},
           Damage{"never stamped", program},
           Damage{"shorter than a trailer", "VELT"},
           Damage{"empty", ""},
       }) {
    SCOPED_TRACE(damage.what);
    Write(damage.bytes);
    EXPECT_EQ(CheckFileCrc(path_), FileCrcState::Damaged);
  }
}

TEST_F(FileCrcTest, RestampingReplacesTheTrailer) {
  const std::string once = StampCrc("program bytes");
  // A second stamp must not pile up: the 13 bytes keep a single trailer of 12, eight for the magic
  // and four for the CRC.
  EXPECT_EQ(StampCrc(once), once);
  // The standard CRC-32 of "program bytes" (0xD5848F2C), little-endian after the magic.
  EXPECT_EQ(once, std::string("program bytesVELTCRC1\x2c\x8f\x84\xd5"));
}

TEST_F(FileCrcTest, UnreadableFileIsNotCalledDamaged) {
  EXPECT_EQ(CheckFileCrc(path_ + ".missing"), FileCrcState::Unreadable);
  // A folder exists but has no bytes to check.
  EXPECT_EQ(CheckFileCrc(std::filesystem::temp_directory_path().string()),
            FileCrcState::Unreadable);
}

TEST(FileCrc, ProgramsOfTheBuildAreStamped) {
  EXPECT_EQ(CheckFileCrc(STAMPED_PROGRAM), FileCrcState::Intact);
}

}  // namespace
}  // namespace veltrano
