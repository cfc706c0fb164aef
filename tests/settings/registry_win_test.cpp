// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "conversion/path_folder.h"
#include "errors/errors.h"
#include "platform/windows_names.h"
#include "settings/contact_choice.h"
#include "settings/reg_ini_file.h"
#include "settings/settings_store.h"
#include "settings/userbin_path.h"
#include "tests/support/expect_throw.h"

// What the program writes as the registry itself shows it, and what another program (regedit)
// puts there as the program reads it: the kinds and bytes are checked with the registry's own
// functions, not through the store.
namespace veltrano {
namespace {

using namespace std::string_literals;

struct RawValue {
  DWORD type = REG_NONE;
  std::string data;
  friend bool operator==(const RawValue&, const RawValue&) = default;
};

void PrintTo(const RawValue& v, std::ostream* os) {
  *os << "type " << v.type << " bytes \"";
  for (const char c : v.data) {
    if (c >= 0x20 && c < 0x7F) {
      *os << c;
    } else {
      *os << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
    }
  }
  *os << '"';
}

// The bytes of a text as the registry holds it: UTF-16, little-endian.
std::string Utf16(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
  }
  return bytes;
}

// A throw-away location below HKEY_CURRENT_USER that stands in for the user's root.
class RegistryTest : public testing::Test {
 protected:
  RegistryTest()
      : root_(L"Software\\Veltrano registry test\\" + std::to_wstring(GetCurrentProcessId())),
        store_(OpenUserStoreAt(Utf8FromWide(root_))) {}
  ~RegistryTest() override {
    store_.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Veltrano registry test");
  }

  // Sets the value as the registry's W function takes it: the bytes of a text are its UTF-16.
  void RawSet(const std::string& location, const wchar_t* name, DWORD type,
              const std::string& data) {
    HKEY key = CreateKey(location);
    ASSERT_NE(key, nullptr);
    const LONG result =
        RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
  }

  // Sets the value through the A function, as earlier versions did: the registry takes a text's
  // bytes as the ANSI code page's.
  void RawSetAnsi(const std::string& location, const wchar_t* name, DWORD type,
                  const std::string& data) {
    HKEY key = CreateKey(location);
    ASSERT_NE(key, nullptr);
    const LONG result =
        RegSetValueExA(key, Utf8FromWide(name).c_str(), 0, type,
                       reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
  }

  std::optional<RawValue> RawGet(const std::string& location, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Below(location).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    RawValue value;
    DWORD size = 0;
    std::optional<RawValue> result;
    if (RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
      value.data.resize(size);
      if (RegQueryValueExW(key, name, nullptr, &value.type,
                           reinterpret_cast<BYTE*>(value.data.data()), &size) == ERROR_SUCCESS) {
        value.data.resize(size);
        result = value;
      }
    }
    RegCloseKey(key);
    return result;
  }

  std::wstring root_;
  std::unique_ptr<SettingsStore> store_;

 private:
  std::wstring Below(const std::string& location) const {
    return root_ + L"\\" + WideFromUtf8(location);
  }
  HKEY CreateKey(const std::string& location) const {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Below(location).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
      return nullptr;
    }
    return key;
  }
};

// The Transform command stores the input's folder as text with its NUL, the final "\" or ":"
// kept, in UTF-16: a folder outside every code page too. The next start reads it back as it was.
TEST_F(RegistryTest, StoredFolderIsUtf16TextWithItsFinalSeparator) {
  const std::vector<std::tuple<std::string, std::wstring, std::string>> cases = {
      {"C:\\Data\\UserDb.bin", L"C:\\Data\\\0"s, "C:\\Data\\"},
      {"D:UserDb.bin", L"D:\0"s, "D:"},
      {"UserDb.bin", L"\0"s, ""},
      // Greek, Cyrillic and CJK, which no single code page holds together.
      {"C:\\Radio\\Ελένη\\UserDb.bin", L"C:\\Radio\\\u0395\u03BB\u03AD\u03BD\u03B7\\\0"s,
       "C:\\Radio\\Ελένη\\"},
      {"C:\\Радио\\李\\U.bin", L"C:\\\u0420\u0430\u0434\u0438\u043E\\\u674E\\\0"s,
       "C:\\Радио\\李\\"},
  };
  for (const auto& [input, stored, folder] : cases) {
    SCOPED_TRACE(input);
    WriteDefaultUserbinPath(*store_, FolderOfPath(input));
    EXPECT_EQ(RawGet("Software\\TYT\\DefaultUserbinPath", L"Path"),
              (RawValue{REG_SZ, Utf16(stored)}));
    EXPECT_EQ(ReadDefaultUserbinPath(*store_), folder);
  }
}

// Earlier versions stored the folder through the A functions, which keep the registry's UTF-16
// too, converted from the ANSI code page: such a folder reads as that code page meant it.
TEST_F(RegistryTest, FolderStoredByEarlierVersionsReads) {
  RawSetAnsi("Software\\TYT\\DefaultUserbinPath", L"Path", REG_SZ, "C:\\Data\\\0"s);
  EXPECT_EQ(ReadDefaultUserbinPath(*store_), "C:\\Data\\");
  if (GetACP() != 1252) GTEST_SKIP() << "the rest needs the ANSI code page 1252, not " << GetACP();
  RawSetAnsi("Software\\TYT\\DefaultUserbinPath", L"Path", REG_SZ, "C:\\J\xFCrgen M\xFCller\\\0"s);
  EXPECT_EQ(ReadDefaultUserbinPath(*store_), "C:\\J\xC3\xBCrgen M\xC3\xBCller\\");
}

struct ForeignPathCase {
  const char* label;
  DWORD type;
  std::string data;  // the registry's bytes
  std::string read;  // what the program reads, unless it fails
  bool fails;
  friend void PrintTo(const ForeignPathCase& c, std::ostream* out) { *out << c.label; }
};

class ForeignPathTest : public RegistryTest, public testing::WithParamInterface<ForeignPathCase> {};

TEST_P(ForeignPathTest, ReadsAsTheProgramReadsIt) {
  const ForeignPathCase& c = GetParam();
  RawSet("Software\\TYT\\DefaultUserbinPath", L"Path", c.type, c.data);
  if (c.fails) {
    EXPECT_THROW_MSG(ReadDefaultUserbinPath(*store_), ERegistryException,
                     "Ungültiger Datentyp für 'Path'");
  } else {
    EXPECT_EQ(ReadDefaultUserbinPath(*store_), c.read);
  }
}

// %WINDIR% is set in every Windows process, so an expansion would show.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignPathTest,
    testing::Values(
        ForeignPathCase{"ExpandTextUnexpanded", REG_EXPAND_SZ, Utf16(L"%WINDIR%\\TYT\\\0"s),
                        "%WINDIR%\\TYT\\", false},
        ForeignPathCase{"TextUpToItsFirstNul", REG_SZ, Utf16(L"C:\\A\\\0B\\\0"s), "C:\\A\\", false},
        ForeignPathCase{"GreekText", REG_SZ, Utf16(L"C:\\\u0395\u03BB\u03AD\u03BD\u03B7\\\0"s),
                        "C:\\Ελένη\\", false},
        ForeignPathCase{"TextWithoutItsNul", REG_SZ, Utf16(L"C:\\A\\"), "C:\\A\\", false},
        // Half a character at the end, left by a program that counted bytes wrong.
        ForeignPathCase{"TextOfAnOddNumberOfBytes", REG_SZ, Utf16(L"C:\\A") + "\\", "C:\\A\\",
                        false},
        ForeignPathCase{"NumberOfNoBytes", REG_DWORD, "", "", false},
        ForeignPathCase{"Number", REG_DWORD, "\x01\0\0\0"s, "", true},
        ForeignPathCase{"TextList", REG_MULTI_SZ, Utf16(L"C:\\\0\0"s), "", true}),
    [](const auto& p) { return std::string(p.param.label); });

// The settings file writes numbers as REG_DWORD, and rewrites as text what is text already.
TEST_F(RegistryTest, SettingsFileWritesTheRegistrysKinds) {
  RawSet("Software\\TYT\\FormPosAndSize", L"Top", REG_SZ, Utf16(L"120\0"s));
  RawSet("Software\\TYT\\FormPosAndSize", L"Maximized", REG_DWORD, "\x01\0\0\0"s);
  {
    RegIniFile ini(*store_, "Software\\TYT");
    EXPECT_EQ(ini.ReadStoredInteger("FormPosAndSize", "Top", 0), 120);
    EXPECT_TRUE(ini.ReadStoredFlag("FormPosAndSize", "Maximized", false));
    ini.WriteStoredInteger("FormPosAndSize", "Left", -900);
    ini.WriteStoredInteger("FormPosAndSize", "Top", -5);
    ini.WriteStoredFlag("FormPosAndSize", "Maximized", false);
    ini.WriteStoredFlag("FormPosAndSize", "Saved", true);
  }
  const std::string section = "Software\\TYT\\FormPosAndSize";
  EXPECT_EQ(RawGet(section, L"Left"), (RawValue{REG_DWORD, "\x7C\xFC\xFF\xFF"s}));
  EXPECT_EQ(RawGet(section, L"Top"), (RawValue{REG_SZ, Utf16(L"-5\0"s)}));
  EXPECT_EQ(RawGet(section, L"Maximized"), (RawValue{REG_SZ, Utf16(L"0\0"s)}));
  EXPECT_EQ(RawGet(section, L"Saved"), (RawValue{REG_SZ, Utf16(L"1\0"s)}));
}

// A 64-bit number is more than an integer read takes.
TEST_F(RegistryTest, IntegerOfEightBytesFails) {
  RawSet("Software\\TYT\\FormPosAndSize", L"Left", REG_QWORD, "\x78\0\0\0\0\0\0\0"s);
  RegIniFile ini(*store_, "Software\\TYT");
  EXPECT_THROW_MSG(ini.ReadStoredInteger("FormPosAndSize", "Left", 0), ERegistryException,
                   "Fehler beim Holen der Daten für 'Left'");
}

// The choice of contacts is a REG_MULTI_SZ of the names, REG_SZ and REG_DWORDs. The names are
// the database's bytes: UTF-8 is stored as its UTF-16, and a byte that is no UTF-8 (Windows-1252
// of older databases) as U+DC00 plus the byte, so that the next read gives the very bytes that
// the database holds. A list that another program left without its final NULs gives its names
// all the same.
TEST_F(RegistryTest, ContactChoiceIsStoredInTheRegistrysKindsWithItsBytesKept) {
  const std::string location = "Software\\TYT\\ContactChoice";
  const std::vector<std::string> countries = {"T\xC3\xBCrkiye", "T\xFCrkiye", "United Kingdom",
                                              "\xC3"};
  WriteContactChoice(*store_, {countries, ChoiceMode::kCountries, true, false});
  EXPECT_EQ(
      RawGet(location, L"Countries"),
      (RawValue{REG_MULTI_SZ, Utf16(L"T\u00FCrkiye\0T\xDCFCrkiye\0United Kingdom\0\xDCC3\0\0"s)}));
  EXPECT_EQ(RawGet(location, L"Mode"), (RawValue{REG_SZ, Utf16(L"countries\0"s)}));
  EXPECT_EQ(RawGet(location, L"Ascii"), (RawValue{REG_DWORD, "\x01\0\0\0"s}));
  EXPECT_EQ(RawGet(location, L"Dedupe"), (RawValue{REG_DWORD, "\0\0\0\0"s}));
  EXPECT_EQ(ReadContactChoice(*store_).countries, countries);

  WriteContactChoice(*store_, {{}, ChoiceMode::kFirst, false, true});
  EXPECT_EQ(RawGet(location, L"Countries"), (RawValue{REG_MULTI_SZ, Utf16(L"\0"s)}));
  EXPECT_EQ(RawGet(location, L"Mode"), (RawValue{REG_SZ, Utf16(L"first\0"s)}));

  RawSet(location, L"Countries", REG_MULTI_SZ, Utf16(L"M\u00E9xico\0Cura\u00E7ao"s));
  // "first" is the fill with nothing chosen, whatever Countries holds.
  EXPECT_EQ(ReadContactChoice(*store_).countries, std::vector<std::string>{});
  RawSet(location, L"Mode", REG_SZ, Utf16(L"countries\0"s));
  const StoredContactChoice read = ReadContactChoice(*store_);
  EXPECT_EQ(read.countries, (std::vector<std::string>{"M\xC3\xA9xico",
                                                      "Cura\xC3\xA7"
                                                      "ao"}));
  EXPECT_EQ(read.mode, ChoiceMode::kCountries);
  EXPECT_EQ(read.ascii, false);
  EXPECT_EQ(read.dedupe, true);
}

// A text value's bytes as the registry holds them and as they come back. UTF-8 that encodes a
// surrogate is ill-formed like any other invalid byte: each of its bytes is kept as U+DC00 plus
// the byte. Taken as a character, a lone low surrogate would read back as the escape of one
// byte, and a pair of them as one character of four bytes.
struct TextBytesCase {
  std::string bytes;
  std::wstring stored;  // the value's UTF-16, without the terminator
};

void PrintTo(const TextBytesCase& c, std::ostream* os) { PrintTo(RawValue{REG_SZ, c.bytes}, os); }

class RegistryTextBytes : public RegistryTest, public testing::WithParamInterface<TextBytesCase> {};

TEST_P(RegistryTextBytes, AreStoredAsUtf16AndReadBackByteForByte) {
  const TextBytesCase& c = GetParam();
  const auto key = store_->OpenKey(nullptr, "Software\\TYT\\Texts", true);
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(store_->SetValue(*key, "Text", ValueKind::Text, c.bytes + '\0'));
  EXPECT_EQ(RawGet("Software\\TYT\\Texts", L"Text"), (RawValue{REG_SZ, Utf16(c.stored + L'\0')}));
  EXPECT_EQ(store_->ReadValue(*key, "Text"), (StoredValue{ValueKind::Text, c.bytes + '\0'}));
}

INSTANTIATE_TEST_SUITE_P(
    Surrogates, RegistryTextBytes,
    testing::Values(
        // The last character before the surrogates and the first after them.
        TextBytesCase{"\xED\x9F\xBF", L"\xD7FF"}, TextBytesCase{"\xEE\x80\x80", L"\xE000"},
        // The first and the last surrogate, high and low.
        TextBytesCase{"\xED\xA0\x80", L"\xDCED\xDCA0\xDC80"},
        TextBytesCase{"\xED\xAF\xBF", L"\xDCED\xDCAF\xDCBF"},
        TextBytesCase{"\xED\xB0\x80", L"\xDCED\xDCB0\xDC80"},
        TextBytesCase{"\xED\xBF\xBF", L"\xDCED\xDCBF\xDCBF"},
        // U+DC80, the very unit that is the escape of the byte 0x80.
        TextBytesCase{"a\xED\xB2\x80z", L"a\xDCED\xDCB2\xDC80z"},
        // A pair of surrogates as six bytes (CESU-8) and the character it would stand for.
        TextBytesCase{"\xED\xA0\xBD\xED\xB8\x80", L"\xDCED\xDCA0\xDCBD\xDCED\xDCB8\xDC80"},
        TextBytesCase{"\xF0\x9F\x98\x80", L"\xD83D\xDE00"}));

}  // namespace
}  // namespace veltrano
