// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/version_info.h"

#include <gtest/gtest.h>

#include "platform/program_file.h"

namespace veltrano {
namespace {

TEST(VersionInfo, ReadsTheRunningProgramsOwnStrings) {
  const VersionInfo info;
  ASSERT_TRUE(info.Available());
  EXPECT_EQ(info.String("ProductVersion"), VELTRANO_VERSION);
  EXPECT_EQ(info.String("OriginalFilename"), VELTRANO_ORIGINAL_FILENAME);
  EXPECT_EQ(info.String("CompanyName"), "");
  // A name that is only the start of a stored name is not that name.
  EXPECT_EQ(info.String("Product"), "");
}

// What Explorer's properties and the task manager show of the programs that are shipped, beside
// the two strings the version label reads, which stay as they are.
TEST(VersionInfo, ShippedProgramsDescribeThemselves) {
  struct Program {
    const char* file;
    const char* description;
  };
  const Program programs[] = {
      {CONVERT_PROGRAM,
       "Veltrano command line: a DMR user database as contacts of the TYT MD9600 and MD2017"},
#ifdef WINDOW_PROGRAM
      {WINDOW_PROGRAM, "Veltrano: a DMR user database as contacts of the TYT MD9600 and MD2017"},
#endif
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.file);
    const VersionInfo info(program.file);
    ASSERT_TRUE(info.Available());
    EXPECT_EQ(info.String("ProductVersion"), VELTRANO_VERSION);
    EXPECT_EQ(info.String("OriginalFilename"), VELTRANO_ORIGINAL_FILENAME);
    EXPECT_EQ(info.String("FileDescription"), program.description);
    EXPECT_EQ(info.String("CompanyName"), "The Veltrano developers");
    EXPECT_EQ(info.String("LegalCopyright"),
              "Copyright 2026 The Veltrano developers, GNU GPL 3 or later");
    EXPECT_EQ(info.String("ProductName"), "Veltrano");
  }
}

TEST(VersionInfo, MissingStringIsEmpty) {
  const VersionInfo info(PROBE_PARTIAL);
  ASSERT_TRUE(info.Available());
  EXPECT_EQ(info.String("ProductVersion"), "9.8.7.6");
  EXPECT_EQ(info.String("OriginalFilename"), "");
}

TEST(VersionInfo, FileWithoutVersionInformation) {
  for (const char* file : {PROBE_NONE, VELTRANO_SOURCE_DIR "/README.md", "/no/such/file"}) {
    SCOPED_TRACE(file);
    const VersionInfo info(file);
    EXPECT_FALSE(info.Available());
    EXPECT_EQ(info.String("ProductVersion"), "Value Not Available");
    EXPECT_EQ(info.String("OriginalFilename"), "Value Not Available");
  }
}

TEST(ProgramFile, IsThisTestExecutable) {
  const std::string path = ProgramFilePath();
  EXPECT_NE(path.find("version_info_test"), std::string::npos) << path;
}

}  // namespace
}  // namespace veltrano
