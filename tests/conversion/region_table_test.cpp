// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/region_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "conversion/conversion_lists.h"
#include "conversion/record_split.h"
#include "tests/support/row_name.h"

namespace veltrano {
namespace {

// Gives each test its own freshly filled table.
class RegionTable : public testing::Test {
 protected:
  void SetUp() override { FillRegionTable(lists_); }
  // The code for field, given as text with plain spaces; empty when no row matches.
  std::string CodeOf(const std::string& field) const {
    // The table stores its spaces as 0xA0, so a field has to be protected first, or names of
    // several words would not be found.
    const std::size_t row = LookupRegionCode(lists_, ProtectSpaces(field));
    return row != StringList::kNotFound ? lists_.slRegionCodes[row] : std::string();
  }
  ConversionLists lists_;
};

TEST_F(RegionTable, HoldsSixtyTwoParallelRows) {
  // These two assert rather than expect, because the loop below indexes both lists up to row 61.
  ASSERT_EQ(lists_.slRegionNames.Count(), 62u);
  ASSERT_EQ(lists_.slRegionCodes.Count(), 62u);
  EXPECT_EQ(lists_.slRegionNames[0], "Canada");
  EXPECT_EQ(lists_.slRegionCodes[0], "CAN");
  EXPECT_EQ(lists_.slRegionNames[61], "Sachsen");
  EXPECT_EQ(lists_.slRegionCodes[61], "SAC");
  for (std::size_t row = 0; row < 62; ++row) {
    const std::string& name = lists_.slRegionNames[row];
    const std::string& code = lists_.slRegionCodes[row];
    // Fields arrive with their spaces protected, so a name stored with a plain space could not
    // match them.
    EXPECT_EQ(name.find(' '), std::string::npos) << "row " << row << " stores a plain space";
    // Longer names are stored cut to 20 bytes, such as "Bosnia and Hercegovi".
    EXPECT_LE(name.size(), 20u) << name;
    EXPECT_TRUE(code.size() == 2 || code.size() == 3) << code;
    // no name occurs twice, so every row is the first match of its own name
    EXPECT_EQ(LookupRegionCode(lists_, name), row) << name;
  }
}

struct LookupCase {
  std::string field;
  std::string code;  // empty: no row
  friend void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.field);
  }
};

// RegionTable brings testing::Test and the filled lists, so only the parameter interface is added.
class RegionLookup : public RegionTable, public testing::WithParamInterface<LookupCase> {};

TEST_P(RegionLookup, FindsTheCode) {
  EXPECT_EQ(CodeOf(GetParam().field), GetParam().code) << "field: " << GetParam().field;
}

// Several names may share a code, as Germany and Deutschland do, so a code does not lead back to a
// single row.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegionLookup,
    testing::Values(LookupCase{"germany", "GER"}, LookupCase{"GERMANY", "GER"},
                    LookupCase{"Germany", "GER"}, LookupCase{"Deutschland", "GER"},
                    LookupCase{"Lower Saxony", "NDS"}, LookupCase{"lower saxony", "NDS"},
                    LookupCase{"Niedersachsen", "NDS"}, LookupCase{"Niedersachen", "NDS"},
                    LookupCase{"cnty", "???"}, LookupCase{"CNTY", "???"},
                    LookupCase{"United States", "USA"}, LookupCase{"United Arab Emirates", "UAE"},
                    LookupCase{"Bosnia and Hercegovi", "BIH"},
                    LookupCase{"Mecklenburg-Vorpomme", "MV"}, LookupCase{"Saxony-Anhalt", "SAH"},
                    LookupCase{"Saxony", "SAC"}, LookupCase{"Hesse", "HE"},
                    LookupCase{"Rhineland-Palatinate", "RLP"}, LookupCase{"Thuringen", "THG"}),
    [](const testing::TestParamInfo<LookupCase>& row) {
      // The fields hold spaces, tabs and other bytes that gtest does not allow in test names, so
      // the name is built by RowName from the index and the text.
      return test::RowName(row.index, row.param.field);
    });

// Only a whole name matches: codes, beginnings of names and names with blanks around them find
// nothing. The lookup does not cut a field to 20 bytes either, so the 22 bytes of
// "Mecklenburg-Vorpommern" miss the stored "Mecklenburg-Vorpomme".
INSTANTIATE_TEST_SUITE_P(NoRow, RegionLookup,
                         testing::Values(LookupCase{"", ""}, LookupCase{"GER", ""},
                                         LookupCase{"USA", ""}, LookupCase{" Hessen", ""},
                                         LookupCase{"Hessen ", ""},
                                         LookupCase{"Bosnia and Herzegovina", ""},
                                         LookupCase{"Mecklenburg-Vorpommern", ""},
                                         LookupCase{"Lower\tSaxony", ""},
                                         LookupCase{"Thüringen", ""}, LookupCase{"Germ", ""}),
                         [](const testing::TestParamInfo<LookupCase>& row) {
                           return test::RowName(row.index, row.param.field);
                         });

TEST_F(RegionTable, ComparesTheProtectedForm) {
  // a plain space is not the stored 0xA0
  EXPECT_EQ(LookupRegionCode(lists_, "Lower Saxony"), StringList::kNotFound);
  // Pins the row's place as well as the match, so inserting or reordering rows before it changes
  // this number.
  EXPECT_EQ(LookupRegionCode(lists_, "Lower\xA0Saxony"), 46u);
}

}  // namespace
}  // namespace veltrano
