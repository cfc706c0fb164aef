// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII names: what the transliteration makes of the scripts and the mixed encodings of real
// databases, and what the radio's 16-byte display name becomes with them.

#include "conversion/ascii_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <random>
#include <string>
#include <vector>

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
  friend void PrintTo(const AsciiCase& c, std::ostream* out) { *out << c.name; }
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
        AsciiCase{"Windows1252From0x80To0x9F", "L HA\x9F \x8Akoda \x80", "L HAY Skoda ?"},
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
  // The table of 0x80 to 0x9F at its first byte, amid it and at its last.
  EXPECT_EQ(DecodeNameBytes("\x80\x8A\x9F", false), u"\u20AC\u0160\u0178");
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
  friend void PrintTo(const AsciiLineCase& c, std::ostream* out) { *out << c.name; }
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
        AsciiLineCase{"CityLeftBlankByTheTransliteration",
                      "2620001,DL1ABC,Hans,\"\x01\xC2\xAD\",,,x", "2620001,DL1ABC Hans,\x01?|x"},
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

// Records what it is given, and makes "ue" of every "u" with umlaut: a transliteration that
// reads no context, which gives the same for a text whole and in any pieces.
class RecordingTransliterator : public Transliterator {
 public:
  std::u16string Transliterate(std::u16string_view text) override {
    given.emplace_back(text);
    std::u16string out;
    for (const char16_t c : text)
      out += c == u'\u00FC' ? std::u16string(u"ue") : std::u16string(1, c);
    return out;
  }
  std::vector<std::u16string> given;
};

std::u16string Repeated(std::u16string_view unit, std::size_t units) {
  std::u16string text;
  while (text.size() < units) text += unit;
  return text;
}

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Where the pieces of a text may end.
enum class Cut {
  kBetweenAsciiLetters,  // with 4 ASCII characters on each side
  kBeforeAscii,          // before an ASCII character: the text has no letters of ASCII
  kBeforeACharacter,     // before a character, not inside one: the text has no ASCII
};

struct PiecesCase {
  const char* name;
  std::u16string text;
  Cut cut;
  friend void PrintTo(const PiecesCase& c, std::ostream* out) { *out << c.name; }
};

class TransliterationPieces : public testing::TestWithParam<PiecesCase> {};

// ICU takes time that grows with the square of a text's length: it is given pieces of at most
// 128 units, cut where they give what the whole text gives.
TEST_P(TransliterationPieces, AreBoundedAndMakeTheWholeText) {
  const std::u16string& text = GetParam().text;
  RecordingTransliterator pieces;
  const std::u16string out = TransliterateInPieces(pieces, text);
  RecordingTransliterator whole;
  EXPECT_TRUE(out == whole.Transliterate(text));
  EXPECT_EQ(pieces.given.size() == 1, text.size() <= 128) << pieces.given.size() << " pieces";

  std::u16string joined;
  for (const std::u16string& piece : pieces.given) {
    EXPECT_LE(piece.size(), 128u);
    EXPECT_FALSE(piece.empty());
    joined += piece;
    if (joined.size() == text.size()) break;
    const std::size_t at = joined.size();
    SCOPED_TRACE("a cut at " + std::to_string(at));
    switch (GetParam().cut) {
      case Cut::kBetweenAsciiLetters:
        ASSERT_GE(at, 4u);
        EXPECT_TRUE(IsAsciiLetter(text[at - 1]) && IsAsciiLetter(text[at]));
        for (std::size_t i = at - 4; i < at + 4; ++i) EXPECT_LT(text.at(i), 0x80) << i;
        break;
      case Cut::kBeforeAscii:
        EXPECT_LT(text[at], 0x80);
        break;
      case Cut::kBeforeACharacter:
        EXPECT_FALSE(text[at] >= 0xDC00 && text[at] < 0xE000) << "inside a pair";
        EXPECT_NE(text[at], u'\u0301') << "before a combining mark";
        break;
    }
  }
  EXPECT_TRUE(joined == text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TransliterationPieces,
    testing::Values(
        PiecesCase{"Short", u"J\u00FCrgen M\u00FCller", Cut::kBetweenAsciiLetters},
        PiecesCase{"OneUnitTooLongForOnePiece", Repeated(u"a", 129), Cut::kBetweenAsciiLetters},
        PiecesCase{"LatinWords",
                   Repeated(u"J\u00FCrgen M\u00FCller-L\u00FCdenscheidt \u6771\u4EAC ", 6000),
                   Cut::kBetweenAsciiLetters},
        PiecesCase{
            "GreekWords",
            Repeated(u"\u0391\u03B8\u03AE\u03BD\u03B1 \u0398\u03B5\u03C3\u03C3\u03B1\u03BB\u03BF"
                     u"\u03BD\u03AF\u03BA\u03B7 ",
                     3000),
            Cut::kBeforeAscii},
        PiecesCase{"NoAscii", Repeated(u"\u00E9\u0301\U0001F600\u6771\u00FC", 3000),
                   Cut::kBeforeACharacter}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(AsciiNamesOfALongField, GoToTheTransliteratorInPieces) {
  auto recording = std::make_shared<RecordingTransliterator>();
  AsciiNames names(recording);
  std::string field;
  while (field.size() < 100000) field += "J\xC3\xBCrgen M\xC3\xBCller ";
  std::string expected;
  while (expected.size() < field.size()) expected += "Juergen Mueller ";
  expected.resize(field.size() / 16 * 16);
  EXPECT_EQ(names.Ascii(ProtectSpaces(field)), ProtectSpaces(expected));
  ASSERT_GT(recording->given.size(), 1u);
  for (const std::u16string& piece : recording->given) EXPECT_LE(piece.size(), 128u);
}

// The same with ICU: long fields of many scripts, beside and between ASCII words, every few
// words a long one of ASCII letters for the pieces to end in.
TEST(TransliterationPiecesOfIcu, GiveWhatTheWholeFieldGives) {
  std::unique_ptr<Transliterator> icu;
  try {
    icu = OpenAsciiTransliterator();
  } catch (const EAsciiUnavailable&) {
    GTEST_SKIP() << "no transliterator on this system";
  }
  // Hangul after ASCII letters takes a hyphen where they would read as a syllable of it ("siss",
  // "nh"), a Greek capital spells otherwise before a small letter, kana double what follows.
  const std::vector<std::u16string> words = {
      u"J\u00FCrgen",
      u"Stra\u00DFe",
      u"\u00C6r\u00F8sk\u00F8bing",
      u"siss",
      u"nh",
      u"a",
      u"\u0398\u03B5\u03C3\u03C3\u03B1\u03BB\u03BF\u03BD\u03AF\u03BA\u03B7",
      u"\u0398",
      u"\u041C\u043E\u0441\u043A\u0432\u0430",
      u"\u6771\u4EAC",
      u"\uC11C\uC6B8",
      u"\uC6B0",
      u"\u30CA\u30AB\u30E0\u30E9",
      u"\u30C3",
      u"\u30FC",
      u"\u0141\u00F3d\u017A",
      u"e\u0301",
      u"\U0001F600",
      u"\u0627\u0644\u0628",
      u"\u05E9\u05DC\u05D5\u05DD",
      u"\u0915\u094D\u0937",
      u"\u0E01\u0E32",
      u"\u1100\u1161\u11A8",
      u"\uFF0C",
      u"\u201E"};
  const std::vector<std::u16string> joins = {u"", u"", u" ", u"-", u", ", u"1"};
  std::mt19937 random(7);
  const auto pick = [&random](const std::vector<std::u16string>& from) -> const std::u16string& {
    return from[random() % from.size()];
  };
  for (int field = 0; field < 16; ++field) {
    std::u16string text;
    for (int word = 0; text.size() < 3000; ++word) {
      text += word % 8 == 7 ? std::u16string(u"Witherspoon") : pick(words);
      text += pick(joins);
    }
    EXPECT_TRUE(TransliterateInPieces(*icu, text) == icu->Transliterate(text)) << "field " << field;
  }
}

}  // namespace
}  // namespace veltrano
