// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/windows_names.h"
#include "settings/key_path.h"
#include "settings/settings_store.h"
#include "text/utf8.h"

namespace veltrano {

namespace {

// Text in the program is UTF-8, and the registry holds UTF-16 whichever API wrote it: the W
// functions are the only ones that keep every character, where the A functions pass through
// the system's code page and turn what it lacks into "?". The bytes of a text value need not
// be UTF-8, though: the remembered choice of contacts holds the countries as the database spells
// them, Windows-1252 in older databases. A byte that is no part of a well-formed UTF-8 sequence
// is kept as the lone low surrogate U+DC00 + byte (U+DC80..U+DCFF), which no UTF-8 gives, and
// comes back as that byte; so every text reads back as the bytes that were written.
constexpr wchar_t kByteEscape = 0xDC00;

// The registry's type of a value is a DWORD, which every kind fits.
ValueKind KindOf(DWORD type) {
  static_assert(sizeof(DWORD) <= sizeof(std::uint32_t));
  return *ValueKindOf(type);
}

bool IsTextKind(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

std::wstring WideFromBytes(std::string_view bytes) {
  std::wstring wide;
  std::size_t run = 0;  // the start of the well-formed run not converted yet
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Surrogates written as UTF-8 are ill-formed here and kept byte by byte: a lone low one
    // would read back as the escape of a byte, a pair of them as one character of four bytes.
    const std::size_t length = utf8::SequenceAt(bytes, i, utf8::Surrogates::kIllFormed).length;
    if (length > 0) {
      i += length;
      continue;
    }
    wide += WideFromUtf8(bytes.substr(run, i - run));
    wide += static_cast<wchar_t>(kByteEscape + static_cast<unsigned char>(bytes[i]));
    run = ++i;
  }
  wide += WideFromUtf8(bytes.substr(run));
  return wide;
}

std::string BytesFromWide(std::wstring_view wide) {
  std::string bytes;
  std::size_t run = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const wchar_t unit = wide[i];
    const bool escape = unit >= kByteEscape + 0x80 && unit <= kByteEscape + 0xFF &&
                        !(i > 0 && wide[i - 1] >= 0xD800 && wide[i - 1] <= 0xDBFF);
    if (!escape) continue;
    bytes += Utf8FromWide(wide.substr(run, i - run));
    bytes += static_cast<char>(unit - kByteEscape);
    run = i + 1;
  }
  bytes += Utf8FromWide(wide.substr(run));
  return bytes;
}

// An open registry key; ending the object closes it.
class RegistryKey : public StoreKey {
 public:
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() override { RegCloseKey(key_); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_;
};

HKEY Handle(const StoreKey& key) { return static_cast<const RegistryKey&>(key).get(); }

// A value as the registry holds it: text kinds in UTF-16.
struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// The store on the current user's registry hive, through the W functions. Names of keys and
// values and text values are converted between the program's UTF-8 and the hive's UTF-16; other
// kinds pass as bytes.
class RegistryStore : public SettingsStore {
 public:
  explicit RegistryStore(std::string root) : root_(std::move(root)) {}

  std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                    bool create) override {
    const HKEY base = parent ? Handle(*parent) : HKEY_CURRENT_USER;
    const std::wstring subkey = WideFromUtf8(parent ? path : JoinKeyPath(root_, path));
    HKEY key = nullptr;
    const LONG result =
        create ? RegCreateKeyExW(base, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
               : RegOpenKeyExW(base, subkey.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS) return nullptr;
    return std::make_unique<RegistryKey>(key);
  }

  std::optional<ValueInfo> QueryValue(const StoreKey& key, std::string_view name) override {
    const std::wstring valueName = WideFromUtf8(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(Handle(key), valueName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    if (!IsTextKind(type)) return ValueInfo{KindOf(type), size};
    // The size of a text is the number of its bytes in the program, not in the hive.
    const auto value = ReadValue(key, name);
    if (!value) return std::nullopt;
    return ValueInfo{value->kind, static_cast<std::uint32_t>(value->data.size())};
  }

  std::optional<StoredValue> ReadValue(const StoreKey& key, std::string_view name) override {
    const auto raw = ReadRaw(key, WideFromUtf8(name));
    if (!raw) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(raw->data.data());
    if (!IsTextKind(raw->type)) {
      return StoredValue{KindOf(raw->type), std::string(bytes, raw->data.size())};
    }
    // Another program may have left an odd number of bytes: the last one is a code unit of its
    // own.
    std::wstring wide((raw->data.size() + 1) / 2, L'\0');
    for (std::size_t i = 0; i < raw->data.size(); ++i) {
      wide[i / 2] = static_cast<wchar_t>(wide[i / 2] | (raw->data[i] << (i % 2 * 8)));
    }
    return StoredValue{KindOf(raw->type), BytesFromWide(wide)};
  }

  bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                std::string_view data) override {
    const std::wstring valueName = WideFromUtf8(name);
    const auto type = static_cast<DWORD>(kind);
    if (!IsTextKind(type)) {
      return RegSetValueExW(Handle(key), valueName.c_str(), 0, type,
                            reinterpret_cast<const BYTE*>(data.data()),
                            static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
    }
    // For text kinds the registry counts one character more than asked when the one after the
    // data is a NUL, taking it for a forgotten terminator. The text is given with another
    // character behind it, so that the value holds exactly the text given (with the terminator
    // where the caller wrote one).
    std::wstring wide = WideFromBytes(data);
    const auto size = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
    wide.push_back(L'\x01');
    return RegSetValueExW(Handle(key), valueName.c_str(), 0, type,
                          reinterpret_cast<const BYTE*>(wide.data()), size) == ERROR_SUCCESS;
  }

 private:
  static std::optional<RawValue> ReadRaw(const StoreKey& key, const std::wstring& name) {
    RawValue raw;
    DWORD size = 0;
    if (RegQueryValueExW(Handle(key), name.c_str(), nullptr, &raw.type, nullptr, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    // Another writer may make the value larger between the two calls.
    for (;;) {
      raw.data.resize(size);
      DWORD got = size;
      const LONG result = RegQueryValueExW(Handle(key), name.c_str(), nullptr, &raw.type,
                                           raw.data.empty() ? nullptr : raw.data.data(), &got);
      if (result == ERROR_MORE_DATA) {
        size = got > size ? got : size * 2 + 16;
        continue;
      }
      if (result != ERROR_SUCCESS) return std::nullopt;
      raw.data.resize(got);
      return raw;
    }
  }

  std::string root_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenUserStore() { return OpenUserStoreAt({}); }

std::unique_ptr<SettingsStore> OpenUserStoreAt(const std::string& root) {
  return std::make_unique<RegistryStore>(root);
}

std::vector<std::string> TakeStoreNotices() { return {}; }

}  // namespace veltrano
