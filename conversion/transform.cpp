#include "conversion/transform.h"

#include <cstdint>
#include <string>

#include "conversion/contact_line.h"
#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/path_folder.h"
#include "conversion/record_split.h"

namespace veltrano {

namespace {

// The fields of a record that its contact line reads.
constexpr std::size_t kRecordFields = 7;

}  // namespace

void RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                  TransformProgress& progress) {
  lists.slContacts.Clear();
  // The earlier run's lines go before the new file is read, so that two files are never held
  // at once; the fields were views into them.
  lists.slFields.Clear();
  lists.slUserDb.Clear();
  // 64 bits, so that no input can make them wrap.
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;

  // The spaces of the whole file are protected at once rather than line by line, so that the
  // fields can be views into the lines.
  std::string bytes = ReadWholeFile(inputPath);
  ProtectSpacesInPlace(bytes);
  lists.slUserDb.Assign(std::move(bytes));
  const std::size_t lineCount = lists.slUserDb.Count();
  log.AddLine("File name read: " + inputPath);
  log.AddLine("Lines found: " + std::to_string(lineCount));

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
    const ContactLine contact(lists);
    lists.slContacts.AddComposed(contact.Size(), [&contact](char* to) { contact.WriteTo(to); });
  }

  progress.SetPartsComplete(progress.TotalParts());
  log.AddLine("Lines accepted : " + std::to_string(accepted));
  log.AddLine("Lines ignored  : " + std::to_string(ignored));

  const std::string outputPath =
      FolderOfPath(inputPath) + "contacts_users_" + std::to_string(accepted) + ".csv";
  // What killed runs left where no file can be written without a name goes first.
  RemoveAbandonedTemporaryFiles(FolderOfPath(inputPath), "contacts_users_");
  WriteFileAtomically(outputPath, lists.slContacts.Text());
  log.AddLine("File written to: " + outputPath);
  log.AddLine("=====> Done <======");
}

}  // namespace veltrano
