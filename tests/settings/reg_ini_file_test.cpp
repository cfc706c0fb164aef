// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reg_ini_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include "errors/errors.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"

namespace veltrano::testing {
namespace {

using namespace std::string_literals;

// RegIniFile is given kBase and then takes section names relative to it, while the store helpers
// need the full path. kSection must therefore stay kBase plus the section name used in the calls,
// or a test would prepare one key and read another.
constexpr const char* kBase = "Software\\TYT";
constexpr const char* kSection = "Software\\TYT\\FormPosAndSize";
// No stored value in the integer cases reads as 286, so getting it back shows that the default was
// used and not something parsed.
constexpr std::int32_t kDefault = 286;

// An empty error means the read must return expected; a non-empty one means it must throw with
// that message, and expected is then ignored.
struct IntegerCase {
  const char* label;
  std::optional<StoredValue> value;  // Left as stored
  std::int32_t expected;
  std::string error;
  // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case in
  // place of the raw struct.
  friend void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.label; }
};

class ReadStoredIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadStoredIntegerTest, ReadsTheStoredValue) {
  const IntegerCase& c = GetParam();
  FreshStore fresh;
  // Without a value nothing is written at all, so the section is absent too and not merely the
  // value.
  if (c.value) Put(fresh.store(), kSection, "Left", c.value->kind, c.value->data);
  RegIniFile ini(fresh.store(), kBase);
  if (c.error.empty()) {
    EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", kDefault), c.expected);
  } else {
    EXPECT_THROW_MSG(ini.ReadStoredInteger("FormPosAndSize", "Left", kDefault), ERegistryException,
                     c.error);
  }
}

// Wraps the text with Sz, the form the store holds. Cases with an embedded NUL or with no bytes at
// all build their StoredValue by hand.
IntegerCase Text(const char* label, std::string text, std::int32_t expected) {
  return {label, StoredValue{ValueKind::Text, Sz(text)}, expected, ""};
}
// Takes the data as raw bytes, so a text-like kind has to pass through Sz first. The 0 is a filler
// that the test does not look at once an error is set.
IntegerCase Fails(const char* label, ValueKind kind, std::string data, std::string error) {
  return {label, StoredValue{kind, std::move(data)}, 0, std::move(error)};
}

// Size decides between the two messages. Data of another kind that fits in four bytes gives
// kInvalid; data longer than four bytes gives kCannotGet whatever its kind, even for a Number.
const char* const kInvalid = "Ungültiger Datentyp für 'Left'";
const char* const kCannotGet = "Fehler beim Holen der Daten für 'Left'";

// Blanks are accepted in front but not behind, and a tab is not a blank. Hex may fill all 32 bits
// and wraps, so $FFFFFFFF is -1, while $100000000 needs a 33rd bit and gives the default. Decimal
// has to fit the signed range. Unparsable text yields the default and never throws. Smallest is
// spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    TextForms, ReadStoredIntegerTest,
    ::testing::Values(
        Text("Decimal", "120", 120), Text("LeadingBlanks", "   120", 120), Text("Plus", "+7", 7),
        Text("Minus", "-900", -900), Text("Zero", "0", 0), Text("DollarHex", "$1F", 31),
        Text("XHex", "x1f", 31), Text("UpperXHex", "X1F", 31), Text("ZeroXHex", "0x1F", 31),
        Text("ZeroUpperXHex", "0XaB", 171), Text("NegativeHex", "-$10", -16),
        Text("HexWrapsToNegative", "$FFFFFFFF", -1), Text("Largest", "2147483647", 2147483647),
        Text("Smallest", "-2147483648", -2147483647 - 1), Text("LeadingZeros", "000120", 120),
        Text("TooLarge", "2147483648", kDefault), Text("TooSmall", "-2147483649", kDefault),
        Text("HexPast32Bits", "$100000000", kDefault), Text("Letters", "abc", kDefault),
        Text("TrailingLetter", "12a", kDefault), Text("TrailingBlank", "120 ", kDefault),
        Text("BlankOnly", " ", kDefault), Text("Empty", "", kDefault),
        Text("SignOnly", "-", kDefault), Text("PrefixOnly", "$", kDefault),
        Text("ZeroXOnly", "0x", kDefault), Text("HexLettersWithoutPrefix", "1F", kDefault),
        Text("BlankAfterSign", "- 5", kDefault), Text("TabBefore", "\t5", kDefault),
        Text("Fraction", "1.5", kDefault),
        IntegerCase{"TextUpToTheFirstNul", StoredValue{ValueKind::Text, "42\0junk\0"s}, 42, ""},
        IntegerCase{"TextOfNoBytes", StoredValue{ValueKind::Text, ""}, kDefault, ""}),
    CaseLabel<IntegerCase>);

// A Number is read as little-endian two's complement: 0xFFFFFC7C is 2^32 - 900, hence -900. One
// shorter than four bytes is zero-extended, so 34 12 gives 0x1234. With its terminator "12" takes
// three bytes and fails on its kind, whereas "1234" takes five and fails on its size.
INSTANTIATE_TEST_SUITE_P(
    OtherKinds, ReadStoredIntegerTest,
    ::testing::Values(
        IntegerCase{"Missing", std::nullopt, kDefault, ""},
        IntegerCase{"Number", StoredValue{ValueKind::Number, Dword(120)}, 120, ""},
        IntegerCase{"NegativeNumber", StoredValue{ValueKind::Number, Dword(0xFFFFFC7C)}, -900, ""},
        IntegerCase{"NumberOfTwoBytes", StoredValue{ValueKind::Number, "\x34\x12"}, 0x1234, ""},
        Fails("ExpandText", ValueKind::ExpandText, Sz("12"), kInvalid),
        Fails("LongExpandText", ValueKind::ExpandText, Sz("1234"), kCannotGet),
        Fails("BinaryOfFourBytes", ValueKind::Binary, Dword(1), kInvalid),
        Fails("BinaryOfFiveBytes", ValueKind::Binary, "12345", kCannotGet),
        Fails("Number64", ValueKind::Number64, std::string(8, '\0'), kCannotGet),
        Fails("NumberOfEightBytes", ValueKind::Number, std::string(8, '\1'), kCannotGet),
        Fails("TextList", ValueKind::TextList, "1\0\0"s, kInvalid)),
    CaseLabel<IntegerCase>);

// A negative default comes back unchanged, and the read leaves no section behind.
TEST(ReadStoredInteger, GivesTheDefaultForAMissingSection) {
  FreshStore fresh;
  RegIniFile ini(fresh.store(), kBase);
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", -3), -3);
  EXPECT_FALSE(Exists(fresh.store(), kSection));
}

// There is no error field, since none of the flag cases expects an exception.
struct FlagCase {
  const char* label;
  std::optional<StoredValue> value;
  bool def;
  bool expected;
  friend void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.label; }
};

class ReadStoredFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ReadStoredFlagTest, IsTrueForANonZeroInteger) {
  const FlagCase& c = GetParam();
  FreshStore fresh;
  if (c.value) Put(fresh.store(), kSection, "Maximized", c.value->kind, c.value->data);
  RegIniFile ini(fresh.store(), kBase);
  EXPECT_EQ(ini.ReadStoredFlag("FormPosAndSize", "Maximized", c.def), c.expected);
}

// Where the stored value decides, the default is set to the opposite of the expected result, so a
// read that ignored the store would fail. Text that is no integer, such as "yes", is run with both
// defaults because it must return whichever one it was given.
INSTANTIATE_TEST_SUITE_P(
    Stored, ReadStoredFlagTest,
    ::testing::Values(
        FlagCase{"MissingFalse", std::nullopt, false, false},
        FlagCase{"MissingTrue", std::nullopt, true, true},
        FlagCase{"TextOne", StoredValue{ValueKind::Text, Sz("1")}, false, true},
        FlagCase{"TextZero", StoredValue{ValueKind::Text, Sz("0")}, true, false},
        FlagCase{"TextMinusOne", StoredValue{ValueKind::Text, Sz("-1")}, false, true},
        FlagCase{"LettersTrue", StoredValue{ValueKind::Text, Sz("yes")}, true, true},
        FlagCase{"LettersFalse", StoredValue{ValueKind::Text, Sz("yes")}, false, false},
        FlagCase{"NumberOne", StoredValue{ValueKind::Number, Dword(1)}, false, true},
        FlagCase{"NumberZero", StoredValue{ValueKind::Number, Dword(0)}, true, false}),
    CaseLabel<FlagCase>);

// after is compared as kind and bytes together, so the right number stored under the wrong kind
// still fails.
struct WriteCase {
  const char* label;
  std::optional<StoredValue> before;
  StoredValue after;
  friend void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.label; }
};

class WriteStoredIntegerTest : public ::testing::TestWithParam<WriteCase> {};

// Text stays text; any other value, or none, becomes a number.
TEST_P(WriteStoredIntegerTest, KeepsTextAsTextAndWritesNumbersOtherwise) {
  const WriteCase& c = GetParam();
  FreshStore fresh;
  if (c.before) Put(fresh.store(), kSection, "Left", c.before->kind, c.before->data);
  RegIniFile ini(fresh.store(), kBase);
  ini.WriteStoredInteger("FormPosAndSize", "Left", -120);
  EXPECT_EQ(Get(fresh.store(), kSection, "Left"), c.after);
}

// The kind of the old value decides, not its content: "abc" is no number, yet the new value is
// written as the text "-120". ExpandText does not count as text here. -120 as a Number is 2^32 -
// 120, or 0xFFFFFF88. The nine-byte Binary is longer than an integer read accepts, but a write
// replaces it without an error.
INSTANTIATE_TEST_SUITE_P(
    Before, WriteStoredIntegerTest,
    ::testing::Values(
        WriteCase{"Missing", std::nullopt, {ValueKind::Number, Dword(0xFFFFFF88)}},
        WriteCase{"Text", StoredValue{ValueKind::Text, Sz("abc")}, {ValueKind::Text, Sz("-120")}},
        WriteCase{"Number",
                  StoredValue{ValueKind::Number, Dword(5)},
                  {ValueKind::Number, Dword(0xFFFFFF88)}},
        WriteCase{"ExpandText",
                  StoredValue{ValueKind::ExpandText, Sz("5")},
                  {ValueKind::Number, Dword(0xFFFFFF88)}},
        WriteCase{"Binary",
                  StoredValue{ValueKind::Binary, std::string(9, 'x')},
                  {ValueKind::Number, Dword(0xFFFFFF88)}}),
    CaseLabel<WriteCase>);

// Unlike the integer writer, the flag writer ignores the kind already there: the Number 1 is
// replaced by the text "0".
TEST(WriteStoredFlag, AlwaysWritesTheTextOneOrZero) {
  FreshStore fresh;
  Put(fresh.store(), kSection, "Maximized", ValueKind::Number, Dword(1));
  RegIniFile ini(fresh.store(), kBase);
  ini.WriteStoredFlag("FormPosAndSize", "Maximized", false);
  EXPECT_EQ(Get(fresh.store(), kSection, "Maximized"), (StoredValue{ValueKind::Text, Sz("0")}));
  ini.WriteStoredFlag("FormPosAndSize", "Saved", true);
  EXPECT_EQ(Get(fresh.store(), kSection, "Saved"), (StoredValue{ValueKind::Text, Sz("1")}));
}

TEST(RegIniFile, CreatesItsBaseOnTheFirstAccessAndNothingBelowIt) {
  FreshStore fresh;
  RegIniFile ini(fresh.store(), kBase);
  // Constructing the object leaves the store untouched; the base appears with the first read or
  // write.
  EXPECT_FALSE(Exists(fresh.store(), kBase));
  EXPECT_FALSE(ini.ReadStoredFlag("FormPosAndSize", "Saved", false));
  EXPECT_TRUE(Exists(fresh.store(), kBase));
  EXPECT_FALSE(Exists(fresh.store(), kSection));
  auto base = fresh.store().OpenKey(nullptr, kBase, false);
  // Has to be an ASSERT: a null base passed on below would mean a search from the root, where the
  // section is missing anyway, and the last check would pass for the wrong reason.
  ASSERT_TRUE(base);
  EXPECT_FALSE(fresh.store().OpenKey(base.get(), "FormPosAndSize", false));
}

TEST(RegIniFile, WithoutItsBaseReadsGiveDefaultsAndWritesCannotCreateTheSection) {
  FreshStore fresh;
  // Storing a value first makes the base and section exist, so the defaults below come from the
  // failed open and not from missing data.
  Put(fresh.store(), kSection, "Left", ValueKind::Number, Dword(5));
  FaultyStore faulty(fresh.store());
  faulty.failCreatingOpens = true;
  RegIniFile ini(faulty, kBase);
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", kDefault), kDefault);
  // The base stays unopened for the object's life, also once the store would let it open.
  faulty.failCreatingOpens = false;
  EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Left", kDefault), kDefault);
  // The section is already in the store, but without an open base the write still reports that it
  // could not be created.
  EXPECT_THROW_MSG(ini.WriteStoredInteger("FormPosAndSize", "Left", 1), ERegistryException,
                   "Erzeugung von Schlüssel FormPosAndSize misslungen");
  EXPECT_EQ(Get(fresh.store(), kSection, "Left"), (StoredValue{ValueKind::Number, Dword(5)}));
}

TEST(RegIniFile, WriteFailuresNameTheSectionOrTheValue) {
  FreshStore fresh;
  FaultyStore faulty(fresh.store());
  RegIniFile ini(faulty, kBase);
  // Opens the base while opens still succeed. Otherwise the base would stay unopened for good, and
  // the write of Left further down would throw too.
  ini.ReadStoredFlag("FormPosAndSize", "Saved", false);

  faulty.failCreatingOpens = true;
  EXPECT_THROW_MSG(ini.WriteStoredInteger("FormPosAndSize", "Left", 1), ERegistryException,
                   "Erzeugung von Schlüssel FormPosAndSize misslungen");
  EXPECT_THROW_MSG(ini.WriteStoredFlag("FormPosAndSize", "Saved", true), ERegistryException,
                   "Erzeugung von Schlüssel FormPosAndSize misslungen");
  EXPECT_FALSE(Exists(fresh.store(), kSection));

  faulty.failCreatingOpens = false;
  faulty.failSetOf = "Top";
  // The section is opened anew for each write, so the object recovers once creating opens work
  // again. The injected failure goes by value name, which lets Left through and stops Top in the
  // same section.
  ini.WriteStoredInteger("FormPosAndSize", "Left", 1);
  EXPECT_THROW_MSG(ini.WriteStoredInteger("FormPosAndSize", "Top", 2), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Top'");
  EXPECT_THROW_MSG(ini.WriteStoredFlag("FormPosAndSize", "Top", true), ERegistryException,
                   "Fehler beim Setzen der Daten für 'Top'");
  EXPECT_EQ(Get(fresh.store(), kSection, "Left"), (StoredValue{ValueKind::Number, Dword(1)}));
  EXPECT_FALSE(Get(fresh.store(), kSection, "Top"));
}

// A write first creates the section and then opens it in a separate step. If just the second step
// fails, the write returns normally and the value is dropped.
TEST(RegIniFile, ASectionThatIsCreatedButDoesNotOpenTakesNothingSilently) {
  FreshStore fresh;
  FaultyStore faulty(fresh.store());
  RegIniFile ini(faulty, kBase);
  ini.ReadStoredFlag("FormPosAndSize", "Saved", false);
  faulty.failPlainOpens = true;
  // An exception from either write would fail the test by itself, so no explicit check is needed.
  ini.WriteStoredInteger("FormPosAndSize", "Left", 1);
  ini.WriteStoredFlag("FormPosAndSize", "Saved", true);
  // Shows that the creating step did run, so the missing values below are due to the open that
  // followed it.
  EXPECT_TRUE(Exists(fresh.store(), kSection));
  EXPECT_FALSE(Get(fresh.store(), kSection, "Left"));
  EXPECT_FALSE(Get(fresh.store(), kSection, "Saved"));
}

}  // namespace
}  // namespace veltrano::testing
