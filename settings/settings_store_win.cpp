#include <windows.h>

#include <utility>
#include <vector>

#include "settings/key_path.h"
#include "settings/settings_store.h"

namespace veltrano {

namespace {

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

// The store on the current user's registry hive. The A functions of the registry convert text
// values between the system's code page and the hive's UTF-16, so text comes and goes as bytes
// of that code page.
class RegistryStore : public SettingsStore {
 public:
  explicit RegistryStore(std::string root) : root_(std::move(root)) {}

  std::unique_ptr<StoreKey> OpenKey(const StoreKey* parent, std::string_view path,
                                    bool create) override {
    const HKEY base = parent ? Handle(*parent) : HKEY_CURRENT_USER;
    const std::string subkey = parent ? std::string(path) : JoinKeyPath(root_, path);
    HKEY key = nullptr;
    const LONG result =
        create ? RegCreateKeyExA(base, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
               : RegOpenKeyExA(base, subkey.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS) return nullptr;
    return std::make_unique<RegistryKey>(key);
  }

  std::optional<ValueInfo> QueryValue(const StoreKey& key, std::string_view name) override {
    const std::string valueName(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExA(Handle(key), valueName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    return ValueInfo{static_cast<ValueKind>(type), static_cast<std::uint32_t>(size)};
  }

  std::optional<StoredValue> ReadValue(const StoreKey& key, std::string_view name) override {
    const auto info = QueryValue(key, name);
    if (!info) return std::nullopt;
    const std::string valueName(name);
    DWORD type = REG_NONE;
    DWORD size = info->size;
    // Another writer may make the value larger between the two calls.
    std::vector<BYTE> data;
    for (;;) {
      data.resize(size);
      DWORD got = size;
      const LONG result = RegQueryValueExA(Handle(key), valueName.c_str(), nullptr, &type,
                                           data.empty() ? nullptr : data.data(), &got);
      if (result == ERROR_MORE_DATA) {
        size = got > size ? got : size * 2 + 16;
        continue;
      }
      if (result != ERROR_SUCCESS) return std::nullopt;
      return StoredValue{static_cast<ValueKind>(type),
                         std::string(reinterpret_cast<const char*>(data.data()), got)};
    }
  }

  bool SetValue(const StoreKey& key, std::string_view name, ValueKind kind,
                std::string_view data) override {
    const std::string valueName(name);
    // For text kinds the registry counts one byte more than asked when the byte after the data
    // is a NUL, taking it for a forgotten terminator. The data is copied with another byte
    // behind it, so that the value holds exactly the bytes given.
    std::string bytes(data);
    bytes.push_back('\x01');
    return RegSetValueExA(Handle(key), valueName.c_str(), 0, static_cast<DWORD>(kind),
                          reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  }

 private:
  std::string root_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenUserStore() { return OpenUserStoreAt({}); }

std::unique_ptr<SettingsStore> OpenUserStoreAt(const std::string& root) {
  return std::make_unique<RegistryStore>(root);
}

std::vector<std::string> TakeStoreNotices() { return {}; }

}  // namespace veltrano
