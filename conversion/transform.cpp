// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/transform.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/own_contacts.h"
#include "conversion/path_folder.h"
#include "conversion/record_pipeline.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"

namespace veltrano {

namespace {

std::string OutputFolder(const std::string& inputPath, const std::string& outputDir) {
  if (outputDir.empty()) return FolderOfPath(inputPath);
#if defined(_WIN32)
  const bool ended = outputDir.back() == '\\' || outputDir.back() == '/' || outputDir.back() == ':';
  return ended ? outputDir : outputDir + '\\';
#else
  return outputDir.back() == '/' ? outputDir : outputDir + '/';
#endif
}

// The contacts file's bytes go to the writer as the blocks are converted.
class WriterSink : public ContactSink {
 public:
  explicit WriterSink(AtomicFileWriter& writer) : writer_(writer) {}
  void Write(std::string_view bytes) override { writer_.Write(bytes); }

 private:
  AtomicFileWriter& writer_;
};

}  // namespace

std::uint64_t RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                           TransformProgress& progress) {
  return RunTransform(inputPath, lists, log, progress, RunOptions());
}

std::uint64_t RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                           TransformProgress& progress, const RunOptions& options,
                           const TransformOptions& how) {
  RecordPipeline pipeline(options, lists);
  const std::size_t blockSize = std::max<std::size_t>(how.blockSize, 1);
  InputFile input(inputPath);
  // The start of the first line tells the layout.
  std::string firstLine(kFirstLineStart, '\0');
  firstLine.resize(input.ReadAt(0, firstLine.data(), firstLine.size()));
  RefuseUtf16(firstLine);
  pipeline.Begin(FirstLineOf(std::move(firstLine)));

  const std::string outputFolder = OutputFolder(inputPath, options.outputDir);
  // What killed runs left where no file can be written without a name goes first.
  RemoveAbandonedTemporaryFiles(outputFolder, "contacts_users_");
  // A folder the contacts file cannot be created in, or a disk that fills up, is reported once
  // the counts are logged, as when the whole file was written at the end.
  AtomicFileWriter contacts(outputFolder, "contacts_users_", AtomicFileWriter::NameAtCommit{});
  WriterSink sink(contacts);
  std::uint64_t ownWritten = 0;
  if (options.own) {
    // The own contacts go first, in their files' order.
    ownWritten = std::min<std::uint64_t>(options.own->Count(), options.ownLimit);
    contacts.Write(options.own->FirstLines(static_cast<std::size_t>(ownWritten)));
  }
  // Before the core, so that it outlives the second thread, which counts into it.
  LineCounter counter;
  TransformCore core(lists, log, progress, sink, OptionsFor(how, pipeline, input.SizeAtOpen()),
                     &pipeline);

  // The first pass only counts the lines, which the log shows before the conversion. With a
  // second thread it runs there while this one starts converting: counting takes a fraction of
  // the time of converting, and the two threads then convert side by side.
  core.CountFirst(inputPath, counter, [&input, &counter, blockSize](const std::atomic<bool>& stop) {
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    std::uint64_t at = 0;
    while (!stop) {
      const std::size_t got = input.ReadAt(at, block.get(), blockSize);
      if (got == 0 || !counter.Add({block.get(), got})) break;
      at += got;
    }
  });

  // The second pass converts.
  try {
    // No read goes past the size at the open; one that finds less (the file cut short) ends it.
    for (std::uint64_t left = input.SizeAtOpen(); left != 0;) {
      const std::span<char> space = core.SpaceForInput();
      const std::size_t got = input.Read(
          space.data(), static_cast<std::size_t>(std::min<std::uint64_t>(space.size(), left)));
      left = got != 0 && core.Commit(got) ? left - got : 0;
    }
    core.EndInput();
  } catch (...) {
    core.FinishCount();
    throw;
  }
  // A file that another program changed meanwhile (shorter, longer, other lines, a NUL that was
  // not there) would give a contacts file that does not match the lines the log has shown: the
  // run fails instead, and the unfinished contacts file goes.
  if (core.InputBytes() != counter.Bytes() || core.Counts().lines != counter.Lines() ||
      input.HasChanged()) {
    ThrowChangedError(inputPath);
  }
  core.Report();
  if (options.own) {
    for (const std::string& line : OwnContactsLogLines(*options.own, ownWritten)) log.AddLine(line);
  }

  const TransformCounts& counts = core.Counts();
  const auto written = static_cast<std::uint64_t>(counts.accepted - counts.filtered) + ownWritten;
  const std::string outputPath =
      outputFolder + "contacts_users_" + std::to_string(written) + ".csv";
  contacts.Commit(outputPath);
  log.AddLine("File written to: " + outputPath);
  log.AddLine("=====> Done <======");
  return written;
}

std::string CapacityWarning(std::uint64_t written) {
  return "warning: " + std::to_string(written) +
         " contacts written; MD9600 and MD2017 radios take " +
         std::to_string(kRadioContactCapacity) + ": choose with --country, --id-prefix or --limit";
}

}  // namespace veltrano
