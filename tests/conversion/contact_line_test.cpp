// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of contact lines, through the conversion that the run makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "reference_conversion.h"
#include "tests/support/row_name.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

struct CompositionCase {
  std::string line;     // the input line, as read from the file
  std::string contact;  // the contact line, without CR LF
  friend void PrintTo(const CompositionCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.line);
  }
};

// The contact line that the conversion makes of a database of that one line, without its CR LF.
std::string ComposedWith(ConversionLists& lists, const std::string& line) {
  RecordingLog log;
  RecordingProgress progress;
  StringSink contacts;
  ConvertBytes(line, "UserDb.bin", lists, log, progress, contacts);
  EXPECT_TRUE(contacts.text.ends_with("\r\n")) << "line: " << line;
  return contacts.text.substr(
      0, contacts.text.size() - std::min<std::size_t>(2, contacts.text.size()));
}

class CompositionTable : public testing::TestWithParam<CompositionCase> {
 protected:
  static std::string Compose(const std::string& line) {
    ConversionLists lists;
    FillRegionTable(lists);
    return ComposedWith(lists, line);
  }
};

TEST_P(CompositionTable, ComposesTheContactLine) {
  EXPECT_EQ(Compose(GetParam().line), GetParam().contact) << "line: " << GetParam().line;
  ConversionLists table;
  FillRegionTable(table);
  EXPECT_EQ(reference::ContactLine(reference::Split(reference::Protected(GetParam().line)), table),
            GetParam().contact)
      << "reference, line: " << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompositionTable,
    testing::Values(
        CompositionCase{"1234567,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany",
                        "1234567,DL1ABC Hans,Mainz|RLP|GER"},
        CompositionCase{"1234567,KD0ABC,John Smith,Denver,Colorado,Johnny,United States",
                        "1234567,KD0ABC Johnny,Denver|Colorado|USA"},
        CompositionCase{"1234567,DB1XYZ,Eva Beispiel,,,Eva Maria,Deutschland",
                        "1234567,DB1XYZ Eva Maria|GER"},
        CompositionCase{"1234567,DO1ABCDEFGHIJK,Peter Pan,,,,germany",
                        "1234567,DO1ABCDEFGHIJK P|GER"},
        CompositionCase{"1234567,DL1ABC,Hans, ,,,Germany", "1234567,DL1ABC Hans, |GER"},
        CompositionCase{"1234567,DL1ABC,Hans,Mainz,Hessen,Hans,", "1234567,DL1ABC Hans,Mainz|HE|"}),
    [](const testing::TestParamInfo<CompositionCase>& row) {
      return test::RowName(row.index, row.param.line);
    });

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CompositionTable,
    testing::Values(
        // the short name is cut to the 16-byte display name
        CompositionCase{"1234567,DL1ABC,X,,,Hans Peter,", "1234567,DL1ABC Hans Pete|"},
        // a callsign of 15 bytes or more leaves only the space; a longer one is not cut
        CompositionCase{"1234567,DL1ABCDEFGHIJKL,Hans,,,Hans,", "1234567,DL1ABCDEFGHIJKL |"},
        CompositionCase{"1234567,DL1ABCDEFGHIJKLMNOP,Hans,,,,", "1234567,DL1ABCDEFGHIJKLMNOP |"},
        // a name without a space stands in whole, then is cut to fit
        CompositionCase{"1234567,DL1ABC,Maximiliane,,,,", "1234567,DL1ABC Maximilia|"},
        // a name that begins with a space gives an empty short name
        CompositionCase{"1234567,DL1ABC, Hans,,,,", "1234567,DL1ABC |"},
        // a nickname of spaces is blank; a nickname with spaces around is kept as it is
        CompositionCase{"1234567,DL1ABC,Hans Muster,,,   ,", "1234567,DL1ABC Hans|"},
        CompositionCase{"1234567,DL1ABC,Hans,,, Jo ,", "1234567,DL1ABC  Jo |"},
        // "Lower Saxony" is found with its space; " Hessen" is not and keeps its space
        CompositionCase{"1234567,DL1ABC,Hans,Celle,Lower Saxony,,GERMANY",
                        "1234567,DL1ABC Hans,Celle|NDS|GER"},
        CompositionCase{"1234567,DL1ABC,Hans,Kassel, Hessen,,Germany",
                        "1234567,DL1ABC Hans,Kassel| Hessen|GER"},
        // codes are no names
        CompositionCase{"1234567,DL1ABC,Hans,Mainz,RLP,,GER", "1234567,DL1ABC Hans,Mainz|RLP|GER"},
        // a region of spaces is written as those spaces, like the city
        CompositionCase{"1234567,DL1ABC,Hans,  ,  ,,x", "1234567,DL1ABC Hans,  |  |x"},
        // a city or region of control bytes only (kept by a quoted field) is blank
        CompositionCase{"1234567,DL1ABC,Hans,\"\x01\",\"\x02\",,x", "1234567,DL1ABC Hans|x"},
        // ID and callsign stay protected, the other fields are restored
        CompositionCase{"\"12 4567\",\"DL 1\",Hans Muster,Bad Ems,Rheinland Pfalz,,United States",
                        "12\xA0"
                        "4567,DL\xA0"
                        "1 Hans,Bad Ems|Rheinland Pfalz|USA"},
        // an 0xA0 of a UTF-8 character (the second byte of U+00E0) becomes a space
        CompositionCase{"1234567,DL1ABC,Hans,Vor\xC3\xA0,,,x", "1234567,DL1ABC Hans,Vor\xC3 |x"},
        // the budget counts bytes and may cut a UTF-8 character in two
        CompositionCase{"1234567,DL1ABCDEFGHIJ,J\xC3\xBCrgen,,,,", "1234567,DL1ABCDEFGHIJ J\xC3|"},
        // a comma from a quoted field is written unchanged
        CompositionCase{"1234567,DL1ABC,Hans,\"Mainz, Altstadt\",,,x",
                        "1234567,DL1ABC Hans,Mainz, Altstadt|x"},
        // fields after the seventh are ignored
        CompositionCase{"1234567,DL1ABC,Hans,Mainz,Hessen,,Germany,DMR,extra",
                        "1234567,DL1ABC Hans,Mainz|HE|GER"}),
    [](const testing::TestParamInfo<CompositionCase>& row) {
      return test::RowName(row.index, row.param.line);
    });

// A record of 4 to 6 fields reads its missing fields as empty.
INSTANTIATE_TEST_SUITE_P(
    ShortRecords, CompositionTable,
    testing::Values(CompositionCase{"1234567,DL1ABC,Hans,Mainz", "1234567,DL1ABC Hans,Mainz|"},
                    CompositionCase{"1234567,DL1ABC,Hans,Mainz,Hessen",
                                    "1234567,DL1ABC Hans,Mainz|HE|"},
                    CompositionCase{"1234567,DL1ABC,Hans,,Germany,Jo", "1234567,DL1ABC Jo|GER|"}),
    [](const testing::TestParamInfo<CompositionCase>& row) {
      return test::RowName(row.index, row.param.line);
    });

TEST(ContactLine, LeavesEveryNameUnchangedWithAnEmptyTable) {
  ConversionLists lists;  // the window's creation stopped before the table was filled
  EXPECT_EQ(ComposedWith(lists, "1234567,DL1ABC,Hans,Mainz,Hessen,,Germany"),
            "1234567,DL1ABC Hans,Mainz|Hessen|Germany");
}

// The memo of the last field looked up answers as the table does, whatever the bytes it was
// given came to hold since, and for fields longer than it keeps.
TEST(RegionMemo, AnswersAsTheTableForEveryFieldInTurn) {
  ConversionLists lists;
  FillRegionTable(lists);
  RegionMemo memo;
  std::string field = std::string(33, 'x');  // longer than the memo keeps, first
  const auto expectRow = [&](std::string_view text) {
    EXPECT_EQ(memo.Row(lists, text), LookupRegionCode(lists, text)) << "field: " << text;
  };
  expectRow(field);
  expectRow(field);
  field = "Hessen";
  expectRow(field);
  field = "Hesse";  // the same bytes from the same place, one fewer
  expectRow(field);
  field[0] = 'X';  // the bytes changed where the memo's came from
  expectRow(field);
  expectRow(std::string_view());  // a missing field
  expectRow("germany");
  expectRow("germany");
  expectRow(std::string(32, 'G'));
  expectRow("GERMANY");
}

}  // namespace
}  // namespace veltrano
