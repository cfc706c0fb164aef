#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "settings/hive_file.h"
#include "tests/settings/store_test_support.h"

namespace veltrano::testing {

FreshStore::FreshStore() {
  std::string folder = (std::filesystem::temp_directory_path() / "veltrano-store-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder for a store");
  place_ = folder + "/user.reg";
  store_ = hive::OpenHiveFileStore(place_);
}

FreshStore::~FreshStore() {
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(place_).parent_path(), ec);
}

std::unique_ptr<SettingsStore> FreshStore::Reopen() const {
  return hive::OpenHiveFileStore(place_);
}

}  // namespace veltrano::testing
