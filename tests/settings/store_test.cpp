// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "settings/settings_store.h"
#include "tests/settings/store_test_support.h"

namespace veltrano::testing {
namespace {

class StoreTest : public ::testing::Test {
 protected:
  FreshStore fresh;
  SettingsStore& store = fresh.store();
};

TEST_F(StoreTest, OpensOnlyWhatExistsUnlessCreatingAndCreatesTheLocationsAbove) {
  EXPECT_FALSE(store.OpenKey(nullptr, "Software\\TYT", false));
  ASSERT_TRUE(store.OpenKey(nullptr, "Software\\TYT\\FormPosAndSize", true));

  auto software = store.OpenKey(nullptr, "Software", false);
  ASSERT_TRUE(software);
  EXPECT_TRUE(store.OpenKey(software.get(), "TYT", false));
  EXPECT_TRUE(store.OpenKey(software.get(), "tyt\\formposandsize", false));
  EXPECT_FALSE(store.OpenKey(software.get(), "TYT\\DefaultUserbinPath", false));
  EXPECT_FALSE(store.OpenKey(nullptr, "TYT", false));

  auto itself = store.OpenKey(software.get(), "", false);
  ASSERT_TRUE(itself);
  auto below = store.OpenKey(itself.get(), "New", true);
  ASSERT_TRUE(below);
  EXPECT_TRUE(store.OpenKey(nullptr, "Software\\New", false));
}

TEST_F(StoreTest, SetReplacesAValueOfAnyKindAndNamesIgnoreAsciiCase) {
  auto key = store.OpenKey(nullptr, "Software\\TYT", true);
  ASSERT_TRUE(key);
  EXPECT_FALSE(store.QueryValue(*key, "Left"));
  EXPECT_FALSE(store.ReadValue(*key, "Left"));

  ASSERT_TRUE(store.SetValue(*key, "Left", ValueKind::Number, Dword(120)));
  ASSERT_TRUE(store.SetValue(*key, "LEFT", ValueKind::Text, Sz("-5")));

  auto info = store.QueryValue(*key, "left");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->kind, ValueKind::Text);
  EXPECT_EQ(info->size, 3u);
  EXPECT_EQ(store.ReadValue(*key, "Left"), (StoredValue{ValueKind::Text, Sz("-5")}));
  EXPECT_FALSE(store.QueryValue(*key, "Top"));
}

TEST_F(StoreTest, ValuesOfEveryLocationStaySeparate) {
  Put(store, "Software\\TYT\\A", "Path", ValueKind::Text, Sz("a"));
  Put(store, "Software\\TYT\\B", "Path", ValueKind::Text, Sz("b"));
  Put(store, "Software\\TYT", "Path", ValueKind::Number, Dword(3));
  EXPECT_EQ(Get(store, "Software\\TYT\\A", "Path"), (StoredValue{ValueKind::Text, Sz("a")}));
  EXPECT_EQ(Get(store, "Software\\TYT\\B", "Path"), (StoredValue{ValueKind::Text, Sz("b")}));
  EXPECT_EQ(Get(store, "Software\\TYT", "Path"), (StoredValue{ValueKind::Number, Dword(3)}));
}

struct StoredCase {
  const char* label;
  std::string name;
  ValueKind kind;
  std::string data;
  friend void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.label; }
};

class StoredValueTest : public ::testing::TestWithParam<StoredCase> {};

// Each value comes back with its kind and bytes exactly, from the store that set it and from
// the next run's store.
TEST_P(StoredValueTest, ComesBackWithItsKindAndBytes) {
  const StoredCase& c = GetParam();
  FreshStore fresh;
  Put(fresh.store(), "Software\\TYT\\Case", c.name, c.kind, c.data);

  auto reopened = fresh.Reopen();
  for (SettingsStore* store : {&fresh.store(), reopened.get()}) {
    auto key = store->OpenKey(nullptr, "Software\\TYT\\Case", false);
    ASSERT_TRUE(key);
    auto info = store->QueryValue(*key, c.name);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, c.kind);
    EXPECT_EQ(info->size, c.data.size());
    EXPECT_EQ(store->ReadValue(*key, c.name), (StoredValue{c.kind, c.data}));
  }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredValueTest,
    ::testing::Values(
        StoredCase{"Text", "Path", ValueKind::Text, Sz("C:\\Data\\")},
        StoredCase{"EmptyText", "Path", ValueKind::Text, Sz("")},
        StoredCase{"TextOfNoBytes", "Path", ValueKind::Text, ""},
        StoredCase{"TextWithoutItsNul", "Path", ValueKind::Text, "C:"},
        StoredCase{"TextWithNulInside", "Path", ValueKind::Text, "C:\\A\\\0junk\0"s},
        StoredCase{"TextOfLineBreaksAndQuotes", "Path", ValueKind::Text, Sz("a \"b\"\r\nc\\d\\\\")},
        StoredCase{"TextOfCodePageBytes", "Path", ValueKind::Text, Sz("C:\\M\xFC ll\xE4\\")},
        StoredCase{"ExpandText", "Path", ValueKind::ExpandText, Sz("%APPDATA%\\TYT\\")},
        StoredCase{"Number", "Left", ValueKind::Number, Dword(0xFFFFFC7C)},
        StoredCase{"NumberOfTwoBytes", "Left", ValueKind::Number, "\x01\x02"},
        StoredCase{"Number64", "Left", ValueKind::Number64, "\x11\x22\x33\x44\x55\x66\x77\x88"},
        StoredCase{"Binary", "Blob", ValueKind::Binary, "\x00\xFF\x7F\x80\n"s},
        StoredCase{"LongBinary", "Blob", ValueKind::Binary, std::string(100, '\xAB')},
        StoredCase{"BinaryOfNoBytes", "Blob", ValueKind::Binary, ""},
        StoredCase{"TextList", "List", ValueKind::TextList, "one\0two\0\0"s},
        StoredCase{"KindWithoutName", "Odd", static_cast<ValueKind>(0x1234), "xy"},
        StoredCase{"DefaultValue", "", ValueKind::Text, Sz("default")},
        StoredCase{"NameOfQuotesAndBackslashes", "a\"b\\c", ValueKind::Number, Dword(1)}),
    CaseLabel<StoredCase>);

}  // namespace
}  // namespace veltrano::testing
