// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the records a run writes: each option's table of what it keeps, the log's count
// of the records left out and the file named after the contacts written.

#include "conversion/record_selection.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "transform_fixture.h"

namespace veltrano {
namespace {

// One record per line; the IDs tell them apart in the results.
constexpr const char* kDatabase =
    "820\n"
    "2620001,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\n"
    "2630002,DM2ABC,Eva,Berlin,,,Deutschland\n"
    "2320003,OE1ABC,Franz,Wien,,, Austria \n"
    "3100004,K4SWL,Thomas,Swannanoa,North Carolina,,United States\n"
    "2620001,DL1ABC,Hans,Bonn,,,germany\n"
    "123456,DL1XYZ,Ignored,Mainz,,,Germany\n"
    "2620006,DL6ABC,Otto,Trier,,,GERMANY\n"
    "2630002,DM2ABC,Eva,Hamburg,,,Germany\n"
    "2040007,PA7ABC,Piet,Utrecht,,,Netherlands\n"
    "2620008,DL8ABC,Karl,,,,\n";

// PrintTo makes gtest show a failing row by its name instead of dumping the bytes of the struct.
struct SelectionCase {
  const char* name;
  RecordSelection selection;
  std::vector<std::string> kept;  // the IDs written, in order
  friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }
};

// TransformTest is a gtest fixture already, as the TEST_F below shows, so only the parameter
// interface is added; TestWithParam would bring in a second testing::Test base.
class RecordSelectionTest : public TransformTest,
                            public testing::WithParamInterface<SelectionCase> {};

TEST_P(RecordSelectionTest, KeepsTheseRecords) {
  RunOptions options;
  options.selection = GetParam().selection;
  RunTransform(WriteInput(kDatabase), lists_, log_, progress_, options);

  std::vector<std::string> kept;
  const std::string contacts(lists_.slContacts.Text());
  // Takes the first seven characters of each contact line, the length of an accepted ID. The text
  // must end with a line feed: the last find then leads to size() and ends the loop, while npos +
  // 1 would wrap to 0 and start over. Empty contacts skip the loop and give an empty list.
  for (std::size_t at = 0; at < contacts.size(); at = contacts.find('\n', at) + 1)
    kept.push_back(contacts.substr(at, 7));
  EXPECT_EQ(kept, GetParam().kept);
  const std::size_t written = GetParam().kept.size();
  // The eleven lines are the count line and ten records; 123456 is ignored for its six characters,
  // which leaves nine accepted whatever the selection. The records it drops count as filtered, so
  // four written give "Lines filtered : 5" and contacts_users_4.csv. With all nine written the
  // line still appears, with 0.
  EXPECT_EQ(log_.lines,
            (std::vector<std::string>{
                "File name read: " + PathOf("UserDb.bin"), "Lines found: 11", "Lines accepted : 9",
                "Lines ignored  : 1", "Lines filtered : " + std::to_string(9 - written),
                "File written to: " + PathOf("contacts_users_" + std::to_string(written) + ".csv"),
                "=====> Done <======"}));
  EXPECT_EQ(ReadBytes(PathOf("contacts_users_" + std::to_string(written) + ".csv")), contacts);
}

RecordSelection Countries(std::vector<std::string> countries) {
  RecordSelection s;
  s.countries = std::move(countries);
  return s;
}
RecordSelection Prefixes(std::vector<std::string> prefixes) {
  RecordSelection s;
  s.idPrefixes = std::move(prefixes);
  return s;
}
// A limit of 0 means no limit: the Dedupe row passes 0 and still expects seven records.
RecordSelection Limit(std::size_t limit, bool dedupe = false) {
  RecordSelection s;
  s.limit = limit;
  s.dedupe = dedupe;
  return s;
}

// A name matches only its own spelling, a code every name the region table maps to it. So
// "germany" misses the first 2630002, whose country is Deutschland, while GER keeps it and gives
// five records instead of four.
INSTANTIATE_TEST_SUITE_P(
    Options, RecordSelectionTest,
    testing::Values(
        // --country: the name as the database has it in any letter case, or its code
        SelectionCase{
            "CountryByName", Countries({"germany"}), {"2620001", "2620001", "2620006", "2630002"}},
        SelectionCase{"CountryByCode",
                      Countries({"GER"}),
                      {"2620001", "2630002", "2620001", "2620006", "2630002"}},
        SelectionCase{"CountryCodeInAnyCase",
                      Countries({"ger"}),
                      {"2620001", "2630002", "2620001", "2620006", "2630002"}},
        SelectionCase{"CountryBesideBlanks", Countries({"Austria"}), {"2320003"}},
        SelectionCase{"CountryWithASpace", Countries({"United States"}), {"3100004"}},
        SelectionCase{"CountryList", Countries({"usa", "Netherlands"}), {"3100004", "2040007"}},
        SelectionCase{"CountryNamePartOnly", Countries({"Germ"}), {}},
        // --id-prefix
        SelectionCase{"OnePrefix", Prefixes({"262"}), {"2620001", "2620001", "2620006", "2620008"}},
        SelectionCase{"Prefixes", Prefixes({"263", "31"}), {"2630002", "3100004", "2630002"}},
        SelectionCase{"WholeId", Prefixes({"2620006"}), {"2620006"}},
        SelectionCase{"PrefixesWithinEachOther",
                      Prefixes({"262", "26", "2620001"}),
                      {"2620001", "2630002", "2620001", "2620006", "2630002", "2620008"}},
        SelectionCase{"PrefixLongerThanAnId", Prefixes({"26200011", "2040007"}), {"2040007"}},
        // Thousands of prefixes, as a list of a country's many repeaters: one of them matches.
        SelectionCase{"ManyPrefixes",
                      [] {
                        std::vector<std::string> prefixes;
                        // 30000 prefixes of full ID length, 5000000 to 5029999, none of which
                        // begins a record's ID.
                        for (int id = 5000000; id < 5030000; ++id)
                          prefixes.push_back(std::to_string(id));
                        // The one that matches sits in the middle and out of order, between
                        // 5012344 and 5012345, so a lookup that relied on the given order or on
                        // one common length could miss it.
                        prefixes.insert(prefixes.begin() + 12345, "232");
                        for (int id = 40000; id < 40100; ++id)
                          prefixes.push_back(std::to_string(id));
                        return Prefixes(std::move(prefixes));
                      }(),
                      {"2320003"}},
        // --dedupe and --limit
        SelectionCase{
            "Dedupe",
            Limit(0, true),
            {"2620001", "2630002", "2320003", "3100004", "2620006", "2040007", "2620008"}},
        SelectionCase{"Limit", Limit(3), {"2620001", "2630002", "2320003"}},
        SelectionCase{"LimitAboveTheRecords",
                      Limit(100),
                      {"2620001", "2630002", "2320003", "3100004", "2620001", "2620006", "2630002",
                       "2040007", "2620008"}},
        // Together: the limit counts the records the others keep, the repeated ID is the first
        // one kept.
        SelectionCase{"CountryDedupeLimit",
                      [] {
                        // GER keeps five records, dropping repeated IDs leaves three, and the
                        // limit ends the output after two of them.
                        RecordSelection s = Limit(2, true);
                        s.countries = {"GER"};
                        return s;
                      }(),
                      {"2620001", "2630002"}},
        SelectionCase{"CountryAndPrefix",
                      [] {
                        // Both conditions must hold: the prefix alone would also keep 2620008,
                        // whose country is empty.
                        RecordSelection s = Prefixes({"262"});
                        s.countries = {"Germany"};
                        return s;
                      }(),
                      {"2620001", "2620001", "2620006"}},
        // The first record of 2630002 is not of the country: the second one stands.
        SelectionCase{"RepeatedIdOfAnotherCountryHidesNothing",
                      [] {
                        // An ID may count as seen only once its record has passed the country
                        // check. Were it noted earlier, the Berlin record would hide the Hamburg
                        // one and only two records would remain.
                        RecordSelection s = Countries({"germany"});
                        s.dedupe = true;
                        return s;
                      }(),
                      {"2620001", "2620006", "2630002"}}),
    [](const auto& each) { return std::string(each.param.name); });

// Default options select nothing, so all nine records are written and the log has six lines
// instead of seven; the file's line moves up to index 4, where the filtered count would stand.
TEST_F(TransformTest, WithoutASelectionTheLogHasNoFilteredLine) {
  RunTransform(WriteInput(kDatabase), lists_, log_, progress_, RunOptions());
  EXPECT_EQ(log_.lines.size(), 6u);
  EXPECT_EQ(log_.lines[4], "File written to: " + PathOf("contacts_users_9.csv"));
}

}  // namespace
}  // namespace veltrano
