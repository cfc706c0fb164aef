// The whole conversion on arbitrary bytes, in memory and in blocks of a size the input picks: no
// crash, no sanitizer report, and everything the run shows is the plain reference conversion's:
// the contacts file to the byte, the counters, every log line and every progress call.
//
// This file and the reference are built without the fuzzer's coverage (see CMakeLists.txt): the
// engine's branches are what the fuzzer should find new inputs for, and the slow byte-by-byte
// reference, counted too, cost more than the engine and drew the fuzzer to its own branches.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "reference_conversion.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// The log of one input. Its strings keep their room from input to input.
class KeptLog : public veltrano::TransformLog {
 public:
  void AddLine(std::string_view line) override {
    Require(count_ < kMost);
    lines_[count_++].assign(line);
  }
  void Clear() { count_ = 0; }
  std::size_t Count() const { return count_; }
  const std::string& operator[](std::size_t index) const { return lines_[index]; }

 private:
  static constexpr std::size_t kMost = 6;
  std::string lines_[kMost];
  std::size_t count_ = 0;
};

// Every call that the run makes, in order.
class KeptProgress : public veltrano::TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override {
    total_ = total;
    ++totals_;
  }
  void SetPartsComplete(std::uint32_t done) override { parts.push_back(done); }
  std::uint32_t TotalParts() const override { return total_; }
  void Clear() {
    parts.clear();
    totals_ = 0;
  }
  int Totals() const { return totals_; }
  std::vector<std::uint32_t> parts;

 private:
  std::uint32_t total_ = 0;
  int totals_ = 0;
};

// Whether line is label followed by number in plain decimal.
bool IsCount(std::string_view line, std::string_view label, std::uint64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return line.size() == label.size() + static_cast<std::size_t>(end - digits) &&
         line.starts_with(label) && line.ends_with(std::string_view(digits, end));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept from input to input, as the window keeps its lists; so are the sinks, whose strings then
  // need no new memory for most inputs.
  static veltrano::ConversionLists* lists = [] {
    auto* made = new veltrano::ConversionLists;
    veltrano::FillRegionTable(*made);
    return made;
  }();
  static auto* log = new KeptLog;
  static auto* progress = new KeptProgress;
  static auto* contacts = new veltrano::StringSink;
  log->Clear();
  progress->Clear();
  contacts->text.clear();

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Blocks of 1 to 64 bytes, or all at once, as the last byte picks: every line, field and line
  // end meets a block's end. A second thread for one input in 16, with any block size, as a hash
  // of the whole input picks. Starting a thread under the sanitizers costs about ten times what a
  // whole input costs on one thread; and with a byte picking it, the inputs that the fuzzer keeps
  // for the thread's own branches and then changes took two threads far more often than their
  // share, and the thread met only the block sizes of that byte's range.
  const unsigned pick = size == 0 ? 0 : data[size - 1];
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  const veltrano::TransformOptions options{pick % 65 == 64 ? size + 1 : 1 + pick % 65,
                                           hash >> 28 == 0 ? 2u : 1u};
  const veltrano::TransformCounts counts =
      veltrano::ConvertBytes(bytes, "UserDb.bin", *lists, *log, *progress, *contacts, options);

  const veltrano::reference::Run expected = veltrano::reference::Converted(bytes, *lists);
  const std::size_t lines = expected.lines.size();
  Require(contacts->text == expected.contacts);
  Require(counts.lines == lines);
  Require(counts.accepted == expected.accepted && counts.ignored == expected.ignored);

  // The log, line by line; the layout is named for a radioid.net user.csv, told by its first
  // line, and for a first line that may be a header.
  const KeptLog& shown = *log;
  const std::size_t layout = expected.layoutLine.empty() ? 0 : 1;
  Require(shown.Count() == 4 + layout);
  Require(shown[0] == "File name read: UserDb.bin");
  Require(IsCount(shown[1], "Lines found: ", lines));
  Require(layout == 0 || shown[2] == expected.layoutLine);
  Require(
      IsCount(shown[2 + layout], "Lines accepted : ", static_cast<std::uint64_t>(counts.accepted)));
  Require(
      IsCount(shown[3 + layout], "Lines ignored  : ", static_cast<std::uint64_t>(counts.ignored)));

  // The bar: the total once, lines - 1 (the largest total for no lines), then 0, the index of
  // every line that is a multiple of 100 with more than 3 fields, and the total.
  Require(progress->Totals() == 1 &&
          progress->TotalParts() == static_cast<std::uint32_t>(lines - 1));
  const std::vector<std::uint32_t>& parts = progress->parts;
  Require(parts.size() == expected.parts.size() + 2 && parts.front() == 0 &&
          parts.back() == progress->TotalParts());
  for (std::size_t i = 0; i < expected.parts.size(); ++i)
    Require(parts[i + 1] == expected.parts[i]);

  // Every contact line ends in CR LF and holds no other line end.
  const std::string& text = contacts->text;
  std::int64_t written = 0;
  for (std::size_t at = 0; at < text.size(); ++written) {
    const std::size_t end = text.find_first_of("\r\n", at);
    Require(end != std::string::npos && text.compare(end, 2, "\r\n") == 0);
    at = end + 2;
  }
  Require(written == counts.accepted);
  return 0;
}
