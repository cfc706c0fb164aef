// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts of user databases: which first lines make a radioid.net user.csv, and that every
// layout's records become the contact lines of the same records in the database's order.

#include "conversion/input_layout.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "transform_fixture.h"

namespace veltrano {
namespace {

struct HeaderCase {
  const char* name;
  std::string line;
  bool header;
  friend void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }
};

class RadioIdHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(RadioIdHeader, IsToldApart) {
  EXPECT_EQ(IsRadioIdHeader(ProtectSpaces(GetParam().line)), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RadioIdHeader,
    testing::Values(
        HeaderCase{"AsPublished", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
                   true},
        HeaderCase{"AnyCase", "Radio_Id,callsign,First_Name,LAST_name,city,State,country", true},
        HeaderCase{"ByteOrderMark",
                   "\xEF\xBB\xBFRADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY", true},
        HeaderCase{"ExtraColumns",
                   "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY,REMARKS,X Y", true},
        HeaderCase{"EmptyExtraColumn", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY,",
                   true},
        HeaderCase{"ColumnMissing", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE", false},
        HeaderCase{"LongerLastColumn",
                   "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRYCODE", false},
        HeaderCase{"OtherOrder", "RADIO_ID,CALLSIGN,LAST_NAME,FIRST_NAME,CITY,STATE,COUNTRY",
                   false},
        HeaderCase{"SpaceAfterComma", "RADIO_ID, CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
                   false},
        HeaderCase{"LeadingBlank", " RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
                   false},
        HeaderCase{
            "MarkTwice",
            "\xEF\xBB\xBF\xEF\xBB\xBFRADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
            false},
        HeaderCase{"Record", "2620001,DL1ABC,Hans,Muster,Mainz,Rheinland-Pfalz,Germany", false},
        HeaderCase{"Empty", "", false}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(InputLayoutNames, ParseEveryNameAndNothingElse) {
  EXPECT_EQ(ParseInputLayout("auto"), InputLayout::kAuto);
  EXPECT_EQ(ParseInputLayout("userdb"), InputLayout::kUserDb);
  EXPECT_EQ(ParseInputLayout("radioid"), InputLayout::kRadioId);
  EXPECT_EQ(ParseInputLayout("md380tools"), InputLayout::kMd380Tools);
  for (const char* wrong : {"", "Auto", "radioid.net", "csv", "userdb "})
    EXPECT_EQ(ParseInputLayout(wrong), std::nullopt) << wrong;
}

class LayoutRunTest : public TransformTest {
 protected:
  std::string Contacts(const std::string& bytes, InputLayout layout = InputLayout::kAuto) {
    log_.lines.clear();
    RunOptions options;
    options.layout = layout;
    RunTransform(WriteInput(bytes), lists_, log_, progress_, options);
    // The contacts file as written: slContacts holds only the last block's lines.
    const std::string written = "File written to: ";
    for (const std::string& line : log_.lines) {
      if (line.rfind(written, 0) == 0) return ReadBytes(line.substr(written.size()));
    }
    ADD_FAILURE() << "no contacts file written";
    return {};
  }
};

// The records of the database's own order, and the same people in the other two layouts.
constexpr const char* kUserDb =
    "2620001,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,Hansi,Germany\n"
    "2620002,DL2XYZ,Eva Beispiel,Berlin,,Eva,Deutschland\n"
    "3100001,K4SWL,Thomas,Swannanoa,North Carolina,Thomas,United States\n";
constexpr const char* kRadioIdRecords =
    "2620001,DL1ABC,Hansi,Muster,Mainz,Rheinland-Pfalz,Germany\n"
    "2620002,DL2XYZ,Eva,Beispiel,Berlin,,Deutschland,a remark\n"
    "3100001,K4SWL,Thomas,,Swannanoa,North Carolina,United States\n";
constexpr const char* kMd380Tools =
    "2620001,DL1ABC,Hans Muster,Hansi,Mainz,Rheinland-Pfalz,Germany,DMR\n"
    "2620002,DL2XYZ,Eva Beispiel,Eva,Berlin,,Deutschland\n"
    "3100001,K4SWL,Thomas,Thomas,Swannanoa,North Carolina,United States\n";

TEST_F(LayoutRunTest, RadioIdRecordsAreTheRecordsWithFullNameAndFirstNameAsNickname) {
  const std::string expected = Contacts(kUserDb);
  // Only the full name differs from kUserDb in what the contact shows; the nickname is the
  // first name, which stands before the callsign.
  EXPECT_EQ(expected,
            "2620001,DL1ABC Hansi,Mainz|RLP|GER\r\n"
            "2620002,DL2XYZ Eva,Berlin|GER\r\n"
            "3100001,K4SWL Thomas,Swannanoa|North Carolina|USA\r\n");
  for (const char* end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    std::string bytes =
        std::string("RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY") + end;
    for (const char c : std::string(kRadioIdRecords))
      bytes += c == '\n' ? std::string(end) : std::string(1, c);
    EXPECT_EQ(Contacts(bytes), expected);
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{
                  "File name read: " + PathOf("UserDb.bin"), "Lines found: 4",
                  "Layout: radioid.net user.csv", "Lines accepted : 3", "Lines ignored  : 0",
                  "File written to: " + PathOf("contacts_users_3.csv"), "=====> Done <======"}));
    // Read as a user database, the header is a record whose ID is not 7 bytes long.
    Contacts(bytes, InputLayout::kUserDb);
    EXPECT_EQ(log_.lines.at(4), "Lines ignored  : 1");
  }
}

struct LayoutLineCase {
  const char* name;
  std::string firstLine;
  InputLayout layout;  // as asked for
  std::string shown;   // the log's line after "Lines found: ", or none
  friend void PrintTo(const LayoutLineCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutLineTest : public LayoutRunTest, public testing::WithParamInterface<LayoutLineCase> {};

// A first line whose first field holds a letter may be a header: the log names the layout the
// records were read in, so that a header the run did not recognise does not pass unseen.
TEST_P(LayoutLineTest, NamesTheLayoutWhereTheFirstLineMayBeAHeader) {
  Contacts(GetParam().firstLine + "\n" + kUserDb, GetParam().layout);
  std::vector<std::string> expected = {"File name read: " + PathOf("UserDb.bin"), "Lines found: 4"};
  if (!GetParam().shown.empty()) expected.push_back(GetParam().shown);
  ASSERT_GE(log_.lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log_.lines.begin(), log_.lines.begin() + expected.size()),
            expected);
  EXPECT_EQ(log_.lines[expected.size()].rfind("Lines accepted : ", 0), 0u) << log_.lines[2];
}

INSTANTIATE_TEST_SUITE_P(
    FirstLines, LayoutLineTest,
    testing::Values(
        LayoutLineCase{"RadioIdHeader", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
                       InputLayout::kAuto, "Layout: radioid.net user.csv"},
        LayoutLineCase{"QuotedHeader",
                       "\"RADIO_ID\",\"CALLSIGN\",\"FIRST_NAME\",\"LAST_NAME\",\"CITY\",\"STATE\","
                       "\"COUNTRY\"",
                       InputLayout::kAuto, "Layout: user database"},
        LayoutLineCase{"HeaderWithTabs",
                       "RADIO_ID\tCALLSIGN\tFIRST_NAME\tLAST_NAME\tCITY\tSTATE\tCOUNTRY",
                       InputLayout::kAuto, "Layout: user database"},
        LayoutLineCase{
            "HeaderAfterTwoMarks",
            "\xEF\xBB\xBF\xEF\xBB\xBFRADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",
            InputLayout::kAuto, "Layout: user database"},
        LayoutLineCase{"HeaderAskedForAsMd380Tools", "RADIO_ID,CALLSIGN,NAME,NICKNAME,CITY,STATE",
                       InputLayout::kMd380Tools, "Layout: md380tools users.csv"},
        LayoutLineCase{"RadioIdAskedForWithoutHeader", "2620009,DL9ABC,Uwe,,,,Germany",
                       InputLayout::kRadioId, "Layout: radioid.net user.csv"},
        LayoutLineCase{"SizeLine", "820", InputLayout::kAuto, ""},
        LayoutLineCase{"Record", "2620009,DL9ABC,Uwe,Bonn,,,Germany", InputLayout::kAuto, ""},
        LayoutLineCase{"LetterAfterTheFirstField", "820,size", InputLayout::kUserDb, ""},
        LayoutLineCase{"EmptyLine", "", InputLayout::kAuto, ""}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(LayoutRunTest, RadioIdRecordWithoutFirstNameHasNoShortName) {
  // The nickname (the first name) is blank, and the full name's first word stands in: the full
  // name begins with the space before the last name, so that word is empty.
  EXPECT_EQ(Contacts("2620001,DL1ABC,,Muster,Mainz,,Germany\n", InputLayout::kRadioId),
            "2620001,DL1ABC ,Mainz|GER\r\n");
}

TEST_F(LayoutRunTest, HeaderElsewhereThanTheFirstLineLeavesTheDatabaseOrder) {
  const std::string header = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n";
  EXPECT_EQ(Contacts("\n" + header + kUserDb), Contacts(kUserDb));
  EXPECT_EQ(log_.lines.size(), 6u) << "no layout line";
  // A header asked for by name need not be there.
  EXPECT_EQ(Contacts(kRadioIdRecords, InputLayout::kRadioId), Contacts(kUserDb));
  // userdb read as it stands, even after a radioid header.
  EXPECT_EQ(Contacts(header + kUserDb, InputLayout::kUserDb), Contacts(kUserDb));
}

TEST_F(LayoutRunTest, Md380ToolsRecordsAreTheRecordsWithNicknameBeforeCity) {
  EXPECT_EQ(Contacts(kMd380Tools, InputLayout::kMd380Tools), Contacts(kUserDb));
  EXPECT_EQ(log_.lines.size(), 6u) << "no layout line";
  // Short records keep their fields where the layout puts them: here the fourth field is the
  // nickname, and there is no city.
  EXPECT_EQ(Contacts("2620001,DL1ABC,Hans Muster,Hansi\n", InputLayout::kMd380Tools),
            "2620001,DL1ABC Hansi|\r\n");
}

// The older public users.csv holds the very records of UserDb.bin in the md380tools order, and
// UserDb.bin adds its size line.
TEST_F(LayoutRunTest, Md380ToolsUsersCsvGivesTheContactsOfUserDbBin) {
  bool any = false;
  for (const auto& [csv, bin] :
       {std::pair{"users.csv", "UserDb.bin"}, std::pair{"users-br.csv", "UserDb-br.bin"}}) {
    const std::string csvPath = std::string(VELTRANO_DATA_DIR) + "/" + csv;
    const std::string binPath = std::string(VELTRANO_DATA_DIR) + "/" + bin;
    if (!std::filesystem::exists(csvPath) || !std::filesystem::exists(binPath)) continue;
    any = true;
    SCOPED_TRACE(csv);
    const std::string fromBin = Contacts(ReadBytes(binPath));
    const std::vector<std::string> binLog = log_.lines;
    const std::string fromCsv = Contacts(ReadBytes(csvPath), InputLayout::kMd380Tools);
    EXPECT_EQ(fromCsv.size(), fromBin.size());
    EXPECT_TRUE(fromCsv == fromBin) << "the contacts files differ";
    ASSERT_EQ(log_.lines.size(), binLog.size());
    // Lines found: one fewer, the size line.
    EXPECT_EQ(log_.lines[1],
              "Lines found: " + std::to_string(std::stoul(binLog[1].substr(13)) - 1));
    for (std::size_t i = 2; i < 4; ++i) EXPECT_EQ(log_.lines[i], binLog[i]);
  }
  if (!any) GTEST_SKIP() << "no user databases in " << VELTRANO_DATA_DIR;
}

}  // namespace
}  // namespace veltrano
