// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

using Lines = std::vector<std::string>;

TEST_F(TransformTest, CountsAcceptedIgnoredAndNeither) {
  const std::string input = WriteInput(
      "1234567,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany\r\n"  // accepted
      "123456,DL1ABC,Hans,Mainz,Hessen,Hans,Germany\r\n"               // ignored: 6-digit ID
      "a,b,c\r\n"                                                      // neither
      "1234567,DL2XYZ,Eva,Bonn\r\n"                                    // accepted: short record
      "12345678,DL3,Eva,Bonn\r\n");                                    // ignored
  Run(input);
  const std::string output = PathOf("contacts_users_2.csv");
  EXPECT_EQ(log_.lines,
            (Lines{"File name read: " + input, "Lines found: 5", "Lines accepted : 2",
                   "Lines ignored  : 2", "File written to: " + output, "=====> Done <======"}));
  EXPECT_EQ(ReadBytes(output), "1234567,DL1ABC Hans,Mainz|RLP|GER\r\n1234567,DL2XYZ Eva,Bonn|\r\n");
  EXPECT_EQ(lists_.slUserDb.Count(), 5u);
  EXPECT_EQ(lists_.slContacts.Count(), 2u);
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_2.csv"}));
}

TEST_F(TransformTest, EmptyFileWritesAnEmptyContactsFileAndEndsTheBarFull) {
  const std::string input = WriteInput("");
  Run(input);
  EXPECT_EQ(log_.lines,
            (Lines{"File name read: " + input, "Lines found: 0", "Lines accepted : 0",
                   "Lines ignored  : 0", "File written to: " + PathOf("contacts_users_0.csv"),
                   "=====> Done <======"}));
  EXPECT_EQ(progress_.calls, (Lines{"total 4294967295", "done 0", "done 4294967295"}));
  EXPECT_TRUE(std::filesystem::exists(PathOf("contacts_users_0.csv")));
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_0.csv")), "");
}

TEST_F(TransformTest, LoneNumberLineLeavesTheBarEmpty) {
  Run(WriteInput("820\r\n"));
  EXPECT_EQ(log_.lines[1], "Lines found: 1");
  EXPECT_EQ(log_.lines[2], "Lines accepted : 0");
  EXPECT_EQ(log_.lines[3], "Lines ignored  : 0");
  EXPECT_EQ(progress_.calls, (Lines{"total 0", "done 0", "done 0"}));
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_0.csv")), "");
}

TEST_F(TransformTest, MovesTheBarAtEveryHundredthRecordLine) {
  std::string bytes;
  for (int i = 0; i < 250; ++i) {
    if (i == 100) {
      bytes += "not,a,record\n";  // a line passed over never moves the bar
    } else if (i == 200) {
      bytes += "123456,X,Y,Z\n";  // an ignored record does
    } else {
      bytes += "1234567,DL1ABC,Hans,Mainz,,,Germany\n";
    }
  }
  Run(WriteInput(bytes));
  EXPECT_EQ(progress_.calls, (Lines{"total 249", "done 0", "done 0", "done 200", "done 249"}));
  EXPECT_EQ(log_.lines[2], "Lines accepted : 248");
  EXPECT_EQ(log_.lines[3], "Lines ignored  : 1");
}

TEST_F(TransformTest, ReadsEveryLineEndAndStopsAtNul) {
  const std::string record = "1234567,DL1ABC,Hans,,,,x";
  Run(WriteInput(record + "\r" + record + "\n\r" + record + "\r\n" + record + std::string(1, '\0') +
                 "\n" + record + "\n"));
  EXPECT_EQ(log_.lines[1], "Lines found: 5");
  EXPECT_EQ(
      log_.lines[2],
      "Reading stopped at a NUL byte in line 5 (byte 101); the rest of the file is not read.");
  EXPECT_EQ(log_.lines[3], "Lines accepted : 4");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_4.csv")),
            "1234567,DL1ABC Hans|x\r\n1234567,DL1ABC Hans|x\r\n1234567,DL1ABC Hans|x\r\n"
            "1234567,DL1ABC Hans|x\r\n");
}

TEST_F(TransformTest, SecondRunAppendsToTheLogAndReplacesTheFile) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  Run(input);
  WriteInput("7654321,DL9XYZ,Uwe,Berlin,Berlin,,Germany\n");
  Run(input);
  ASSERT_EQ(log_.lines.size(), 12u);
  EXPECT_EQ(log_.lines[0], log_.lines[6]);
  EXPECT_EQ(log_.lines[11], "=====> Done <======");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_1.csv")), "7654321,DL9XYZ Uwe,Berlin|BER|GER\r\n");
  EXPECT_EQ(lists_.slContacts.Count(), 1u);
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_1.csv"}));
}

TEST_F(TransformTest, BareInputNameWritesIntoTheCurrentFolder) {
  WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n", "db.csv");
  {
    const test::WorkingFolderGuard restore;
    std::filesystem::current_path(folder_);
    Run("db.csv");
  }
  EXPECT_EQ(log_.lines[0], "File name read: db.csv");
  EXPECT_EQ(log_.lines[4], "File written to: contacts_users_1.csv");
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_1.csv")), "1234567,DL1ABC Hans,Mainz|GER\r\n");
}

// Every message ends in the system's reason, without trailing blanks or periods.
void ExpectReasonAfter(const std::string& message, const std::string& prefix) {
  ASSERT_EQ(message.substr(0, prefix.size()), prefix);
  const std::string reason = message.substr(prefix.size());
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(reason.back(), '.');
  EXPECT_NE(reason.back(), ' ');
}

TEST_F(TransformTest, MissingInputFailsBeforeAnyLogLine) {
  const std::string input = PathOf("gone.bin");
  try {
    Run(input);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    ExpectReasonAfter(e.what(), "Datei " + input + " kann nicht geöffnet werden. ");
  }
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_EQ(FolderNames(), Lines{});
}

TEST_F(TransformTest, UncreatableContactsFileFailsAfterTheCounterLines) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  // a folder of the contacts file's name cannot be replaced by a file
  std::filesystem::create_directory(PathOf("contacts_users_1.csv"));
  try {
    Run(input);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    ExpectReasonAfter(
        e.what(), "Datei \"" + PathOf("contacts_users_1.csv") + "\" kann nicht erstellt werden. ");
  }
  ASSERT_EQ(log_.lines.size(), 4u);
  EXPECT_EQ(log_.lines[3], "Lines ignored  : 0");
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("contacts_users_1.csv")));
  EXPECT_EQ(FolderNames(), (Lines{"UserDb.bin", "contacts_users_1.csv"}));
}

TEST_F(TransformTest, ConvertsTheRealDatabase) {
  const std::string path = std::string(VELTRANO_DATA_DIR) + "/users.csv";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
  const std::string input = WriteInput(ReadBytes(path), "users.csv");
  Run(input);
  EXPECT_EQ(log_.lines[1], "Lines found: 33962");
  EXPECT_EQ(log_.lines[2], "Lines accepted : 33960");
  EXPECT_EQ(log_.lines[3], "Lines ignored  : 2");
  // This snapshot has the nickname in field 3, so the state becomes the short name and the
  // nickname the city: the rules read fields by their index, whatever the columns hold.
  const std::string contacts = ReadBytes(PathOf("contacts_users_33960.csv"));
  EXPECT_EQ(contacts.substr(0, contacts.find("\r\n")),
            "1137001,K4SWL North Caro,Thomas|Swannanoa|USA");
  std::size_t lines = 0;
  for (std::size_t at = contacts.find("\r\n"); at != std::string::npos;
       at = contacts.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 33960u);
  EXPECT_EQ(progress_.calls.back(), "done 33961");
}

}  // namespace
}  // namespace veltrano
