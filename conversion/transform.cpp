#include "conversion/transform.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/path_folder.h"
#include "conversion/record_pipeline.h"
#include "conversion/record_split.h"

namespace veltrano {

namespace {

// The fields of a record that its contact line reads.
constexpr std::size_t kRecordFields = 7;

// The start of the file's first line, enough to tell a header: an iterator over the lines would
// search the whole file for a CR first.
std::string_view FirstLineStart(const LineList& lines) {
  const std::string_view start = lines.Text().substr(0, 128);
  return start.substr(0, start.find_first_of("\r\n"));
}

// Reads the file into lists.slUserDb with its spaces protected, the earlier run's data gone.
void ReadLines(const std::string& inputPath, ConversionLists& lists) {
  // The earlier run's lines go before the new file is read, so that two files are never held
  // at once; the fields were views into them.
  lists.slFields.Clear();
  lists.slUserDb.Clear();
  // The spaces of the whole file are protected at once rather than line by line, so that the
  // fields can be views into the lines.
  std::string bytes = ReadWholeFile(inputPath);
  ProtectSpacesInPlace(bytes);
  lists.slUserDb.Assign(std::move(bytes));
}

std::string OutputFolder(const std::string& inputPath, const std::string& outputDir) {
  if (outputDir.empty()) return FolderOfPath(inputPath);
#if defined(_WIN32)
  const bool ended = outputDir.back() == '\\' || outputDir.back() == '/' || outputDir.back() == ':';
  return ended ? outputDir : outputDir + '\\';
#else
  return outputDir.back() == '/' ? outputDir : outputDir + '/';
#endif
}

}  // namespace

void RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                  TransformProgress& progress) {
  RunTransform(inputPath, lists, log, progress, RunOptions());
}

void RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                  TransformProgress& progress, const RunOptions& options) {
  RecordPipeline pipeline(options, lists);
  lists.slContacts.Clear();
  // 64 bits, so that no input can make them wrap.
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::int64_t filtered = 0;

  ReadLines(inputPath, lists);
  const std::size_t lineCount = lists.slUserDb.Count();
  pipeline.Begin(FirstLineStart(lists.slUserDb));
  log.AddLine("File name read: " + inputPath);
  log.AddLine("Lines found: " + std::to_string(lineCount));
  if (pipeline.Layout() == InputLayout::kRadioId) log.AddLine("Layout: radioid.net user.csv");

  // An empty file gives 0 - 1, the largest total: the bar then ends full.
  progress.SetTotalParts(static_cast<std::uint32_t>(lineCount) - 1u);
  progress.SetPartsComplete(0);

  // Contact lines are shorter than their input lines as a rule; reserving address space
  // costs nothing until it is written.
  lists.slContacts.Reserve(lists.slUserDb.Text().size() + lists.slUserDb.Text().size() / 8);

  std::size_t index = 0;
  for (const std::string_view line : lists.slUserDb) {
    const std::size_t i = index++;
    SplitRecordInPlace(line, lists.slFields, kRecordFields);
    if (lists.slFields.Count() <= 3) continue;
    if (i % 100 == 0) progress.SetPartsComplete(static_cast<std::uint32_t>(i));
    if (lists.slFields[0].size() != 7) {
      ++ignored;
      continue;
    }
    ++accepted;
    if (pipeline.Active() && !pipeline.Take(lists.slFields)) {
      ++filtered;
      continue;
    }
    const ContactLine contact(lists);
    lists.slContacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
  }

  progress.SetPartsComplete(progress.TotalParts());
  log.AddLine("Lines accepted : " + std::to_string(accepted));
  log.AddLine("Lines ignored  : " + std::to_string(ignored));
  if (pipeline.Selects()) log.AddLine("Lines filtered : " + std::to_string(filtered));

  const std::string outputFolder = OutputFolder(inputPath, options.outputDir);
  const std::string outputPath =
      outputFolder + "contacts_users_" + std::to_string(accepted - filtered) + ".csv";
  // What killed runs left where no file can be written without a name goes first.
  RemoveAbandonedTemporaryFiles(outputFolder, "contacts_users_");
  WriteFileAtomically(outputPath, lists.slContacts.Text());
  log.AddLine("File written to: " + outputPath);
  log.AddLine("=====> Done <======");
}

std::string CapacityWarning(std::size_t written) {
  return "warning: " + std::to_string(written) +
         " contacts written; MD9600 and MD2017 radios take " +
         std::to_string(kRadioContactCapacity) + ": choose with --country, --id-prefix or --limit";
}

std::vector<CountryCount> CountCountries(const std::string& inputPath, ConversionLists& lists,
                                         const RunOptions& options) {
  RunOptions counting = options;
  counting.ascii = false;  // the names as the database has them, which --country takes
  RecordPipeline pipeline(counting, lists);
  ReadLines(inputPath, lists);
  pipeline.Begin(FirstLineStart(lists.slUserDb));

  std::vector<CountryCount> counts;
  std::unordered_map<std::string, std::size_t> rowOf;  // by the name in capital letters
  std::string key;
  for (const std::string_view line : lists.slUserDb) {
    SplitRecordInPlace(line, lists.slFields, kRecordFields);
    if (lists.slFields.Count() <= 3 || lists.slFields[0].size() != 7) continue;
    if (pipeline.Active() && !pipeline.Take(lists.slFields)) continue;
    const std::string_view country = TrimmedCountry(lists.slFields.Field(6));
    key.assign(country);
    for (char& c : key) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const auto [at, added] = rowOf.try_emplace(key, counts.size());
    if (added) {
      const std::size_t row = lists.slRegionNames.Find(country);
      counts.push_back({RestoreSpaces(country),
                        row != StringList::kNotFound ? lists.slRegionCodes[row] : std::string(),
                        0});
    }
    ++counts[at->second].records;
  }
  std::stable_sort(counts.begin(), counts.end(), [](const CountryCount& a, const CountryCount& b) {
    return a.records != b.records ? a.records > b.records : a.country < b.country;
  });
  return counts;
}

}  // namespace veltrano
