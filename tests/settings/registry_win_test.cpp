#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "conversion/path_folder.h"
#include "errors/errors.h"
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

// A throw-away location below HKEY_CURRENT_USER that stands in for the user's root.
class RegistryTest : public testing::Test {
 protected:
  RegistryTest()
      : root_("Software\\Veltrano registry test\\" + std::to_string(GetCurrentProcessId())),
        store_(OpenUserStoreAt(root_)) {}
  ~RegistryTest() override {
    store_.reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Veltrano registry test");
  }

  void RawSet(const std::string& location, const char* name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (root_ + "\\" + location).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const LONG result =
        RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
  }

  std::optional<RawValue> RawGet(const std::string& location, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (root_ + "\\" + location).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    RawValue value;
    DWORD size = 0;
    std::optional<RawValue> result;
    if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
      value.data.resize(size);
      if (RegQueryValueExA(key, name, nullptr, &value.type,
                           reinterpret_cast<BYTE*>(value.data.data()), &size) == ERROR_SUCCESS) {
        value.data.resize(size);
        result = value;
      }
    }
    RegCloseKey(key);
    return result;
  }

  std::string root_;
  std::unique_ptr<SettingsStore> store_;
};

// The Transform command stores the input's folder as plain text with its NUL, the final "\" or
// ":" kept, and the next start reads it back as it was.
TEST_F(RegistryTest, StoredFolderIsPlainTextWithItsFinalSeparator) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\Data\\UserDb.bin", "C:\\Data\\"},
      {"D:UserDb.bin", "D:"},
      {"UserDb.bin", ""},
  };
  for (const auto& [input, folder] : cases) {
    SCOPED_TRACE(input);
    WriteDefaultUserbinPath(*store_, FolderOfPath(input));
    EXPECT_EQ(RawGet("Software\\TYT\\DefaultUserbinPath", "Path"),
              (RawValue{REG_SZ, folder + '\0'}));
    EXPECT_EQ(ReadDefaultUserbinPath(*store_), folder);
  }
}

struct ForeignPathCase {
  const char* label;
  DWORD type;
  std::string data;
  std::string read;  // what the program reads, unless it fails
  bool fails;
};

class ForeignPathTest : public RegistryTest, public testing::WithParamInterface<ForeignPathCase> {};

TEST_P(ForeignPathTest, ReadsAsTheProgramReadsIt) {
  const ForeignPathCase& c = GetParam();
  RawSet("Software\\TYT\\DefaultUserbinPath", "Path", c.type, c.data);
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
    testing::Values(ForeignPathCase{"ExpandTextUnexpanded", REG_EXPAND_SZ, "%WINDIR%\\TYT\\\0"s,
                                    "%WINDIR%\\TYT\\", false},
                    ForeignPathCase{"TextUpToItsFirstNul", REG_SZ, "C:\\A\\\0B\\\0"s, "C:\\A\\",
                                    false},
                    ForeignPathCase{"NumberOfNoBytes", REG_DWORD, "", "", false},
                    ForeignPathCase{"Number", REG_DWORD, "\x01\0\0\0"s, "", true},
                    ForeignPathCase{"TextList", REG_MULTI_SZ, "C:\\\0\0"s, "", true}),
    [](const auto& p) { return std::string(p.param.label); });

// The settings file writes numbers as REG_DWORD, and rewrites as text what is text already.
TEST_F(RegistryTest, SettingsFileWritesTheRegistrysKinds) {
  RawSet("Software\\TYT\\FormPosAndSize", "Top", REG_SZ, "120\0"s);
  RawSet("Software\\TYT\\FormPosAndSize", "Maximized", REG_DWORD, "\x01\0\0\0"s);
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
  EXPECT_EQ(RawGet(section, "Left"), (RawValue{REG_DWORD, "\x7C\xFC\xFF\xFF"s}));
  EXPECT_EQ(RawGet(section, "Top"), (RawValue{REG_SZ, "-5\0"s}));
  EXPECT_EQ(RawGet(section, "Maximized"), (RawValue{REG_SZ, "0\0"s}));
  EXPECT_EQ(RawGet(section, "Saved"), (RawValue{REG_SZ, "1\0"s}));
}

// A 64-bit number is more than an integer read takes.
TEST_F(RegistryTest, IntegerOfEightBytesFails) {
  RawSet("Software\\TYT\\FormPosAndSize", "Left", REG_QWORD, "\x78\0\0\0\0\0\0\0"s);
  RegIniFile ini(*store_, "Software\\TYT");
  EXPECT_THROW_MSG(ini.ReadStoredInteger("FormPosAndSize", "Left", 0), ERegistryException,
                   "Fehler beim Holen der Daten für 'Left'");
}

// The choice of contacts is a REG_MULTI_SZ of the names' bytes, REG_SZ and REG_DWORDs, exactly as
// given; a list that another program left without its final NULs gives its names all the same.
TEST_F(RegistryTest, ContactChoiceIsStoredInTheRegistrysKindsWithItsBytesUnchanged) {
  const std::string location = "Software\\TYT\\ContactChoice";
  WriteContactChoice(
      *store_,
      {{"T\xC3\xBCrkiye", "T\xFCrkiye", "United Kingdom"}, ChoiceMode::kCountries, true, false});
  EXPECT_EQ(RawGet(location, "Countries"),
            (RawValue{REG_MULTI_SZ, "T\xC3\xBCrkiye\0T\xFCrkiye\0United Kingdom\0\0"s}));
  EXPECT_EQ(RawGet(location, "Mode"), (RawValue{REG_SZ, "countries\0"s}));
  EXPECT_EQ(RawGet(location, "Ascii"), (RawValue{REG_DWORD, "\x01\0\0\0"s}));
  EXPECT_EQ(RawGet(location, "Dedupe"), (RawValue{REG_DWORD, "\0\0\0\0"s}));

  WriteContactChoice(*store_, {{}, ChoiceMode::kFirst, false, true});
  EXPECT_EQ(RawGet(location, "Countries"), (RawValue{REG_MULTI_SZ, "\0"s}));
  EXPECT_EQ(RawGet(location, "Mode"), (RawValue{REG_SZ, "first\0"s}));

  RawSet(location, "Countries", REG_MULTI_SZ,
         "M\xE9xico\0Cura\xC3\xA7"
         "ao"s);
  const StoredContactChoice read = ReadContactChoice(*store_);
  EXPECT_EQ(read.countries, (std::vector<std::string>{"M\xE9xico",
                                                      "Cura\xC3\xA7"
                                                      "ao"}));
  EXPECT_EQ(read.mode, ChoiceMode::kFirst);
  EXPECT_EQ(read.ascii, false);
  EXPECT_EQ(read.dedupe, true);
}

}  // namespace
}  // namespace veltrano
