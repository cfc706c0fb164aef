// The engine's run against the plain reference conversion, byte for byte: the run's speed comes
// from word-at-a-time scanning and copying, whose faults show only on some lengths and bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "reference_conversion.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

class DifferentialTest : public TransformTest {
 protected:
  // Runs the engine on bytes and expects the reference's contacts file.
  void ExpectSameAsReference(const std::string& bytes,
                             reference::Order order = reference::Order::kDetect) {
    const std::string expected = reference::Contacts(bytes, lists_, order);
    RunOptions options;
    options.layout = order == reference::Order::kRadioId      ? InputLayout::kRadioId
                     : order == reference::Order::kMd380Tools ? InputLayout::kMd380Tools
                     : order == reference::Order::kUserDb     ? InputLayout::kUserDb
                                                              : InputLayout::kAuto;
    RunTransform(WriteInput(bytes), lists_, log_, progress_, options);
    const std::string written =
        ReadBytes(PathOf("contacts_users_" + std::to_string(lists_.slContacts.Count()) + ".csv"));
    ASSERT_EQ(written.size(), expected.size());
    // The first differing line, rather than two files of megabytes.
    std::size_t at = 0;
    while (at < written.size() && written[at] == expected[at]) ++at;
    if (at == written.size()) return;
    const std::size_t from =
        expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
    FAIL() << "first difference at byte " << at
           << "\nengine:    " << written.substr(from, written.find('\n', at) - from)
           << "\nreference: " << expected.substr(from, expected.find('\n', at) - from);
  }
};

TEST_F(DifferentialTest, RealDatabases) {
  bool any = false;
  for (const char* name : {"users.csv", "users-br.csv"}) {
    const std::string path = std::string(VELTRANO_DATA_DIR) + "/" + name;
    if (!std::filesystem::exists(path)) continue;
    any = true;
    SCOPED_TRACE(name);
    ExpectSameAsReference(ReadBytes(path));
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

TEST_F(DifferentialTest, GeneratedDatabases) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectSameAsReference(GeneratedDatabase(seed, seed == 6));
  }
}

// The other layouts move fields and build the full name of a radioid record from two of them.
TEST_F(DifferentialTest, GeneratedDatabasesInTheOtherLayouts) {
  for (std::uint32_t seed = 7; seed <= 9; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string bytes = GeneratedDatabase(seed, false);
    ExpectSameAsReference(bytes, reference::Order::kMd380Tools);
    ExpectSameAsReference(bytes, reference::Order::kRadioId);
    ExpectSameAsReference(
        "\xEF\xBB\xBFradio_id,callsign,first_name,last_name,city,state,country,"
        "remarks\r\n" +
        bytes);
  }
}

}  // namespace
}  // namespace veltrano
