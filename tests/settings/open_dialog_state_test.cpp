// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/open_dialog_state.h"

#include <gtest/gtest.h>

#include "tests/settings/store_test_support.h"

namespace veltrano::testing {
namespace {

using namespace std::string_literals;

constexpr const char* kLocation = "Software\\TYT\\OpenDialog";

// The dialog's bytes come back as they went in, NULs and all, as a binary value of the program's
// own settings.
TEST(OpenDialogState, IsKeptAsBinaryBytesUnchanged) {
  FreshStore fresh;
  EXPECT_EQ(ReadOpenDialogState(fresh.store()), "");
  const std::string state = "\x00\x00\x00\xFF\x01\r\n\"x\\"s + std::string(300, '\x80');
  ASSERT_TRUE(WriteOpenDialogState(fresh.store(), state));
  EXPECT_EQ(Get(fresh.store(), kLocation, "State"), (StoredValue{ValueKind::Binary, state}));
  EXPECT_EQ(ReadOpenDialogState(fresh.store()), state);
}

// What cannot be the dialog's costs it only its look: no failure, Qt's defaults.
TEST(OpenDialogState, AnotherKindOrAStoreThatFailsGivesNothing) {
  FreshStore fresh;
  Put(fresh.store(), kLocation, "State", ValueKind::Text, Sz("Detail"));
  EXPECT_EQ(ReadOpenDialogState(fresh.store()), "");
  FaultyStore faulty(fresh.store());
  faulty.failSetOf = "State";
  EXPECT_FALSE(WriteOpenDialogState(faulty, "state"));
  faulty.failSetOf.clear();
  faulty.failCreatingOpens = true;
  EXPECT_FALSE(WriteOpenDialogState(faulty, "state"));
  EXPECT_EQ(Get(fresh.store(), kLocation, "State"), (StoredValue{ValueKind::Text, Sz("Detail")}));
}

}  // namespace
}  // namespace veltrano::testing
