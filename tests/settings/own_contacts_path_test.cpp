// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/own_contacts_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "errors/errors.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"

namespace veltrano::testing {
namespace {

using namespace std::string_literals;

constexpr const char* kLocation = "Software\\TYT\\OwnContacts";

struct OwnPathCase {
  const char* label;
  std::optional<StoredValue> value;  // Path as stored
  std::optional<std::string> expected;
  friend void PrintTo(const OwnPathCase& c, std::ostream* out) { *out << c.label; }
};

class ReadOwnContactsPathTest : public ::testing::TestWithParam<OwnPathCase> {};

// A value that is no text is as good as none: the run goes on without own contacts.
TEST_P(ReadOwnContactsPathTest, GivesTheStoredFileOrNothing) {
  const OwnPathCase& c = GetParam();
  FreshStore fresh;
  ASSERT_TRUE(fresh.store().OpenKey(nullptr, kLocation, true));
  if (c.value) Put(fresh.store(), kLocation, "Path", c.value->kind, c.value->data);
  EXPECT_EQ(ReadOwnContactsPath(fresh.store()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, ReadOwnContactsPathTest,
    ::testing::Values(
        OwnPathCase{"NoValue", std::nullopt, std::nullopt},
        OwnPathCase{"File", StoredValue{ValueKind::Text, Sz("/home/me/friends.csv")},
                    "/home/me/friends.csv"},
        OwnPathCase{"BytesBeyondAscii", StoredValue{ValueKind::Text, Sz("C:\\Funk\\M\xFCller.csv")},
                    "C:\\Funk\\M\xFCller.csv"},
        OwnPathCase{"UpToTheFirstNul", StoredValue{ValueKind::Text, "a.csv\0b.csv\0"s}, "a.csv"},
        OwnPathCase{"EmptyText", StoredValue{ValueKind::Text, Sz("")}, std::nullopt},
        OwnPathCase{"Number", StoredValue{ValueKind::Number, "\x01\0\0\0"s}, std::nullopt}),
    CaseLabel<OwnPathCase>);

TEST(OwnContactsPath, IsStoredAsTextAndReadBack) {
  FreshStore fresh;
  EXPECT_EQ(ReadOwnContactsPath(fresh.store()), std::nullopt) << "no location";
  WriteOwnContactsPath(fresh.store(), "/home/me/Funk Freunde.csv");
  EXPECT_EQ(Get(fresh.store(), kLocation, "Path"),
            (StoredValue{ValueKind::Text, Sz("/home/me/Funk Freunde.csv")}));
  EXPECT_EQ(ReadOwnContactsPath(*fresh.Reopen()), "/home/me/Funk Freunde.csv");
}

TEST(OwnContactsPath, AWriteThatFailsNamesTheValue) {
  FreshStore fresh;
  FaultyStore faulty(fresh.store());
  faulty.failSetOf = "Path";
  EXPECT_THROW_MSG(WriteOwnContactsPath(faulty, "friends.csv"), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Path'");
}

}  // namespace
}  // namespace veltrano::testing
