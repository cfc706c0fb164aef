// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/userbin_path.h"

#include <gtest/gtest.h>

#include <ostream>

#include "errors/errors.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"
#include "tests/support/row_name.h"

namespace veltrano::testing {
namespace {

using namespace std::string_literals;

constexpr const char* kLocation = "Software\\TYT\\DefaultUserbinPath";

struct ReadCase {
  const char* label;
  bool location;                     // whether the location exists
  std::optional<StoredValue> value;  // Path as stored
  std::string expected;
  std::string error;  // the failure's message, when the read fails
  friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.label; }
};

class ReadDefaultUserbinPathTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDefaultUserbinPathTest, GivesTheStoredFolderOrFails) {
  const ReadCase& c = GetParam();
  FreshStore fresh;
  if (c.location) {
    ASSERT_TRUE(fresh.store().OpenKey(nullptr, kLocation, true));
  }
  if (c.value) Put(fresh.store(), kLocation, "Path", c.value->kind, c.value->data);
  if (c.error.empty()) {
    EXPECT_EQ(ReadDefaultUserbinPath(fresh.store()), c.expected);
  } else {
    EXPECT_THROW_MSG(ReadDefaultUserbinPath(fresh.store()), ERegistryException, c.error);
  }
}

const char* const kInvalid = "Ungültiger Datentyp für 'Path'";

INSTANTIATE_TEST_SUITE_P(
    Stored, ReadDefaultUserbinPathTest,
    ::testing::Values(
        ReadCase{"NoLocation", false, {}, "", ""}, ReadCase{"NoValue", true, {}, "", ""},
        ReadCase{"Folder", true, StoredValue{ValueKind::Text, Sz("C:\\Data\\")}, "C:\\Data\\", ""},
        ReadCase{"DriveOnly", true, StoredValue{ValueKind::Text, Sz("D:")}, "D:", ""},
        ReadCase{"EmptyText", true, StoredValue{ValueKind::Text, Sz("")}, "", ""},
        ReadCase{"CodePageBytes", true, StoredValue{ValueKind::Text, Sz("C:\\M\xFCll\\")},
                 "C:\\M\xFCll\\", ""},
        ReadCase{"ExpandTextUnexpanded", true,
                 StoredValue{ValueKind::ExpandText, Sz("%USERPROFILE%\\Funk\\")},
                 "%USERPROFILE%\\Funk\\", ""},
        ReadCase{"UpToTheFirstNul", true, StoredValue{ValueKind::Text, "C:\\A\\\0C:\\B\\\0"s},
                 "C:\\A\\", ""},
        ReadCase{"WithoutItsNul", true, StoredValue{ValueKind::Text, "C:\\A\\"}, "C:\\A\\", ""},
        ReadCase{"TextOfNoBytes", true, StoredValue{ValueKind::Text, ""}, "", ""},
        ReadCase{"NumberOfNoBytes", true, StoredValue{ValueKind::Number, ""}, "", ""},
        ReadCase{"BinaryOfNoBytes", true, StoredValue{ValueKind::Binary, ""}, "", ""},
        ReadCase{"Number", true, StoredValue{ValueKind::Number, Dword(1)}, "", kInvalid},
        ReadCase{"Binary", true, StoredValue{ValueKind::Binary, "C:\\"}, "", kInvalid},
        ReadCase{"TextList", true, StoredValue{ValueKind::TextList, "C:\\\0\0"s}, "", kInvalid},
        ReadCase{"Number64", true, StoredValue{ValueKind::Number64, std::string(8, '\0')}, "",
                 kInvalid}),
    CaseLabel<ReadCase>);

class WriteDefaultUserbinPathTest : public ::testing::TestWithParam<std::string> {};

// The folder is stored as given, as text with its NUL, and the next start reads it back.
TEST_P(WriteDefaultUserbinPathTest, StoresTheTextUnchanged) {
  FreshStore fresh;
  WriteDefaultUserbinPath(fresh.store(), GetParam());
  EXPECT_EQ(Get(fresh.store(), kLocation, "Path"), (StoredValue{ValueKind::Text, Sz(GetParam())}));
  EXPECT_EQ(ReadDefaultUserbinPath(*fresh.Reopen()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folders, WriteDefaultUserbinPathTest,
                         ::testing::Values("C:\\Data\\", "", "D:", "relative\\sub\\",
                                           "  C:\\Leer zeichen \\", "C:\\M\xFCll\\"),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                           return test::RowName(row.index, row.param);
                         });

TEST(WriteDefaultUserbinPath, ReplacesAValueOfAnotherKindAndKeepsTheLocationsNeighbours) {
  FreshStore fresh;
  Put(fresh.store(), kLocation, "Path", ValueKind::Number, Dword(7));
  Put(fresh.store(), kLocation, "Other", ValueKind::Text, Sz("kept"));
  WriteDefaultUserbinPath(fresh.store(), "C:\\Data\\");
  EXPECT_EQ(ReadDefaultUserbinPath(fresh.store()), "C:\\Data\\");
  EXPECT_EQ(Get(fresh.store(), kLocation, "Other"), (StoredValue{ValueKind::Text, Sz("kept")}));
}

TEST(WriteDefaultUserbinPath, FailsWhenTheValueCannotBeSetOrTheLocationNotCreated) {
  FreshStore fresh;
  FaultyStore faulty(fresh.store());
  faulty.failSetOf = "Path";
  EXPECT_THROW_MSG(WriteDefaultUserbinPath(faulty, "C:\\Data\\"), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Path'");

  faulty.failSetOf.clear();
  faulty.failCreatingOpens = true;
  EXPECT_THROW_MSG(WriteDefaultUserbinPath(faulty, "C:\\Data\\"), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Path'");
  EXPECT_EQ(ReadDefaultUserbinPath(fresh.store()), "");
}

}  // namespace
}  // namespace veltrano::testing
