// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own contacts: first in the contacts file, in their files' order, in place of the
// database's records of their IDs, within the radio's places, and no row of the fill.

#include "conversion/own_contacts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversion/fill_plan.h"
#include "conversion/utf16_input.h"
#include "errors/errors.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

constexpr const char* kDatabase =
    "3100001,K1,A,c,,,United States\n"
    "3100002,K2,B,c,,,United States\n"
    "2620003,K3,C,c,,,Germany\n"
    "3020004,K4,D,c,,,Canada\n"
    "3100002,K5,E,c,,,United States\n";

// The ID of K2 and K5; one near Germany's 262; a line that is no record; a 6-byte ID.
constexpr const char* kOwnA =
    "3100002,O1,Own,c,,,Friend\n"
    "2630001,O2,Own,c,,,Friend\n"
    "123,short\n"
    "123456,O3,Own,c,,,Friend\n";
// O2's ID again (the earlier file wins), and K3's.
constexpr const char* kOwnB =
    "2630001,O4,Own,c,,,Friend\n"
    "2620003,O5,Own,c,,,Friend\n";

struct OwnCase {
  const char* label;
  std::vector<const char*> files;  // kOwnA, kOwnB
  const char* rows;
  bool fill;
  bool dedupe;
  std::size_t capacity;
  std::string written;                // the contacts file's callsigns, in its order
  std::vector<std::string> logLines;  // the log's lines of the own contacts
  friend void PrintTo(const OwnCase& c, std::ostream* out) { *out << c.label; }
};

class OwnContactsTest : public TransformTest, public testing::WithParamInterface<OwnCase> {};

TEST_P(OwnContactsTest, GoFirstInPlaceOfTheDatabasesRecordsOfTheirIds) {
  const OwnCase& c = GetParam();
  const std::string input = WriteInput(kDatabase);
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < c.files.size(); ++i)
    paths.push_back(WriteInput(c.files[i], "own" + std::to_string(i) + ".csv"));
  RunOptions options;
  options.selection.dedupe = c.dedupe;
  auto own = std::make_shared<const OwnContacts>(ReadOwnContacts(paths, lists_, options));

  const CountryCensus census = TakeCountryCensus(input, lists_, RunOptions(), true);
  FillRequest request;
  for (const RowItem& item : ParseRowList(c.rows).value_or(std::vector<RowItem>{}))
    request.rows.push_back(*FindRow(census, item));
  request.fill = c.fill;
  request.dedupe = c.dedupe;
  request.capacity = c.capacity;
  request.own = own;
  const FillPlan plan = PlanFill(census, request);

  options.selection = {};
  options.selection.keep = plan.keep;
  options.own = own;
  options.ownLimit = plan.own;
  log_.lines.clear();
  const std::uint64_t count = RunTransform(input, lists_, log_, progress_, options);
  std::string written;
  const std::string contacts =
      ReadBytes(PathOf("contacts_users_" + std::to_string(count) + ".csv"));
  for (std::size_t at = 0; at < contacts.size(); at = contacts.find('\n', at) + 1)
    written += contacts.substr(at + 8, 2) + " ";
  EXPECT_EQ(written, c.written);
  EXPECT_EQ(count, plan.total);
  EXPECT_EQ(count * 3, written.size());
  std::vector<std::string> logLines;
  for (const std::string& line : log_.lines) {
    if (line.starts_with("Own contacts")) logLines.push_back(line.substr(line.find(':') + 2));
  }
  for (std::string& line : logLines) line = line.substr(0, line.find(" from ") + 6) + "...";
  EXPECT_EQ(logLines, c.logLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnContactsTest,
    testing::Values(
        // K2 and K5 have O1's ID; the line of three fields and the 6-byte ID are no contacts.
        OwnCase{"ReplaceTheDatabasesRecordsOfTheirIds",
                {kOwnA},
                "",
                true,
                false,
                100,
                "O1 O2 K1 K3 K4 ",
                {"2 from ..."}},
        OwnCase{"TheEarlierFileWinsAnId",
                {kOwnA, kOwnB},
                "",
                true,
                false,
                100,
                "O1 O2 O5 K1 K4 ",
                {"2 from ...", "1 from ..."}},
        // They take the first places; the database's order after them.
        OwnCase{"CountAgainstTheCapacity",
                {kOwnA, kOwnB},
                "",
                true,
                false,
                4,
                "O1 O2 O5 K1 ",
                {"2 from ...", "1 from ..."}},
        OwnCase{"MoreThanTheCapacityGiveTheirFirst",
                {kOwnA, kOwnB},
                "",
                true,
                false,
                2,
                "O1 O2 ",
                {"2 from ...", "0 from ..."}},
        OwnCase{"OneContactPerIdWithTheRows",
                {kOwnA},
                "United States",
                false,
                true,
                100,
                "O1 O2 K1 ",
                {"2 from ..."}},
        // O2's 263 is no chosen number: 310 is nearer to Canada's 302 than Germany's 262.
        OwnCase{"NoRowForTheNearestNumbers",
                {kOwnA},
                "Canada",
                true,
                false,
                4,
                "O1 O2 K1 K4 ",
                {"2 from ..."}}),
    [](const testing::TestParamInfo<OwnCase>& param) { return std::string(param.param.label); });

// More own contacts than places: reading stops at the limit, a later file gives none.
TEST_F(TransformTest, OwnFilesAreReadUpToTheLimit) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += std::to_string(1000000 + i) + ",O,Own,c,,,Friend\n";
  const std::vector<std::string> paths = {WriteInput(bytes, "own.csv"), WriteInput(kOwnB, "b.csv")};
  const OwnContacts own = ReadOwnContacts(paths, lists_, RunOptions(), 1000);
  ASSERT_EQ(own.Count(), 1000u);
  EXPECT_EQ(own.Id(999), "1000999");
  EXPECT_EQ(own.files[0].contacts, 1000u);
  EXPECT_EQ(own.files[1].contacts, 0u);
  EXPECT_EQ(own.FirstLines(2), "1000000,O Own,c|Friend\r\n1000001,O Own,c|Friend\r\n");
}

TEST_F(TransformTest, AnOwnFileThatCannotBeReadNamesItself) {
  const std::string missing = PathOf("missing.csv");
  EXPECT_THROW(
      {
        try {
          ReadOwnContacts({missing}, lists_, RunOptions());
        } catch (const EFOpenError& e) {
          EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
          throw;
        }
      },
      EFOpenError);
  const std::string utf16 = WriteInput(std::string("\xFF\xFE"
                                                   "1\0",
                                                   4),
                                       "utf16.csv");
  EXPECT_THROW(
      {
        try {
          ReadOwnContacts({utf16}, lists_, RunOptions());
        } catch (const EUtf16Input& e) {
          EXPECT_NE(std::string(e.what()).find(utf16), std::string::npos) << e.what();
          throw;
        }
      },
      EUtf16Input);
}

}  // namespace
}  // namespace veltrano
