// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that end early or are no user database at all: a NUL byte ends the input, and the log
// says where; a file of no records but other lines is refused, with its likely cause, and
// nothing is written of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conversion/not_user_database.h"
#include "conversion/transform.h"
#include "errors/errors.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

using Lines = std::vector<std::string>;

std::string WithNul(const std::string& before, const std::string& after) {
  return before + std::string(1, '\0') + after;
}

const std::string kRecord = "1234567,DL1ABC,Hans,Mainz,Hessen,,Germany";  // 41 bytes

struct NulCase {
  const char* name;
  std::string bytes;
  std::size_t blockSize;
  Lines counted;  // the log's lines from "Lines found: " to the counters
  const char* written;
};

void PrintTo(const NulCase& c, std::ostream* os) { *os << c.name; }

class NulInputTest : public TransformTest, public testing::WithParamInterface<NulCase> {};

TEST_P(NulInputTest, LogSaysWhereReadingStopped) {
  const NulCase& c = GetParam();
  for (const unsigned threads : {1u, 2u}) {
    SCOPED_TRACE(threads == 1 ? "one thread" : "two threads");
    log_.lines.clear();
    const std::string input = WriteInput(c.bytes);
    RunTransform(input, lists_, log_, progress_, {}, {c.blockSize, threads});
    Lines expected = {"File name read: " + input};
    expected.insert(expected.end(), c.counted.begin(), c.counted.end());
    expected.push_back("File written to: " + PathOf(c.written));
    expected.push_back("=====> Done <======");
    EXPECT_EQ(log_.lines, expected);
  }
}

std::string Nul(const char* where) {
  return std::string("Reading stopped at a NUL byte in ") + where +
         "; the rest of the file is not read.";
}

INSTANTIATE_TEST_SUITE_P(
    Places, NulInputTest,
    testing::Values(
        NulCase{
            "in_the_first_line",
            WithNul("1234567,DL1ABC,Hans,Mainz", ",Hessen,,Germany\n" + kRecord + "\n"),
            kTransformBlockSize,
            {"Lines found: 1", Nul("line 1 (byte 25)"), "Lines accepted : 1", "Lines ignored  : 0"},
            "contacts_users_1.csv"},
        NulCase{
            "first_byte",
            WithNul("", kRecord + "\n"),
            kTransformBlockSize,
            {"Lines found: 0", Nul("line 1 (byte 0)"), "Lines accepted : 0", "Lines ignored  : 0"},
            "contacts_users_0.csv"},
        NulCase{
            "mid_line",
            WithNul(kRecord + "\r\n" + kRecord + "\r\n1234568,DL2", "ABC,Eva,,,,x\r\n"),
            kTransformBlockSize,
            {"Lines found: 3", Nul("line 3 (byte 97)"), "Lines accepted : 2", "Lines ignored  : 0"},
            "contacts_users_2.csv"},
        // Right after a line end, and after a CR whose LF the NUL keeps from it: the next line.
        NulCase{
            "after_a_line_end",
            WithNul(kRecord + "\n", kRecord + "\n"),
            kTransformBlockSize,
            {"Lines found: 1", Nul("line 2 (byte 42)"), "Lines accepted : 1", "Lines ignored  : 0"},
            "contacts_users_1.csv"},
        NulCase{
            "between_cr_and_lf",
            WithNul(kRecord + "\r", "\n" + kRecord + "\n"),
            kTransformBlockSize,
            {"Lines found: 1", Nul("line 2 (byte 42)"), "Lines accepted : 1", "Lines ignored  : 0"},
            "contacts_users_1.csv"},
        // Blocks of 21 bytes: the NUL is the first byte of the third block, and the last of the
        // second.
        NulCase{
            "first_byte_of_a_block",
            WithNul(kRecord + "\n", kRecord + "\n"),
            21,
            {"Lines found: 1", Nul("line 2 (byte 42)"), "Lines accepted : 1", "Lines ignored  : 0"},
            "contacts_users_1.csv"},
        NulCase{
            "last_byte_of_a_block",
            WithNul(kRecord, "\n" + kRecord + "\n"),
            21,
            {"Lines found: 1", Nul("line 1 (byte 41)"), "Lines accepted : 1", "Lines ignored  : 0"},
            "contacts_users_1.csv"},
        NulCase{"none",
                kRecord + "\n" + kRecord,
                21,
                {"Lines found: 2", "Lines accepted : 2", "Lines ignored  : 0"},
                "contacts_users_2.csv"}),
    [](const testing::TestParamInfo<NulCase>& row) { return std::string(row.param.name); });

// A file that is no user database, as a spreadsheet program, a browser or a mail program leave
// it, and files that are: the run either writes the contacts file, or fails once the counts are
// logged and writes nothing.
struct RefusalCase {
  const char* name;
  std::string bytes;
  const char* refusal;  // the message, or null for a run that writes contacts_users_<written>.csv
  int written;
  const char* country = nullptr;  // --country
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public TransformTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesWhatIsNoUserDatabase) {
  const RefusalCase& c = GetParam();
  RunOptions options;
  if (c.country != nullptr) options.selection.countries = {c.country};
  const std::string input = WriteInput(c.bytes);
  if (c.refusal == nullptr) {
    EXPECT_EQ(RunTransform(input, lists_, log_, progress_, options), std::uint64_t(c.written));
    EXPECT_EQ(log_.lines.back(), "=====> Done <======");
    EXPECT_EQ(FolderNames(),
              (Lines{"UserDb.bin", "contacts_users_" + std::to_string(c.written) + ".csv"}));
    return;
  }
  try {
    RunTransform(input, lists_, log_, progress_, options);
    FAIL() << "not refused";
  } catch (const ENotUserDatabase& e) {
    EXPECT_EQ(std::string(e.what()), c.refusal);
  }
  // Logged to the counters, which show that nothing was accepted.
  ASSERT_GE(log_.lines.size(), 4u);
  EXPECT_EQ(log_.lines[log_.lines.size() - 2], "Lines accepted : 0");
  EXPECT_EQ(log_.lines.back().rfind("Lines ignored  : ", 0), 0u);
  EXPECT_EQ(FolderNames(), Lines{"UserDb.bin"});
}

constexpr const char* kSemicolons =
    "Not a user database: its fields are separated by ';'; save it with commas";
constexpr const char* kNoRecord =
    "Not a user database: no line of it has a 7-byte ID and more than three fields";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        // As a spreadsheet program saves CSV in Poland and Germany, with a name holding a comma.
        RefusalCase{"semicolons",
                    "1234567;SP9ABC;Jan;Krak\xC3\xB3w;Ma\xC5\x82opolskie;;Poland\r\n"
                    "2601234;SP9XYZ;Anna, Maria;Warszawa;Mazowieckie;;Poland\r\n",
                    kSemicolons, 0},
        // The split takes tabs for separators.
        RefusalCase{"tabs", "1234567\tDL1ABC\tHans\tMainz\tHessen\t\tGermany\n", nullptr, 1},
        RefusalCase{"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n",
                    "Not a user database: it is a PDF document", 0},
        RefusalCase{"zip", WithNul("PK\x03\x04\x14", "\x06\x00\x08\x00[Content_Types].xml"),
                    "Not a user database: it is a ZIP archive or a spreadsheet (.xlsx, .ods); "
                    "save the database as CSV",
                    0},
        RefusalCase{"old_spreadsheet",
                    WithNul("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", std::string(8, '\0')),
                    "Not a user database: it is an old spreadsheet (.xls); save the database as "
                    "CSV",
                    0},
        RefusalCase{"html_with_bom",
                    "\xEF\xBB\xBF\r\n  <!doctype HTML>\n<html><head><title>RadioID</title>\n"
                    "<body>1234567,DL1ABC,Hans</body></html>\n",
                    "Not a user database: it is an HTML page; download the database itself, not "
                    "the page",
                    0},
        RefusalCase{"html_in_capitals", "<HTML>\n<BODY>Not found</BODY>\n",
                    "Not a user database: it is an HTML page; download the database itself, not "
                    "the page",
                    0},
        RefusalCase{"six_digit_ids", "123456,DL1ABC,Hans,Mainz,Hessen,,Germany\n", kNoRecord, 0},
        RefusalCase{"short_lines", "name,callsign\nHans,DL1ABC\n", kNoRecord, 0},
        // As many lines with more ';' as without are not most.
        RefusalCase{"semicolons_in_half", "a;b;c\nd,e,f\n", kNoRecord, 0},
        RefusalCase{"lone_size_line", "33962\r\n", nullptr, 0},
        RefusalCase{"size_line_and_blanks", "\xEF\xBB\xBF 820 \r\n\r\n \t \n", nullptr, 0},
        RefusalCase{"header_alone", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\r\n",
                    nullptr, 0},
        RefusalCase{"empty", "", nullptr, 0},
        RefusalCase{"one_record_among_garbage", "%PDF-1.4\nnot;a;record\n" + kRecord + "\n<html>\n",
                    nullptr, 1},
        // The records are counted before the selection leaves them out.
        RefusalCase{"records_all_left_out", kRecord + "\nnot a record\n", nullptr, 0, "Austria"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

// The same input in memory, on one thread and two, in blocks that cut its lines: the refusal
// comes after the counters, and no contact line has gone out.
TEST_F(TransformTest, RefusalInMemoryComesAfterTheCounters) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "1234567;SP9ABC;Jan;Krakow;;;Poland\r\n";
  for (const std::size_t blockSize : {std::size_t{7}, std::size_t{4096}}) {
    for (const unsigned threads : {1u, 2u}) {
      SCOPED_TRACE("blocks of " + std::to_string(blockSize) + ", threads " +
                   std::to_string(threads));
      RecordingLog log;
      RecordingProgress progress;
      StringSink contacts;
      EXPECT_THROW(
          ConvertBytes(bytes, "UserDb.csv", lists_, log, progress, contacts, {blockSize, threads}),
          ENotUserDatabase);
      EXPECT_EQ(log.lines,
                (Lines{"File name read: UserDb.csv", "Lines found: 300", "Layout: user database",
                       "Lines accepted : 0", "Lines ignored  : 0"}));
      EXPECT_EQ(contacts.text, "");
    }
  }
}

}  // namespace
}  // namespace veltrano
