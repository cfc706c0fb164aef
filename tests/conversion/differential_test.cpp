// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's run against the plain reference conversion, byte for byte: the run's speed comes
// from word-at-a-time scanning and copying, whose faults show only on some lengths and bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/transform_core.h"
#include "errors/errors.h"
#include "reference_conversion.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

// The first differing line, rather than two files of megabytes.
void ExpectSameBytes(const std::string& written, const std::string& expected) {
  std::size_t at = 0;
  while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
  if (at == written.size() && at == expected.size()) return;
  const std::size_t from =
      expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
  ADD_FAILURE() << "first difference at byte " << at << " of " << written.size() << " (engine) and "
                << expected.size() << " (reference)"
                << "\nengine:    " << written.substr(from, written.find('\n', at) - from)
                << "\nreference: " << expected.substr(from, expected.find('\n', at) - from);
}

class DifferentialTest : public TransformTest {
 protected:
  // Runs the engine on bytes in the layout of order, and expects the reference's line count and
  // contacts file.
  void ExpectSameAsReference(const std::string& bytes, const TransformOptions& how = {},
                             reference::Order order = reference::Order::kDetect) {
    SCOPED_TRACE("blocks of " + std::to_string(how.blockSize) + ", threads " +
                 std::to_string(how.threads));
    RunOptions options;
    options.layout = order == reference::Order::kRadioId      ? InputLayout::kRadioId
                     : order == reference::Order::kMd380Tools ? InputLayout::kMd380Tools
                     : order == reference::Order::kUserDb     ? InputLayout::kUserDb
                                                              : InputLayout::kAuto;
    log_.lines.clear();
    const reference::Run expected = reference::Converted(bytes, lists_, order);
    std::string refusal;
    try {
      RunTransform(WriteInput(bytes), lists_, log_, progress_, options, how);
    } catch (const ENotUserDatabase& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, expected.refusal);
    // Where a NUL ended the input, the log says so right after the count; a radioid.net user.csv
    // is told by its first line, and a first line that may be a header shows the layout it was
    // read in.
    const std::size_t nul = expected.nulLine.empty() ? 0 : 1;
    const std::size_t named = expected.layoutLine.empty() ? 0 : 1;
    ASSERT_EQ(log_.lines.size(), (refusal.empty() ? 6 : 4) + nul + named);
    EXPECT_EQ(log_.lines[1], "Lines found: " + std::to_string(expected.lines.size()));
    if (nul != 0) {
      EXPECT_EQ(log_.lines[2], expected.nulLine);
    }
    if (named != 0) {
      EXPECT_EQ(log_.lines[2 + nul], expected.layoutLine);
    }
    if (!refusal.empty()) {
      EXPECT_EQ(FolderNames(), std::vector<std::string>{"UserDb.bin"});
      return;
    }
    const std::string written =
        ReadBytes(log_.lines[4 + nul + named].substr(std::strlen("File written to: ")));
    ExpectSameBytes(written, expected.contacts);
  }
};

TEST_F(DifferentialTest, RealDatabases) {
  bool any = false;
  for (const char* name : {"users.csv", "users-br.csv"}) {
    const std::string path = std::string(VELTRANO_DATA_DIR) + "/" + name;
    if (!std::filesystem::exists(path)) continue;
    any = true;
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes(path);
    ExpectSameAsReference(bytes);
    // Blocks of an odd size, so that every kind of line meets a block's end somewhere.
    ExpectSameAsReference(bytes, {4093, 1});
    ExpectSameAsReference(bytes, {4093, 2});
  }
  if (!any) GTEST_SKIP() << "no user databases in " << VELTRANO_DATA_DIR;
}

// Lines of pieces that the rules treat apart: separators, quotes, blanks, 0xA0, region names in
// any letter case, IDs of 7 digits and others, every line end; of every length around the
// sixteen-byte and eight-byte steps of the scans.
std::string GeneratedDatabase(std::uint32_t seed, bool withNul) {
  static const std::vector<std::string> pieces = {",",
                                                  ",",
                                                  ",",
                                                  "\t",
                                                  " ",
                                                  "  ",
                                                  "\"",
                                                  "\"\"",
                                                  "\xA0",
                                                  "\x01",
                                                  "\x7F",
                                                  "\xC3\xA4",
                                                  "1234567",
                                                  "123456",
                                                  "12345678",
                                                  "DL1ABC",
                                                  "K4SWL",
                                                  "Hans",
                                                  "Muster",
                                                  "Maximiliane",
                                                  "Germany",
                                                  "GERMANY",
                                                  "germany",
                                                  "Hessen",
                                                  "Hesse",
                                                  "Lower",
                                                  "Saxony",
                                                  "Lower Saxony",
                                                  "cnty",
                                                  "CNTY",
                                                  "United",
                                                  "States",
                                                  "United States",
                                                  "Bosnia and Hercegovi",
                                                  "x",
                                                  "ab",
                                                  "abcdefghijklmno",
                                                  "abcdefghijklmnop",
                                                  "@",
                                                  "`"};
  static const std::vector<std::string> ends = {"\n", "\r\n", "\r", "\n\r", ""};
  std::mt19937 random(seed);
  const auto pick = [&random](std::size_t count) {
    return static_cast<std::size_t>(random() % count);
  };
  std::string bytes;
  for (int line = 0; line < 3000; ++line) {
    // Most lines start as a record would, so that they are accepted and composed.
    std::string text = pick(4) != 0 ? "1234567," : "";
    const std::size_t count = pick(24);
    for (std::size_t i = 0; i < count; ++i) text += pieces[pick(pieces.size())];
    bytes += text + ends[pick(ends.size() - 1)];
  }
  bytes += "1234567,DL1ABC,Hans,,,,cnty";  // a last line without a line end
  if (withNul) bytes.insert(bytes.size() / 2, 1, '\0');
  return bytes;
}

// Every byte value beside a space (as typed, and as the protected 0xA0) and beside a blank, at
// every offset within the words that the engine takes at a time, in every field: the word-wide
// restore of spaces and the split's blank test must give what the plain reference gives.
TEST_F(DifferentialTest, EveryByteBesideASpaceOrABlankAtEveryOffset) {
  std::string bytes;
  std::uint32_t id = 1000000;
  const auto add = [&](const std::string& field) {
    const std::string country = id % 2 == 0 ? "Germany" : field;
    bytes += std::to_string(id++) + ",DL1ABC," + field + "," + field + "," + field + ",," +
             country + "\n";
  };
  for (std::size_t offset = 0; offset <= 17; ++offset) {
    const std::string before(offset, 'a');
    for (int value = 1; value <= 0xFF; ++value) {
      const char c = static_cast<char>(value);
      if (c == '\r' || c == '\n' || c == ',' || c == '"') continue;
      for (const char* space : {" ", "\xA0"}) {
        add(before + space + c + "z");
        add(before + c + space + "z");
      }
      add(before + c);                         // the byte at the field's end
      add(before + c + std::string(24, 'b'));  // and inside it, with words after it
    }
  }
  ExpectSameAsReference(bytes);
}

TEST_F(DifferentialTest, GeneratedDatabases) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string bytes = GeneratedDatabase(seed, seed == 6);
    for (const std::size_t blockSize : {kTransformBlockSize, std::size_t{61}, std::size_t{1000}}) {
      for (const unsigned threads : {1u, 2u}) ExpectSameAsReference(bytes, {blockSize, threads});
    }
  }
}

// The block sizes that put a block's end at and around every place where the input's lines
// meet, and more: blocks of 1 to 8 bytes, which put an end after every byte and CR and LF apart
// in every way; a first block that ends before, at, right after and a byte after each of the
// first twelve line ends and of those around each hundredth line, where the bar moves; and one
// block of the whole input and one a byte shorter.
std::vector<std::size_t> BlockSizesAtLineEnds(std::string_view bytes) {
  std::set<std::size_t> sizes = {bytes.size(), bytes.size() - 1};
  for (std::size_t size = 1; size <= 8; ++size) sizes.insert(size);
  std::size_t line = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] != '\r' && bytes[at] != '\n') continue;
    if (line < 12 || line % 100 >= 98 || line % 100 <= 1) {
      for (const std::size_t size : {at, at + 1, at + 2, at + 3}) sizes.insert(size);
    }
    if (bytes[at] == '\n' || at + 1 == bytes.size() || bytes[at + 1] != '\n') ++line;
  }
  sizes.erase(0);
  return {sizes.begin(), sizes.upper_bound(bytes.size())};
}

// Inputs whose line ends meet a block's end at many block sizes: the conversion in memory, in
// blocks of those sizes, with one thread and with two, must give the reference's contacts and
// the very log and progress calls of one block.
TEST_F(DifferentialTest, EveryBlockEdge) {
  std::string records =
      "1234567,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany\r\n"
      "1234568,DL2ABC,\"Muster, \"\"Hans\"\" Peter\",Bonn,\"Lower Saxony\",\"\",germany\r\n"
      "123456,DL1ABC,Hans,Mainz,Hessen,Hans,Germany\r"
      "a,b,c\n\r"
      "1234569,DL3ABC,Eva\tMaria,Köln,NRW,,Deutschland\n"
      "1234570,DO1ABCDEFGHIJK," +
      std::string(90, 'x') + ",,,,United States\r\n\r\n";
  std::string hundreds;  // lines enough for the bar to move, a CR LF at many block ends
  for (int i = 0; i < 230; ++i) hundreds += i % 7 == 3 ? "x,y\r\n" : "1234567,A B,C,D,E,F,G\r\n";
  const std::vector<std::pair<std::string, std::string>> inputs = {
      {"records", records},
      {"a last line without an end", records + "1234571,DL4ABC,Uwe,Berlin,Berlin,,Germany"},
      {"a NUL",
       records + "1234571,DL4ABC,Uwe" + std::string(1, '\0') + ",Berlin\r\nafter,the,nul,x"},
      {"a quote left open", records + "1234572,\"DL5,\"\"Eva,Bonn\r\n"},
      {"hundreds of lines", hundreds},
  };
  for (const auto& [name, bytes] : inputs) {
    SCOPED_TRACE(name);
    const std::string expected = reference::Contacts(bytes, lists_);
    RecordingLog wholeLog;
    RecordingProgress wholeProgress;
    StringSink whole;
    ConvertBytes(bytes, "UserDb.bin", lists_, wholeLog, wholeProgress, whole,
                 {bytes.size() + 1, 1});
    ExpectSameBytes(whole.text, expected);
    ASSERT_EQ(wholeLog.lines.at(1),
              "Lines found: " + std::to_string(reference::Lines(bytes).size()));
    for (const std::size_t blockSize : BlockSizesAtLineEnds(bytes)) {
      for (const unsigned threads : {1u, 2u}) {
        SCOPED_TRACE("blocks of " + std::to_string(blockSize) + ", threads " +
                     std::to_string(threads));
        RecordingLog log;
        RecordingProgress progress;
        StringSink contacts;
        ConvertBytes(bytes, "UserDb.bin", lists_, log, progress, contacts, {blockSize, threads});
        ASSERT_EQ(contacts.text, whole.text);
        ASSERT_EQ(log.lines, wholeLog.lines);
        ASSERT_EQ(progress.calls, wholeProgress.calls);
      }
    }
  }
}

// The run reads the file in blocks: a file of exactly one, two or four blocks, one a byte longer
// than a block, and blocks that end in the CR of a CR LF.
TEST_F(DifferentialTest, FileOfWholeBlocks) {
  std::string bytes;
  while (bytes.size() < 4000) bytes += "1234567,DL1ABC,Hans,Mainz,Hessen,,Germany\r\n";
  bytes.resize(4096 - 2);
  bytes += "\r\n";
  ASSERT_EQ(bytes.size(), 4096u);
  const std::size_t afterCr = bytes.find('\r') + 1;
  for (const std::size_t blockSize :
       {std::size_t{1024}, std::size_t{2048}, std::size_t{4095}, std::size_t{4096}, afterCr}) {
    for (const unsigned threads : {1u, 2u}) ExpectSameAsReference(bytes, {blockSize, threads});
  }
}

// The other layouts move fields and build the full name of a radioid record from two of them.
TEST_F(DifferentialTest, GeneratedDatabasesInTheOtherLayouts) {
  for (std::uint32_t seed = 7; seed <= 9; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string bytes = GeneratedDatabase(seed, false);
    ExpectSameAsReference(bytes, {}, reference::Order::kMd380Tools);
    ExpectSameAsReference(bytes, {61, 1}, reference::Order::kRadioId);
    // The second thread maps its records with a pipeline of its own.
    ExpectSameAsReference(bytes, {61, 2}, reference::Order::kMd380Tools);
    ExpectSameAsReference(bytes, {61, 2}, reference::Order::kRadioId);
    ExpectSameAsReference(
        "\xEF\xBB\xBFradio_id,callsign,first_name,last_name,city,state,country,"
        "remarks\r\n" +
        bytes);
  }
}

}  // namespace
}  // namespace veltrano
