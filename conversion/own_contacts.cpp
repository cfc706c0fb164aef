// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/own_contacts.h"

#include <algorithm>
#include <span>
#include <unordered_set>
#include <utility>

#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/record_pipeline.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"
#include "errors/errors.h"

namespace veltrano {

namespace {

// Takes the contact lines of one file, each ID not given by an earlier file (with dedupe, nor by
// this one), until the limit is met.
class OwnSink : public ContactSink {
 public:
  OwnSink(OwnContacts& own, const std::unordered_set<std::string>& earlier, bool dedupe,
          std::size_t limit)
      : own_(own), earlier_(earlier), dedupe_(dedupe), limit_(limit) {}

  void Write(std::string_view bytes) override {
    // A block's contact lines come whole; a line's end is CR LF.
    while (!bytes.empty()) {
      const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
      Take(bytes.substr(0, end));
      bytes.remove_prefix(end);
    }
  }
  bool Full() const { return own_.Count() >= limit_; }
  std::uint64_t taken = 0;
  std::unordered_set<std::string> mine;

 private:
  void Take(std::string_view line) {
    if (Full()) return;
    std::string id(line.substr(0, 7));
    if (earlier_.contains(id)) return;
    if (!mine.insert(std::move(id)).second && dedupe_) return;
    own_.text.append(line);
    own_.ends.push_back(own_.text.size());
    ++taken;
  }

  OwnContacts& own_;
  const std::unordered_set<std::string>& earlier_;
  const bool dedupe_;
  const std::size_t limit_;
};

}  // namespace

OwnContacts ReadOwnContacts(const std::vector<std::string>& paths, ConversionLists& lists,
                            const RunOptions& options, std::size_t limit) {
  RunOptions composing;
  composing.ascii = options.ascii;
  OwnContacts own;
  std::unordered_set<std::string> earlier;  // the IDs of the files before
  for (const std::string& path : paths) {
    // Read in blocks through the core, as the run reads a database, in the layout it tells.
    RecordPipeline pipeline(composing, lists);
    InputFile input(path);
    std::string firstLine(kFirstLineStart, '\0');
    firstLine.resize(input.ReadAt(0, firstLine.data(), firstLine.size()));
    try {
      RefuseUtf16(firstLine);
    } catch (const EUtf16Input& e) {
      throw EUtf16Input(path + ": " + e.what());
    }
    pipeline.Begin(FirstLineOf(std::move(firstLine)));
    NullLog log;
    NullProgress progress;
    OwnSink sink(own, earlier, options.selection.dedupe, limit);
    {
      TransformCore core(lists, log, progress, sink, {kTransformBlockSize, 1}, &pipeline);
      core.Begin(path, 0);
      for (std::uint64_t left = input.SizeAtOpen(); left != 0 && !sink.Full();) {
        const std::span<char> space = core.SpaceForInput();
        const std::size_t got = input.Read(
            space.data(), static_cast<std::size_t>(std::min<std::uint64_t>(space.size(), left)));
        left = got != 0 && core.Commit(got) ? left - got : 0;
      }
      core.EndInput();
    }
    earlier.insert(sink.mine.begin(), sink.mine.end());
    own.files.push_back({path, sink.taken});
  }
  return own;
}

std::vector<std::string> OwnContactsLogLines(const OwnContacts& own, std::uint64_t count) {
  std::vector<std::string> lines;
  for (const OwnContactsFile& file : own.files) {
    const std::uint64_t taken = std::min(count, file.contacts);
    count -= taken;
    lines.push_back("Own contacts   : " + std::to_string(taken) + " from " + file.path);
  }
  return lines;
}

}  // namespace veltrano
