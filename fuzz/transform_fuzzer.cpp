// The whole run on arbitrary bytes: no crash, no sanitizer report, the run's own accounts agree
// with the file it writes, and that file is the plain reference conversion's to the byte.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "reference_conversion.h"

namespace {

class KeptLog : public veltrano::TransformLog {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class CheckedProgress : public veltrano::TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override { total_ = total; }
  void SetPartsComplete(std::uint32_t done) override {
    if (done != total_ && done % 100 != 0) std::abort();
    last_ = done;
  }
  std::uint32_t TotalParts() const override { return total_; }
  std::uint32_t last_ = 0;

 private:
  std::uint32_t total_ = 0;
};

const std::string& Folder() {
  static const std::string folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "veltrano-fuzz.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    // libFuzzer ends with exit() when its time is up; the folder goes with it.
    static const std::string made = name;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return name + "/";
  }();
  return folder;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept from run to run, as the window keeps its lists.
  static veltrano::ConversionLists* lists = [] {
    auto* made = new veltrano::ConversionLists;
    veltrano::FillRegionTable(*made);
    return made;
  }();

  const std::string input = Folder() + "UserDb.bin";
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  KeptLog log;
  CheckedProgress progress;
  veltrano::RunTransform(input, *lists, log, progress);

  // A radioid.net user.csv is told by its first line; the log then names its layout.
  const bool radioId = log.lines.size() == 7;
  Require(log.lines.size() == 6 || (radioId && log.lines[2] == "Layout: radioid.net user.csv"));
  if (radioId) log.lines.erase(log.lines.begin() + 2);
  // The count of the lines agrees with the lines the run went through.
  std::size_t found = 0;
  for (const std::string_view line : lists->slUserDb) {
    Require(line.find_first_of("\r\n") == std::string_view::npos);
    ++found;
  }
  Require(found == lists->slUserDb.Count());
  Require(log.lines[1] == "Lines found: " + std::to_string(found));
  Require(progress.last_ == progress.TotalParts());
  const std::string accepted = log.lines[2].substr(std::string("Lines accepted : ").size());
  const std::string output = Folder() + "contacts_users_" + accepted + ".csv";
  Require(log.lines[4] == "File written to: " + output);
  Require(std::to_string(lists->slContacts.Count()) == accepted);

  std::ifstream written(output, std::ios::binary);
  Require(written.good());
  const std::string bytes{std::istreambuf_iterator<char>(written),
                          std::istreambuf_iterator<char>()};
  Require(bytes == lists->slContacts.Text());
  Require(bytes == veltrano::reference::Contacts(
                       std::string_view(reinterpret_cast<const char*>(data), size), *lists));
  // Every contact line ends in CR LF and holds no other line end.
  std::size_t lines = 0;
  for (std::size_t at = 0; at < bytes.size(); ++lines) {
    const std::size_t end = bytes.find_first_of("\r\n", at);
    Require(end != std::string::npos && bytes.compare(end, 2, "\r\n") == 0);
    at = end + 2;
  }
  Require(std::to_string(lines) == accepted);
  std::filesystem::remove(output);
  return 0;
}
