// ASCII names: what the transliteration makes of the scripts and the mixed encodings of real
// databases, and what the radio's 16-byte display name becomes with them.

#include "conversion/ascii_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "conversion/record_split.h"
#include "transform_fixture.h"

namespace veltrano {
namespace {

// The system's transliterator, or nothing where the build or the system has none (a Windows
// without icu.dll, as Wine is).
std::unique_ptr<AsciiNames> SystemAsciiNames() {
  try {
    return std::make_unique<AsciiNames>();
  } catch (const EAsciiUnavailable&) {
    return nullptr;
  }
}

struct AsciiCase {
  const char* name;
  std::string bytes;  // as the file holds them, spaces plain
  std::string ascii;
};

class AsciiNamesTest : public testing::TestWithParam<AsciiCase> {
 protected:
  void SetUp() override {
    names_ = SystemAsciiNames();
    if (!names_) GTEST_SKIP() << "no transliterator on this system";
  }
  std::unique_ptr<AsciiNames> names_;
};

TEST_P(AsciiNamesTest, BecomesAscii) {
  // The run hands over fields with their spaces protected and takes them back so.
  const std::string field = ProtectSpaces(GetParam().bytes);
  EXPECT_EQ(names_->Ascii(field), ProtectSpaces(GetParam().ascii));
  EXPECT_EQ(names_->Ascii(field), ProtectSpaces(GetParam().ascii)) << "from the cache";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AsciiNamesTest,
    testing::Values(
        AsciiCase{"Ascii", "Hans Muster", "Hans Muster"},
        AsciiCase{"Accents",
                  "S\xC3\xA9"
                  "bastien Fran\xC3\xA7ois \xC3\x8E"
                  "le-de-France",
                  "Sebastien Francois Ile-de-France"},
        AsciiCase{"SharpSAndUmlauts", "J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F \xC3\x84rzte",
                  "Jurgen Gross Arzte"},
        AsciiCase{"Ligatures",
                  "\xC3\x86r\xC3\xB8sk\xC3\xB8"
                  "bing",
                  "AEroskobing"},
        // A 0xA0 inside a UTF-8 character is no protected space (a-grave is C3 A0).
        AsciiCase{"A0InsideACharacter",
                  "Gr\xC3\xA0"
                  "ce Ville",
                  "Grace Ville"},
        AsciiCase{"Cyrillic", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Moskva"},
        AsciiCase{"Greek",
                  "\xCE\x98\xCE\xB5\xCF\x83\xCF\x83\xCE\xB1\xCE\xBB\xCE\xBF\xCE\xBD\xCE"
                  "\xAF\xCE\xBA\xCE\xB7",
                  "Thessalonike"},
        AsciiCase{"Cjk", "\xE6\x9D\xB1\xE4\xBA\xAC", "dong jing"},
        AsciiCase{"Windows1252Byte", "M\xFCller Caf\xE9", "Muller Cafe"},
        AsciiCase{"Utf8AndWindows1252InOneField", "J\xC3\xBCrgen M\xFCller", "Jurgen Muller"},
        AsciiCase{"DoublyEncodedUtf8", "Li\xC3\x83\xC2\xA8ge M\xC3\x83\xC2\xBCller",
                  "Liege Muller"},
        AsciiCase{"NoAsciiForm",
                  "\xF0\x9F\x98\x80 \xE2\x82\xAC"
                  "5 \x81",
                  "? ?5 ?"}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(DecodeNameBytes, ReadsUtf8StrictlyAndEveryOtherByteAsWindows1252) {
  // Overlong forms, surrogates and cut sequences are no UTF-8: each of their bytes is a
  // Windows-1252 character.
  EXPECT_EQ(DecodeNameBytes("\xC0\xAF", false), u"\u00C0\u00AF");
  EXPECT_EQ(DecodeNameBytes("\xED\xA0\x80", false), u"\u00ED\u00A0\u20AC");
  EXPECT_EQ(DecodeNameBytes("\xE2\x82", false), u"\u00E2\u201A");
  EXPECT_EQ(DecodeNameBytes("\xF0\x9F\x98\x80", false), u"\U0001F600");
  EXPECT_EQ(DecodeNameBytes("a\xA0"
                            "b",
                            true),
            u"a b");
  EXPECT_EQ(DecodeNameBytes("a\xA0"
                            "b",
                            false),
            u"a\u00A0b");
  // Encoded twice and three times; a text whose second reading is no UTF-8 stays as read once.
  EXPECT_EQ(DecodeNameBytes("\xC3\x83\xC2\xA9", false), u"\u00E9");
  EXPECT_EQ(DecodeNameBytes("\xC3\x83\xC6\x92\xC3\x82\xC2\xA9", false), u"\u00E9");
  EXPECT_EQ(DecodeNameBytes("\xC3\xA9t\xC3\xA9", false), u"\u00E9t\u00E9");
}

class AsciiRunTest : public TransformTest {};

TEST_F(AsciiRunTest, DisplayNameHoldsWholeCharactersAndNamesFindTheirCodes) {
  if (!SystemAsciiNames()) GTEST_SKIP() << "no transliterator on this system";
  // 9 bytes are left for the name after the callsign: the UTF-8 name is cut inside its u.
  const std::string bytes =
      "2620001,DL1ABC,Hans,M\xC3\xBCnchen,Th\xC3\xBCringen,Bj\xC3\xB6rn M\xC3\xBCll,"
      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1\n";
  Run(WriteInput(bytes));
  EXPECT_EQ(lists_.slContacts.Text(),
            "2620001,DL1ABC Bj\xC3\xB6rn M\xC3,M\xC3\xBCnchen|Th\xC3\xBCringen|"
            "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1\r\n");

  RunOptions options;
  options.ascii = true;
  RunTransform(WriteInput(bytes), lists_, log_, progress_, options);
  EXPECT_EQ(lists_.slContacts.Text(), "2620001,DL1ABC Bjorn Mul,Munchen|THG|Ellada\r\n");
  // The callsign and the ID are written as they stand.
  RunTransform(WriteInput("26200\xC3\xBC,DL\xC3\xBC,,,,,\n"), lists_, log_, progress_, options);
  EXPECT_EQ(lists_.slContacts.Text(), "26200\xC3\xBC,DL\xC3\xBC |\r\n");
}

}  // namespace
}  // namespace veltrano
