// The whole conversion on arbitrary bytes, in memory and in blocks of a size the input picks: no
// crash, no sanitizer report, the conversion's own accounts agree with the contacts it makes, and
// those are the plain reference conversion's to the byte.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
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

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept from input to input, as the window keeps its lists.
  static veltrano::ConversionLists* lists = [] {
    auto* made = new veltrano::ConversionLists;
    veltrano::FillRegionTable(*made);
    return made;
  }();

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Blocks of 1 to 64 bytes, or all at once: every line, field and line end meets a block's end;
  // one thread, or two for one input in eight (starting a thread costs more than most inputs).
  const unsigned pick = size == 0 ? 0 : data[size - 1];
  const veltrano::TransformOptions options{pick % 65 == 64 ? size + 1 : 1 + pick % 65,
                                           pick >= 224 ? 2u : 1u};
  KeptLog log;
  CheckedProgress progress;
  veltrano::StringSink contacts;
  const veltrano::TransformCounts counts =
      veltrano::ConvertBytes(bytes, "UserDb.bin", *lists, log, progress, contacts, options);

  // A radioid.net user.csv is told by its first line; the log then names its layout.
  const bool radioId = log.lines.size() == 5;
  Require(log.lines.size() == 4 || (radioId && log.lines[2] == "Layout: radioid.net user.csv"));
  if (radioId) log.lines.erase(log.lines.begin() + 2);
  const std::vector<std::string> lines = veltrano::reference::Lines(bytes);
  Require(counts.lines == lines.size());
  Require(log.lines[1] == "Lines found: " + std::to_string(lines.size()));
  Require(progress.last_ == progress.TotalParts());
  Require(log.lines[2] == "Lines accepted : " + std::to_string(counts.accepted));
  Require(log.lines[3] == "Lines ignored  : " + std::to_string(counts.ignored));
  Require(contacts.text == veltrano::reference::Contacts(bytes, *lists));
  // Every contact line ends in CR LF and holds no other line end.
  std::int64_t written = 0;
  for (std::size_t at = 0; at < contacts.text.size(); ++written) {
    const std::size_t end = contacts.text.find_first_of("\r\n", at);
    Require(end != std::string::npos && contacts.text.compare(end, 2, "\r\n") == 0);
    at = end + 2;
  }
  Require(written == counts.accepted);
  return 0;
}
