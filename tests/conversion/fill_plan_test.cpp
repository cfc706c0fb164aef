// SPDX-License-Identifier: GPL-3.0-or-later
// The fill of the radio: which records the rows and the nearest numbers give, for a capacity small
// enough that ten records show the order; and that the run writes exactly those.

#include "conversion/fill_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transform_fixture.h"

namespace veltrano {
namespace {

// Records numbered 1 to 11 by their callsign. Two spellings of one region (4), a region of its own
// (2, 11), an ID that is not a number but begins with three digits (9), one that does not (10),
// and an ID met twice (1 and 11).
constexpr const char* kStates =
    "3100001,K1,A,c,North Carolina,,United States\n"
    "3100002,K2,B,c,Virginia,,United States\n"
    "2620003,K3,C,c,Bayern,,Germany\n"
    "3110004,K4,D,c, north carolina ,,United States\n"
    "3020005,K5,E,c,Ontario,,Canada\n"
    "2320006,K6,F,c,,,Austria\n"
    "3160007,K7,G,c,Texas,,United States\n"
    "3300008,K8,H,c,,,Puerto Rico\n"
    "26200A9,K9,I,c,,,Germany\n"
    "ABC0010,K10,J,c,,,Nowhere\n"
    "3100001,K11,K,c,Virginia,,United States\n";

// 300 is chosen; 298 and 302 are both 2 away, 302 first in the file.
constexpr const char* kEqualDistances =
    "3000001,K1,A,c,,,Here\n"
    "3020002,K2,B,c,,,Above\n"
    "2980003,K3,C,c,,,Below\n"
    "3050004,K4,D,c,,,Far\n";

struct FillCase {
  const char* label;
  const char* database;
  const char* rows;  // as --country takes them
  bool fill;
  bool dedupe;
  std::size_t capacity;
  std::vector<int> kept;             // the records written, by number, in the file's order
  std::vector<std::string> counts;   // each row's "count/taken"
  std::vector<std::string> nearest;  // "group:taken", "+" where the group is taken in part
  int cutRow;                        // -1 for none
  friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.label; }
};

template <typename Case>
std::string CaseLabel(const testing::TestParamInfo<Case>& info) {
  return info.param.label;
}

class FillPlanTest : public TransformTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillPlanTest, TakesTheRowsInOrderThenTheNearestAndTheRunWritesExactlyThose) {
  const FillCase& c = GetParam();
  const std::string input = WriteInput(c.database);
  for (const unsigned threads : {1u, 2u}) {
    SCOPED_TRACE(threads);
    const CountryCensus census =
        TakeCountryCensus(input, lists_, RunOptions(), true, {16, threads});
    FillRequest request;
    const std::optional<std::vector<RowItem>> items = ParseRowList(c.rows);
    ASSERT_TRUE(items || std::string(c.rows).empty());
    for (const RowItem& item : items.value_or(std::vector<RowItem>{})) {
      const std::optional<FillRow> row = FindRow(census, item);
      ASSERT_TRUE(row) << FormatRowItem(item);
      request.rows.push_back(*row);
    }
    request.fill = c.fill;
    request.dedupe = c.dedupe;
    request.capacity = c.capacity;
    const FillPlan plan = PlanFill(census, request);

    std::vector<int> kept;
    for (std::size_t i = 0; i < plan.keep->size(); ++i) {
      if ((*plan.keep)[i]) kept.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(plan.total, c.kept.size());
    std::vector<std::string> counts;
    std::uint64_t running = 0;
    for (const RowCount& row : plan.rows) {
      counts.push_back(std::to_string(row.count) + "/" + std::to_string(row.taken));
      running += row.count;
      EXPECT_EQ(row.runningTotal, running);
    }
    EXPECT_EQ(counts, c.counts);
    std::vector<std::string> nearest;
    for (const NearestGroup& group : plan.nearest) {
      nearest.push_back(census.Groups()[group.group].name + ":" + std::to_string(group.taken) +
                        (group.inPart ? "+" : ""));
    }
    EXPECT_EQ(nearest, c.nearest);
    EXPECT_EQ(plan.cutRow ? static_cast<int>(*plan.cutRow) : -1, c.cutRow);

    // The run keeps those records, in the file's order.
    RunOptions options;
    options.selection.keep = plan.keep;
    RunTransform(input, lists_, log_, progress_, options);
    std::vector<int> written;
    const std::string contacts(lists_.slContacts.Text());
    for (std::size_t at = 0; at < contacts.size(); at = contacts.find('\n', at) + 1) {
      const std::size_t call = contacts.find(",K", at) + 2;
      written.push_back(
          std::stoi(contacts.substr(call, contacts.find_first_of(" ,", call) - call)));
    }
    EXPECT_EQ(written, c.kept);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillPlanTest,
    testing::Values(
        // Its records first, then the rest of its country (together, in the file's order).
        FillCase{"AChosenRegionThenTheRestOfItsCountry",
                 kStates,
                 "United States/North Carolina",
                 true,
                 false,
                 4,
                 {1, 2, 4, 7},
                 {"2/2"},
                 {"United States:2+"},
                 -1},
        // 310 (8 away from 302), 311 (9), 316 (14), then 330 (28), 262 (40), 232 (70).
        FillCase{"NearestNumbers",
                 kStates,
                 "Canada",
                 true,
                 false,
                 7,
                 {1, 2, 4, 5, 7, 8, 11},
                 {"1/1"},
                 {"United States:5", "Puerto Rico:1"},
                 -1},
        FillCase{"EqualDistancesTheSmallerNumberFirst",
                 kEqualDistances,
                 "Here",
                 true,
                 false,
                 2,
                 {1, 3},
                 {"1/1"},
                 {"Below:1"},
                 -1},
        FillCase{"ARowCutInPartAndTheRowAfterItLeftOut",
                 kStates,
                 "United States,Canada",
                 false,
                 false,
                 3,
                 {1, 2, 4},
                 {"5/3", "1/0"},
                 {},
                 0},
        FillCase{"TheOrderOfTheRowsDecidesWhatIsCut",
                 kStates,
                 "Canada,United States",
                 false,
                 false,
                 3,
                 {1, 2, 5},
                 {"1/1", "5/2"},
                 {},
                 1},
        // A region before its country leaves the country the other regions.
        FillCase{"ARegionBeforeItsCountry",
                 kStates,
                 "United States/north carolina,United States",
                 false,
                 false,
                 100,
                 {1, 2, 4, 7, 11},
                 {"2/2", "3/3"},
                 {},
                 -1},
        // 11 comes first in the order of the fill and stands for ID 3100001; 1 is left out.
        FillCase{"OneContactPerIdAcrossRows",
                 kStates,
                 "United States/Virginia,United States",
                 false,
                 true,
                 100,
                 {2, 4, 7, 11},
                 {"2/2", "2/2"},
                 {},
                 -1},
        FillCase{
            "FewerRecordsThanPlaces",
            kStates,
            "",
            true,
            false,
            100,
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            {},
            {"United States:5", "Germany:2", "Canada:1", "Austria:1", "Puerto Rico:1", "Nowhere:1"},
            -1},
        FillCase{"NothingChosenIsTheFileOrderWithOneContactPerId",
                 kStates,
                 "",
                 true,
                 true,
                 4,
                 {1, 2, 3, 4},
                 {},
                 {"United States:3+", "Germany:1+"},
                 -1},
        // The ID of letters is the last of the fill.
        FillCase{"IdsOfLettersLast",
                 kStates,
                 "Canada",
                 true,
                 false,
                 10,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 11},
                 {"1/1"},
                 {"United States:5", "Puerto Rico:1", "Germany:2", "Austria:1"},
                 -1},
        // No chosen record has a three-digit number: the rest in the file's order.
        FillCase{"AChosenIdOfLettersFillsInTheFileOrder",
                 kStates,
                 "Nowhere",
                 true,
                 false,
                 3,
                 {1, 2, 10},
                 {"1/1"},
                 {"United States:2+"},
                 -1},
        FillCase{"CapacityMetExactlyByTheRows",
                 kStates,
                 "United States",
                 true,
                 false,
                 5,
                 {1, 2, 4, 7, 11},
                 {"5/5"},
                 {},
                 -1}),
    CaseLabel<FillCase>);

struct ItemCase {
  const char* label;
  const char* text;
  std::optional<std::vector<RowItem>> items;
  friend void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.label; }
};

class RowListTest : public testing::TestWithParam<ItemCase> {};

// A backslash takes the next byte as it is; what FormatRowItem writes reads back.
TEST_P(RowListTest, ReadsItemsWithTheirEscapesAndWritesThemBack) {
  const ItemCase& c = GetParam();
  const std::optional<std::vector<RowItem>> items = ParseRowList(c.text);
  ASSERT_EQ(items.has_value(), c.items.has_value());
  if (!items) return;
  EXPECT_EQ(*items, *c.items);
  for (const RowItem& item : *items) EXPECT_EQ(ParseRowItem(FormatRowItem(item)), item);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RowListTest,
    testing::Values(ItemCase{"CountriesAndRegions",
                             "United States/North Carolina, United States ,GER",
                             std::vector<RowItem>{{"United States", "North Carolina"},
                                                  {"United States", std::nullopt},
                                                  {"GER", std::nullopt}}},
                    ItemCase{"EscapedCommaSlashAndBackslash", "Bosnia\\, and Herz/A\\/B\\\\C",
                             std::vector<RowItem>{{"Bosnia, and Herz", "A/B\\C"}}},
                    ItemCase{"EmptyRegionIsTheRecordsWithout", "Germany/",
                             std::vector<RowItem>{{"Germany", ""}}},
                    ItemCase{"NoCountryWithARegion", "/Texas", std::vector<RowItem>{{"", "Texas"}}},
                    ItemCase{"SecondSlash", "A/B/C", std::nullopt},
                    ItemCase{"BackslashAtTheEnd", "Germany\\", std::nullopt},
                    ItemCase{"EmptyEntry", "Germany,,Austria", std::nullopt},
                    ItemCase{"BlankEntry", "Germany, ", std::nullopt}),
    CaseLabel<ItemCase>);

}  // namespace
}  // namespace veltrano
