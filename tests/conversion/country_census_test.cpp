// SPDX-License-Identifier: GPL-3.0-or-later
// The census of countries: its groups and their counts, and that what it says a choice of
// countries writes is what the run with that choice writes, for the very rule of the contacts
// file's country code.

#include "conversion/country_census.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "conversion/fill_plan.h"
#include "errors/errors.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

// Blanks around a name, letter case, a name that is a code, records without a country, an ID
// that is not a number, repeated IDs within a country and across two.
constexpr const char* kDatabase =
    "1000\n"
    "2620001,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\n"
    "2620002,DL2ABC,Jens,Bonn,,, Germany \n"
    "2620003,DL3ABC,Uwe,Kiel,,,GER\n"
    "2630004,DM4ABC,Eva,Berlin,,,Deutschland\n"
    "2620001,DL1ABC,Hans,Bonn,,,germany\n"
    "2320005,OE5ABC,Franz,Wien,,, Austria \n"
    "2320005,OE5ABC,Franz,Graz,,,Austria\n"
    "3100006,K4SWL,Thomas,Swannanoa,North Carolina,,United States\n"
    "2040007,PA7ABC,Piet,Utrecht,,,Netherlands\n"
    "2040007,PA7ABC,Piet,Utrecht,,,Germany\n"
    "123456,DL1XYZ,Ignored,Mainz,,,Germany\n"
    "26200A8,DL8ABC,Karl,,,,\n"
    "26200A8,DL8ABC,Karl,Ulm,,,\n"
    "short,line\n";

RecordSelection Countries(std::vector<std::string> countries, bool dedupe = false) {
  RecordSelection selection;
  selection.countries = std::move(countries);
  selection.dedupe = dedupe;
  return selection;
}

class CountryCensusTest : public TransformTest {
 protected:
  // The IDs of the contact lines a run with the selection writes, in order, and the lines.
  std::vector<std::string> Written(const RecordSelection& selection) {
    RunOptions options;
    options.selection = selection;
    log_.lines.clear();
    RunTransform(input_, lists_, log_, progress_, options);
    lines_.clear();
    std::vector<std::string> ids;
    const std::string contacts(lists_.slContacts.Text());
    for (std::size_t at = 0; at < contacts.size(); at = contacts.find('\n', at) + 1) {
      lines_.push_back(contacts.substr(at, contacts.find('\r', at) - at));
      ids.push_back(contacts.substr(at, 7));
    }
    return ids;
  }

  std::string input_ = WriteInput(kDatabase);
  std::vector<std::string> lines_;
};

// Small blocks on one thread and on two, where the second thread takes records of the middle of
// the file and the first spelling must still be the file's first.
const TransformOptions kHows[] = {{7, 1}, {7, 2}, {64, 2}, {kTransformBlockSize, 0}};

TEST_F(CountryCensusTest, GroupsByTheNameAsSpelledAndTheCodeTheContactLineShows) {
  for (const TransformOptions& how : kHows) {
    SCOPED_TRACE(testing::Message() << how.blockSize << " bytes, " << how.threads << " threads");
    const CountryCensus census = TakeCountryCensus(input_, lists_, RunOptions(), true, how);
    std::vector<std::tuple<std::string, std::string, std::uint64_t>> groups;
    for (const CountryGroup& group : census.Groups())
      groups.emplace_back(group.name, group.code, group.records);
    EXPECT_EQ(groups, (std::vector<std::tuple<std::string, std::string, std::uint64_t>>{
                          {"Germany", "GER", 4},
                          {"", "", 2},
                          {"Austria", "", 2},
                          {"Deutschland", "GER", 1},
                          {"Germany", "", 1},
                          {"Netherlands", "NLD", 1},
                          {"United States", "USA", 1}}));
    // The plain run's "Lines accepted": repeated IDs and records without a country count.
    EXPECT_EQ(census.Records(), 12u);
  }
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"UserDb.bin"}) << "nothing written";
}

TEST_F(CountryCensusTest, ACodeChoosesTheRecordsWhoseContactLineEndsInIt) {
  const std::vector<std::string> kept = Written(Countries({"GER"}));
  // " Germany " has no code: its line ends in "| Germany ", and GER leaves it out. The record
  // whose country is the text GER ends in "|GER" all the same.
  EXPECT_EQ(kept,
            (std::vector<std::string>{"2620001", "2620003", "2630004", "2620001", "2040007"}));
  for (const std::string& line : lines_) EXPECT_TRUE(line.ends_with("|GER")) << line;
  Written(RecordSelection());
  std::size_t endingInGer = 0;
  for (const std::string& line : lines_) endingInGer += line.ends_with("|GER") ? 1 : 0;
  EXPECT_EQ(endingInGer, kept.size());
}

struct ChoiceCase {
  std::vector<std::string> countries;
  std::vector<std::string> kept;  // the IDs the run writes
  std::uint64_t distinct;         // with one contact per ID
};

TEST_F(CountryCensusTest, WhatAChoiceCountsIsWhatTheRunWrites) {
  const std::vector<ChoiceCase> cases = {
      // The record whose country is the code GER is Germany's.
      {{"Germany"}, {"2620001", "2620002", "2620003", "2620001", "2040007"}, 4},
      {{"GER"}, {"2620001", "2620003", "2630004", "2620001", "2040007"}, 4},
      {{"germany", "ger"}, {"2620001", "2620002", "2620003", "2630004", "2620001", "2040007"}, 5},
      {{"Austria"}, {"2320005", "2320005"}, 1},
      {{""}, {"26200A8", "26200A8"}, 1},
      {{"Netherlands", "Germany"},
       {"2620001", "2620002", "2620003", "2620001", "2040007", "2040007"},
       4},
      {{"United States", "usa"}, {"3100006"}, 1},
      {{"Nowhere"}, {}, 0},
  };
  for (const ChoiceCase& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.countries));
    EXPECT_EQ(Written(Countries(each.countries)), each.kept);
    EXPECT_EQ(Written(Countries(each.countries, true)).size(), each.distinct);
  }
  for (const TransformOptions& how : kHows) {
    SCOPED_TRACE(testing::Message() << how.blockSize << " bytes, " << how.threads << " threads");
    const CountryCensus census = TakeCountryCensus(input_, lists_, RunOptions(), true, how);
    for (const ChoiceCase& each : cases) {
      SCOPED_TRACE(testing::PrintToString(each.countries));
      EXPECT_EQ(census.Chosen(each.countries, false), each.kept.size());
      EXPECT_EQ(census.Chosen(each.countries, true), each.distinct);
    }
  }
}

TEST_F(CountryCensusTest, CountsWhatTheSelectionKeepsInTheLayoutOfTheFile) {
  // A radioid.net file: the country is its seventh column, the header no record.
  const std::string radioid = WriteInput(
      "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n"
      "2620001,DL1ABC,Hans,Meier,Mainz,Rheinland-Pfalz,Germany\n"
      "2320005,OE5ABC,Franz,Huber,Wien,,Austria\n"
      "2620002,DL2ABC,Jens,Kraus,Bonn,,Germany\n",
      "user.csv");
  RunOptions options;
  options.selection.idPrefixes = {"262"};
  const CountryCensus census = TakeCountryCensus(radioid, lists_, options, false);
  ASSERT_EQ(census.Groups().size(), 1u);
  EXPECT_EQ(census.Groups()[0].name, "Germany");
  EXPECT_EQ(census.Groups()[0].code, "GER");
  EXPECT_EQ(census.Groups()[0].records, 2u);
  EXPECT_FALSE(census.HasIds());
}

// Regions as the records spell them: blanks around them removed, the first spelling met, ASCII
// letter case making no other (bytes beyond ASCII as they are), the code of the region table;
// two names of one code are two regions; an empty or blank field is the records without one.
constexpr const char* kRegions =
    "3100001,K1,A,c,North Carolina,,United States\n"
    "2620004,K4,D,c,Niedersachsen,,Germany\n"
    "3100002,K2,B,c, north CAROLINA ,,United States\n"
    "2620005,K5,E,c,Lower Saxony,,GER\n"
    "2620006,K6,F,c,,,Germany\n"
    "3100003,K3,C,c,Virginia,,United States\n"
    "2620007,K7,G,c,   ,,Germany\n"
    "2620008,K8,H,c,\xFF\xFE\xE4x,,Germany\n"
    "2620009,K9,I,c,\xFF\xFE\xC4X,,germany\n"
    "2620010,K10,J,c,\xFF\xFE\xE4X,,germany\n";

TEST_F(CountryCensusTest, RegionsOfEachCountryAsFirstSpelledWithTheirCodes) {
  const std::string input = WriteInput(kRegions, "regions.bin");
  for (const TransformOptions& how : kHows) {
    SCOPED_TRACE(testing::Message() << how.blockSize << " bytes, " << how.threads << " threads");
    const CountryCensus census = TakeCountryCensus(input, lists_, RunOptions(), true, how);
    std::vector<std::string> listed;
    for (const CountryGroup& group : census.Groups()) {
      listed.push_back(group.name + " " + group.code + " " + std::to_string(group.records));
      std::uint64_t records = 0;
      for (const RegionGroup& region : group.regions) {
        listed.push_back("  " + region.name + " " + region.code + " " +
                         std::to_string(region.records));
        records += region.records;
      }
      EXPECT_EQ(records, group.records) << group.name;
    }
    // Equal numbers by the names' bytes.
    EXPECT_EQ(listed, (std::vector<std::string>{"Germany GER 7", "    2", "  \xFF\xFE\xE4x  2",
                                                "  Lower Saxony NDS 1", "  Niedersachsen NDS 1",
                                                "  \xFF\xFE\xC4X  1", "United States USA 3",
                                                "  North Carolina  2", "  Virginia  1"}));
    // Each record's group and region, in file order.
    std::vector<std::string> records;
    for (std::uint64_t i = 0; i < census.Records(); ++i) {
      const CensusRecord record = census.Record(i);
      const CountryGroup& group = census.Groups()[record.group];
      records.push_back(group.name + "/" + group.regions[record.region].name + " " +
                        std::to_string(record.prefix));
    }
    EXPECT_EQ(records,
              (std::vector<std::string>{
                  "United States/North Carolina 310", "Germany/Niedersachsen 262",
                  "United States/North Carolina 310", "Germany/Lower Saxony 262", "Germany/ 262",
                  "United States/Virginia 310", "Germany/ 262", "Germany/\xFF\xFE\xE4x 262",
                  "Germany/\xFF\xFE\xC4X 262", "Germany/\xFF\xFE\xE4x 262"}));
  }
}

// IDs that are not numbers get numbers of their own, equal for equal IDs, also when the second
// thread met them first or met others in between; their first three digits count where they
// are digits.
TEST_F(CountryCensusTest, IdsThatAreNoNumbersAreNumberedAlikeOnEitherThread) {
  std::string bytes;
  const std::vector<std::string> ids = {"26200A1", "2620001", "26200A2", "A262001",
                                        "26200A1", "26200A3", "2620001", "26200A2",
                                        "A262001", "26200A4", "26200A3", "26200A1"};
  for (const std::string& id : ids) bytes += id + ",K,Name,City,,,Germany\n";
  const std::string input = WriteInput(bytes, "letters.bin");
  for (const TransformOptions& how :
       {TransformOptions{7, 1}, TransformOptions{7, 2}, TransformOptions{40, 2},
        TransformOptions{kTransformBlockSize, 0}}) {
    SCOPED_TRACE(testing::Message() << how.blockSize << " bytes, " << how.threads << " threads");
    const CountryCensus census = TakeCountryCensus(input, lists_, RunOptions(), true, how);
    ASSERT_EQ(census.Records(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const CensusRecord a = census.Record(i);
      EXPECT_LT(a.id, census.IdLimit());
      EXPECT_EQ(a.prefix, ids[i][0] == 'A' ? kNoIdPrefix : 262) << ids[i];
      for (std::size_t j = 0; j < ids.size(); ++j) {
        EXPECT_EQ(a.id == census.Record(j).id, ids[i] == ids[j]) << ids[i] << " " << ids[j];
      }
    }
    EXPECT_EQ(census.Chosen({"Germany"}, true), 6u);
  }
}

// Hostile regions: one of a MiB, and a country of 300,000 regions (more than 16 bits number);
// the census, the rows and the fill take them without a hang.
TEST_F(CountryCensusTest, AMibLongRegionAndACountryOfManyRegions) {
  std::string bytes = "2620001,K,A,c," + std::string(1 << 20, 'x') + ",,Germany\n";
  for (int i = 0; i < 300000; ++i)
    bytes += std::to_string(3100000 + i % 10000) + ",K,A,c,R" + std::to_string(i) + ",,Big\n";
  const std::string input = WriteInput(bytes, "hostile.bin");
  const CountryCensus census = TakeCountryCensus(input, lists_, RunOptions(), true);
  ASSERT_EQ(census.Groups().size(), 2u);
  EXPECT_EQ(census.Groups()[0].name, "Big");
  EXPECT_EQ(census.Groups()[0].regions.size(), 300000u);
  EXPECT_EQ(census.Groups()[1].regions[0].name.size(), std::size_t{1} << 20);
  FillRequest request;
  for (const char* item : {"Big/R299999", "Big/R70000",
                           "Germany/"
                           "xxx",
                           "Big"}) {
    if (auto row = FindRow(census, *ParseRowItem(item))) request.rows.push_back(*row);
  }
  ASSERT_EQ(request.rows.size(), 3u) << "no region xxx";
  request.capacity = 100000;
  const FillPlan plan = PlanFill(census, request);
  ASSERT_EQ(plan.rows.size(), 3u);
  EXPECT_EQ(plan.rows[0].count, 1u);
  EXPECT_EQ(plan.rows[1].count, 1u);
  EXPECT_EQ(plan.rows[2].count, 299998u);
  EXPECT_EQ(plan.total, 100000u);
  EXPECT_EQ(plan.cutRow, std::optional<std::size_t>(2));
  // The two regions, beyond 65,535 regions: the records of lines 300,000 and 70,001 of Big.
  EXPECT_TRUE((*plan.keep)[300000]);
  EXPECT_TRUE((*plan.keep)[70001]);
  EXPECT_FALSE((*plan.keep)[0]) << "Germany comes after the cut";
}

TEST_F(CountryCensusTest, AMissingInputFailsAsTheRunDoes) {
  EXPECT_THROW(TakeCountryCensus(PathOf("missing.bin"), lists_, RunOptions(), true), EFOpenError);
}

}  // namespace
}  // namespace veltrano
