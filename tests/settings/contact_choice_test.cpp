// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/contact_choice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"

#ifndef _WIN32
#include "settings/hive_file.h"
#include "tests/support/files.h"
#endif

namespace veltrano::testing {
namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

constexpr const char* kLocation = "Software\\TYT\\ContactChoice";

// The mode as a word, so that a failure shows which one came.
std::string ModeWord(const std::optional<ChoiceMode>& mode) {
  if (!mode) return "(absent)";
  return *mode == ChoiceMode::kFirst ? "first" : "countries";
}

void ExpectChoice(const StoredContactChoice& actual, const StoredContactChoice& expected) {
  EXPECT_EQ(actual.countries, expected.countries);
  EXPECT_EQ(ModeWord(actual.mode), ModeWord(expected.mode));
  EXPECT_EQ(actual.ascii, expected.ascii);
  EXPECT_EQ(actual.dedupe, expected.dedupe);
  EXPECT_EQ(actual.fill, expected.fill);
}

struct WriteCase {
  const char* label;
  ContactChoice choice;
  std::string countriesData;  // Countries as stored
  std::string modeText;
  std::uint32_t noCountry;  // NoCountry as stored
  Names read;               // the names read back
  friend void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.label; }
};

class WriteContactChoiceTest : public ::testing::TestWithParam<WriteCase> {};

// All four values are stored with the registry's kinds and bytes, and the next start reads the
// choice back, less the names that a text list cannot hold.
TEST_P(WriteContactChoiceTest, StoresEachValueOfItsKindAndTheNextStartReadsItBack) {
  const WriteCase& c = GetParam();
  FreshStore fresh;
  WriteContactChoice(fresh.store(), c.choice);
  EXPECT_EQ(Get(fresh.store(), kLocation, "Countries"),
            (StoredValue{ValueKind::TextList, c.countriesData}));
  EXPECT_EQ(Get(fresh.store(), kLocation, "Mode"), (StoredValue{ValueKind::Text, Sz(c.modeText)}));
  EXPECT_EQ(Get(fresh.store(), kLocation, "Ascii"),
            (StoredValue{ValueKind::Number, Dword(c.choice.ascii ? 1 : 0)}));
  EXPECT_EQ(Get(fresh.store(), kLocation, "Dedupe"),
            (StoredValue{ValueKind::Number, Dword(c.choice.dedupe ? 1 : 0)}));
  EXPECT_EQ(Get(fresh.store(), kLocation, "NoCountry"),
            (StoredValue{ValueKind::Number, Dword(c.noCountry)}));
  EXPECT_EQ(Get(fresh.store(), kLocation, "Fill"),
            (StoredValue{ValueKind::Number, Dword(c.choice.fill ? 1 : 0)}));
  // "first" is the fill with nothing chosen, whatever else is stored.
  const bool first = c.choice.mode == ChoiceMode::kFirst;
  ExpectChoice(ReadContactChoice(*fresh.Reopen()),
               {first ? Names{} : c.read, c.choice.mode, c.choice.ascii, c.choice.dedupe,
                first || c.choice.fill});
}

INSTANTIATE_TEST_SUITE_P(
    Choices, WriteContactChoiceTest,
    ::testing::Values(
        WriteCase{"BytesUnchangedInTheirOrder",
                  {{"T\xC3\xBCrkiye", "T\xFCrkiye", "United Kingdom", "Germany", "T\xFCrkiye"},
                   ChoiceMode::kCountries,
                   true,
                   false,
                   false},
                  "T\xC3\xBCrkiye\0T\xFCrkiye\0United Kingdom\0Germany\0T\xFCrkiye\0\0"s,
                  "countries",
                  0,
                  {"T\xC3\xBCrkiye", "T\xFCrkiye", "United Kingdom", "Germany", "T\xFCrkiye"}},
        WriteCase{"NoNames", {{}, ChoiceMode::kFirst, false, true, true}, "\0"s, "first", 0, {}},
        WriteCase{
            "NameWithNulLeftOut",
            {{"Germany", "Ger\0many"s, "\0"s, "France"}, ChoiceMode::kCountries, true, true, true},
            "Germany\0France\0\0"s,
            "countries",
            0,
            {"Germany", "France"}},
        // The records without a country: the empty name, which would end the list.
        WriteCase{"EmptyNameAsNoCountry",
                  {{"", "Italy", ""}, ChoiceMode::kCountries, false, false, false},
                  "Italy\0\0"s,
                  "countries",
                  1,
                  {"Italy", ""}},
        // Region rows in the command line's form, escapes and all, in the order of the fill.
        WriteCase{"RegionRowsInTheirOrder",
                  {{"United States/North Carolina", "United States", "A\\,B/C\\/D\\\\", "Germany/"},
                   ChoiceMode::kCountries,
                   false,
                   true,
                   false},
                  "United States/North Carolina\0United States\0A\\,B/C\\/D\\\\\0Germany/\0\0"s,
                  "countries",
                  0,
                  {"United States/North Carolina", "United States", "A\\,B/C\\/D\\\\", "Germany/"}},
        WriteCase{"NoCountryAlone",
                  {{""}, ChoiceMode::kCountries, false, false, true},
                  "\0"s,
                  "countries",
                  1,
                  {""}}),
    CaseLabel<WriteCase>);

TEST(WriteContactChoice, ReplacesValuesOfAnotherKindAndKeepsTheLocationsNeighbours) {
  FreshStore fresh;
  Put(fresh.store(), kLocation, "Countries", ValueKind::Text, Sz("Germany"));
  Put(fresh.store(), kLocation, "Ascii", ValueKind::Text, Sz("1"));
  Put(fresh.store(), kLocation, "Other", ValueKind::Text, Sz("kept"));
  WriteContactChoice(fresh.store(), {{"Spain"}, ChoiceMode::kCountries, false, true, false});
  ExpectChoice(ReadContactChoice(fresh.store()),
               {Names{"Spain"}, ChoiceMode::kCountries, false, true, false});
  EXPECT_EQ(Get(fresh.store(), kLocation, "Other"), (StoredValue{ValueKind::Text, Sz("kept")}));
}

// Each value that cannot be set fails the write with its own name; a location that cannot be
// created fails it at the first value.
TEST(WriteContactChoice, FailsNamingTheValueThatCannotBeSet) {
  const ContactChoice choice{{"Germany"}, ChoiceMode::kCountries, true, false, true};
  for (const char* name : {"Countries", "Mode", "Ascii", "Dedupe", "NoCountry", "Fill"}) {
    SCOPED_TRACE(name);
    FreshStore fresh;
    FaultyStore faulty(fresh.store());
    faulty.failSetOf = name;
    EXPECT_THROW_MSG(WriteContactChoice(faulty, choice), ERegistryException,
                     std::string("Fehler beim Setzen der Daten für '") + name + "'");
  }
  FreshStore fresh;
  FaultyStore faulty(fresh.store());
  faulty.failCreatingOpens = true;
  EXPECT_THROW_MSG(WriteContactChoice(faulty, choice), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Countries'");
  EXPECT_FALSE(Exists(fresh.store(), kLocation));
}

struct Planted {
  const char* name;
  ValueKind kind;
  std::string data;
};

struct ReadCase {
  const char* label;
  bool location;  // whether the location exists
  std::vector<Planted> values;
  StoredContactChoice expected;
  friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.label; }
};

class ReadContactChoiceTest : public ::testing::TestWithParam<ReadCase> {};

// What another kind or another text holds counts as not stored, and never fails the read; the
// other values are read all the same.
TEST_P(ReadContactChoiceTest, GivesWhatIsStoredOfItsKindAndPassesOverTheRest) {
  const ReadCase& c = GetParam();
  FreshStore fresh;
  if (c.location) {
    ASSERT_TRUE(fresh.store().OpenKey(nullptr, kLocation, true));
  }
  for (const Planted& v : c.values) Put(fresh.store(), kLocation, v.name, v.kind, v.data);
  ExpectChoice(ReadContactChoice(fresh.store()), c.expected);
}

// A valid Mode and Ascii beside the value under test, to show that they are still read.
Planted ModeFirst() { return {"Mode", ValueKind::Text, Sz("first")}; }
Planted AsciiOn() { return {"Ascii", ValueKind::Number, Dword(1)}; }

INSTANTIATE_TEST_SUITE_P(
    Stored, ReadContactChoiceTest,
    ::testing::Values(
        ReadCase{"NoLocation", false, {}, {}}, ReadCase{"NoValues", true, {}, {}},
        ReadCase{"CountriesAsText",
                 true,
                 {{"Countries", ValueKind::Text, Sz("Germany")}, ModeFirst()},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{"CountriesAsBinary",
                 true,
                 {{"Countries", ValueKind::Binary, "Germany\0\0"s}, AsciiOn()},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        ReadCase{"ModeAsNumber",
                 true,
                 {{"Mode", ValueKind::Number, Dword(1)}, AsciiOn()},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        ReadCase{"ModeAsBinaryOfItsText",
                 true,
                 {{"Mode", ValueKind::Binary, Sz("first")}, AsciiOn()},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        ReadCase{"UnknownMode",
                 true,
                 {{"Mode", ValueKind::Text, Sz("all")}, AsciiOn()},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        ReadCase{"ModeInCapitals",
                 true,
                 {{"Mode", ValueKind::Text, Sz("First")}},
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"ModeWithoutItsNul",
                 true,
                 {{"Mode", ValueKind::Text, "countries"}},
                 {std::nullopt, ChoiceMode::kCountries, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"ModeAsExpandText",
                 true,
                 {{"Mode", ValueKind::ExpandText, Sz("first")}},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{"AsciiAsText",
                 true,
                 {{"Ascii", ValueKind::Text, Sz("1")}, ModeFirst()},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{"DedupeAsNumber64",
                 true,
                 {{"Dedupe", ValueKind::Number64, "\x01\0\0\0\0\0\0\0"s}, ModeFirst()},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{
            "NumbersOtherThanOne",
            true,
            {{"Ascii", ValueKind::Number, Dword(2)}, {"Dedupe", ValueKind::Number, Dword(0x100)}},
            {std::nullopt, std::nullopt, true, true, std::nullopt}},
        ReadCase{"NumbersOfOneByteAndOfNone",
                 true,
                 {{"Ascii", ValueKind::Number, "\x01"}, {"Dedupe", ValueKind::Number, ""}},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        ReadCase{"NumberOfMoreThanFourBytes",
                 true,
                 {{"Ascii", ValueKind::Number, "\0\0\0\0\x01"s}, ModeFirst()},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{"EmptyListOfOneNul",
                 true,
                 {{"Countries", ValueKind::TextList, "\0"s}},
                 {Names{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"EmptyListOfTwoNuls",
                 true,
                 {{"Countries", ValueKind::TextList, "\0\0"s}},
                 {Names{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"EmptyListOfNoBytes",
                 true,
                 {{"Countries", ValueKind::TextList, ""}},
                 {Names{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"ListWithoutItsFinalNuls",
                 true,
                 {{"Countries", ValueKind::TextList, "Germany\0T\xFCrkiye"s}},
                 {Names{"Germany", "T\xFCrkiye"}, std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt}},
        ReadCase{"ListEndsAtItsFirstEmptyName",
                 true,
                 {{"Countries", ValueKind::TextList, "Germany\0\0France\0\0"s}},
                 {Names{"Germany"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"NoCountryWithoutCountries",
                 true,
                 {{"NoCountry", ValueKind::Number, Dword(1)}},
                 {Names{""}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"NoCountryAfterTheList",
                 true,
                 {{"Countries", ValueKind::TextList, "Chile\0\0"s},
                  {"NoCountry", ValueKind::Number, Dword(1)}},
                 {Names{"Chile", ""}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"NoCountryZeroOrOfAnotherKind",
                 true,
                 {{"Countries", ValueKind::TextList, "Chile\0\0"s},
                  {"NoCountry", ValueKind::Text, Sz("1")}},
                 {Names{"Chile"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"NoCountryZero",
                 true,
                 {{"NoCountry", ValueKind::Number, Dword(0)}},
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        ReadCase{"FillOff",
                 true,
                 {{"Fill", ValueKind::Number, Dword(0)}},
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false}},
        ReadCase{"FillAsText",
                 true,
                 {{"Fill", ValueKind::Text, Sz("1")}, AsciiOn()},
                 {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt}},
        // Before the fill, "first" wrote the first records whatever was ticked: now the fill with
        // nothing chosen.
        ReadCase{"ModeFirstIsTheFillWithNothingChosen",
                 true,
                 {{"Countries", ValueKind::TextList, "Chile\0\0"s},
                  {"Fill", ValueKind::Number, Dword(0)},
                  ModeFirst()},
                 {Names{}, ChoiceMode::kFirst, std::nullopt, std::nullopt, true}},
        ReadCase{"ValueNamesInOtherCase",
                 true,
                 {{"COUNTRIES", ValueKind::TextList, "Chile\0\0"s},
                  {"mode", ValueKind::Text, Sz("countries")},
                  {"ascii", ValueKind::Number, Dword(0)},
                  {"DEDUPE", ValueKind::Number, Dword(1)}},
                 {Names{"Chile"}, ChoiceMode::kCountries, false, true, std::nullopt}}),
    CaseLabel<ReadCase>);

TEST(ReadContactChoice, ALocationThatCannotBeOpenedIsNothingStored) {
  FreshStore fresh;
  Put(fresh.store(), kLocation, "Mode", ValueKind::Text, Sz("first"));
  FaultyStore faulty(fresh.store());
  faulty.failPlainOpens = true;
  ExpectChoice(ReadContactChoice(faulty), {});
}

#ifndef _WIN32

struct HiveTextCase {
  const char* label;
  Names countries;
  std::string section;  // the location's section as the hive file holds it
  friend void PrintTo(const HiveTextCase& c, std::ostream* out) { *out << c.label; }
};

class ContactChoiceHiveTest : public ::testing::TestWithParam<HiveTextCase> {
 protected:
  test::TempFolder folder;
  std::string file = folder.PathOf("user.reg");
};

// The hive file holds the choice as regedit exports it (a text list as hex(7) bytes, broken into
// lines of at most 80 characters), and a file in that form reads back as the same choice.
TEST_P(ContactChoiceHiveTest, IsWrittenAsRegeditExportsItAndReadBackFromThatText) {
  const HiveTextCase& c = GetParam();
  const std::string text =
      "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software]\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\TYT]\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\TYT\\ContactChoice]\r\n" +
      c.section + "\r\n";
  WriteContactChoice(*hive::OpenHiveFileStore(file),
                     {c.countries, ChoiceMode::kCountries, true, false, true});
  EXPECT_EQ(test::ReadFileBytes(file), text);

  test::TempFolder other;
  const std::string byHand = other.PathOf("user.reg");
  test::WriteFileBytes(byHand, text);
  ExpectChoice(ReadContactChoice(*hive::OpenHiveFileStore(byHand)),
               {c.countries, ChoiceMode::kCountries, true, false, true});
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ContactChoiceHiveTest,
    ::testing::Values(
        HiveTextCase{"OneName",
                     {"Germany"},
                     "\"Countries\"=hex(7):47,65,72,6d,61,6e,79,00,00\r\n"
                     "\"Mode\"=\"countries\"\r\n"
                     "\"Ascii\"=dword:00000001\r\n"
                     "\"Dedupe\"=dword:00000000\r\n"
                     "\"NoCountry\"=dword:00000000\r\n"
                     "\"Fill\"=dword:00000001\r\n"},
        HiveTextCase{"NoNames",
                     {},
                     "\"Countries\"=hex(7):00\r\n"
                     "\"Mode\"=\"countries\"\r\n"
                     "\"Ascii\"=dword:00000001\r\n"
                     "\"Dedupe\"=dword:00000000\r\n"
                     "\"NoCountry\"=dword:00000000\r\n"
                     "\"Fill\"=dword:00000001\r\n"},
        HiveTextCase{
            "LongListOfEveryKindOfByte",
            {"Germany", "T\xC3\xBCrkiye", "T\xFCrkiye", "United Kingdom", "Bosnia and Herzegovina",
             "Saint Vincent and the Grenadines"},
            "\"Countries\"=hex(7):47,65,72,6d,61,6e,79,00,54,c3,bc,72,6b,69,79,65,00,54,fc,72,"
            "\\\r\n"
            "  6b,69,79,65,00,55,6e,69,74,65,64,20,4b,69,6e,67,64,6f,6d,00,42,6f,73,6e,69,\\\r\n"
            "  61,20,61,6e,64,20,48,65,72,7a,65,67,6f,76,69,6e,61,00,53,61,69,6e,74,20,56,\\\r\n"
            "  69,6e,63,65,6e,74,20,61,6e,64,20,74,68,65,20,47,72,65,6e,61,64,69,6e,65,73,\\\r\n"
            "  00,00\r\n"
            "\"Mode\"=\"countries\"\r\n"
            "\"Ascii\"=dword:00000001\r\n"
            "\"Dedupe\"=dword:00000000\r\n"
            "\"NoCountry\"=dword:00000000\r\n"
            "\"Fill\"=dword:00000001\r\n"}),
    CaseLabel<HiveTextCase>);

#endif

}  // namespace
}  // namespace veltrano::testing
