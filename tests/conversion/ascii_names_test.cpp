// ASCII names: what the transliteration makes of the scripts and the mixed encodings of real
// databases, and what the radio's 16-byte display name becomes with them.

#include "conversion/ascii_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "conversion/record_split.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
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
                  "? ?5 ?"},
        // Fullwidth comma and vertical line, low single and double quotes, a double quote: ICU
        // makes separators of them, which would add columns to the contacts file.
        AsciiCase{"NoSeparatorFromTheTransliteration",
                  "Hi\xEF\xBD\x9CX Berlin\xEF\xBC\x8CMitte \xE2\x80\x9A"
                  "A\xE2\x80\x9E \xE2\x80\x9CZ",
                  "Hi?X Berlin?Mitte ?A?? ?Z"},
        AsciiCase{"SeparatorsOfTheFieldStay", "M\xC3\xBCnster, \"Alt\"|Stadt",
                  "Munster, \"Alt\"|Stadt"}),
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
}

// Turns a few characters into what ICU makes of them, and leaves the others as they are (they
// have no ASCII form then): the engine's part of the ASCII names on any system, Wine's too.
class FakeTransliterator : public Transliterator {
 public:
  std::u16string Transliterate(std::u16string_view text) override {
    std::u16string out;
    for (const char16_t c : text) {
      switch (c) {
        case u'\u00FC':
          out += u"u";
          break;
        case u'\uFF0C':
          out += u",";
          break;
        case u'\uFF5C':
          out += u"|";
          break;
        case u'\u201E':
          out += u",,";
          break;
        case u'\u201C':
          out += u"\"";
          break;
        case u'\u2028':
          out += u"\r\n";
          break;
        case u'\u00AD':
          break;  // a soft hyphen: nothing
        default:
          out += c;
      }
    }
    return out;
  }
};

struct AsciiLineCase {
  const char* name;
  std::string line;     // as the file holds it
  std::string contact;  // the contact line of --ascii, without CR LF
};

class AsciiLineTest : public testing::TestWithParam<AsciiLineCase> {};

// The contact line holds the columns of the record, whatever the transliteration makes of its
// characters, and nothing but ASCII.
TEST_P(AsciiLineTest, KeepsTheColumnsAndIsAscii) {
  ConversionLists lists;
  FillRegionTable(lists);
  RecordingLog log;
  RecordingProgress progress;
  StringSink contacts;
  RunOptions options;
  options.ascii = true;
  ConvertBytes(GetParam().line + "\n", "UserDb.bin", lists, log, progress, contacts, {}, options,
               std::make_shared<FakeTransliterator>());
  EXPECT_EQ(contacts.text, GetParam().contact + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Records, AsciiLineTest,
    testing::Values(
        AsciiLineCase{"SeparatorsMadeByTheTransliteration",
                      "2620001,DL1ABC,Hi\xEF\xBD\x9CX,Berlin\xEF\xBC\x8CMitte,Hessen,,GER",
                      "2620001,DL1ABC Hi?X,Berlin?Mitte|HE|GER"},
        AsciiLineCase{"QuotesAndLineEndsMadeByTheTransliteration",
                      "2620001,DL1ABC,\xE2\x80\x9EHi\xE2\x80\x9C,A\xE2\x80\xA8"
                      "B,,,x",
                      "2620001,DL1ABC ??Hi?,A??B|x"},
        // A quoted field's comma stands in the input: it stays, as without --ascii.
        AsciiLineCase{"SeparatorOfTheInput", "2620001,DL1ABC,Hans,\"M\xC3\xBCnster, Alt|\"\"\",,,x",
                      "2620001,DL1ABC Hans,Munster, Alt|\"|x"},
        // U+E02C, the engine's stand-in for a comma, in the input is no comma.
        AsciiLineCase{"StandInOfTheInput", "2620001,DL1ABC,Hans,\xEE\x80\xAC\xC3\xBC,,,x",
                      "2620001,DL1ABC Hans,?u|x"},
        // A city that the transliteration empties keeps its column.
        AsciiLineCase{"CityEmptiedByTheTransliteration", "2620001,DL1ABC,Hans,\xC2\xAD,,,x",
                      "2620001,DL1ABC Hans,?|x"},
        // The ID keeps its 7 bytes; the callsign's protected spaces are spaces, those at its end
        // go, and the display name of 16 bytes is measured on the callsign as written.
        AsciiLineCase{"IdAndCallsignByteForByte",
                      "26200\xC3\xBC,\"DL 1\xC3\xBC  \",Hans,,,Maximilian,x",
                      "26200??,DL 1?? Maximilia|x"},
        AsciiLineCase{"CallsignWithoutBlanksAtItsEnd", "2620001,\"DL1ABC \",Hans,,,Maximilian,x",
                      "2620001,DL1ABC Maximilia|x"},
        AsciiLineCase{"IdWithAProtectedSpace", "\"262 001\",DL1ABC,Hans,,,,x",
                      "262 001,DL1ABC Hans|x"}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace veltrano
