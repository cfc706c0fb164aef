// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/own_contacts.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/string_sink.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"
#include "errors/errors.h"

namespace veltrano {

namespace {

// The whole file: own files are the user's few contacts, and a run reads them before the
// database.
std::string ReadWhole(const std::string& path) {
  InputFile input(path);
  std::string bytes(static_cast<std::size_t>(input.SizeAtOpen()), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const std::size_t more = input.Read(bytes.data() + got, bytes.size() - got);
    if (more == 0) break;
    got += more;
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

OwnContacts ReadOwnContacts(const std::vector<std::string>& paths, ConversionLists& lists,
                            const RunOptions& options) {
  RunOptions composing;
  composing.ascii = options.ascii;
  OwnContacts own;
  std::unordered_set<std::string> earlier;  // the IDs of the files before
  for (const std::string& path : paths) {
    const std::string bytes = ReadWhole(path);
    StringSink contacts;
    NullLog log;
    NullProgress progress;
    try {
      ConvertBytes(bytes, path, lists, log, progress, contacts, {}, composing);
    } catch (const EUtf16Input& e) {
      throw EUtf16Input(path + ": " + e.what());
    }
    OwnContactsFile file{path, 0};
    std::unordered_set<std::string> mine;
    const std::string_view text = contacts.text;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
      std::string id(text.substr(at, std::min<std::size_t>(7, end - at)));
      const std::string_view line = text.substr(at, end - at);
      at = end;
      if (earlier.contains(id)) continue;
      if (options.selection.dedupe && !mine.insert(id).second) continue;
      mine.insert(id);
      own.lines.emplace_back(line);
      own.ids.push_back(std::move(id));
      ++file.contacts;
    }
    earlier.insert(mine.begin(), mine.end());
    own.files.push_back(std::move(file));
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
