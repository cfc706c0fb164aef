// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/run_options.h"

// The user's own contacts: records of files the user keeps (friends the public database lacks,
// names they corrected), which go into every contacts file first and in place of the database's
// records of the same IDs.

namespace veltrano {

// One own file as read.
struct OwnContactsFile {
  std::string path;
  std::uint64_t contacts = 0;  // the contacts it gives (after the files before it)
};

// The own contacts of one or more files, in their order.
struct OwnContacts {
  std::vector<OwnContactsFile> files;
  // The contact lines, each with its line end, in the files' order and each file's order; one
  // text, so that a large file costs its contact lines and a number each.
  std::string text;
  std::vector<std::size_t> ends;  // of each line in text

  std::size_t Count() const { return ends.size(); }
  // Line i (i < Count()) with its line end, and its ID (7 bytes, as the line begins with it).
  std::string_view Line(std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(start, ends[i] - start);
  }
  std::string_view Id(std::size_t i) const { return Line(i).substr(0, 7); }
  // The first count lines, as the contacts file holds them.
  std::string_view FirstLines(std::size_t count) const {
    return std::string_view(text).substr(0, count == 0 ? 0 : ends[std::min(count, Count()) - 1]);
  }
};

// Reads the own files at paths, in their order, each in the layout its first line tells (as a run
// with the default layout tells it), its records by the record rule of the run (a 7-byte ID and
// more than three fields), composed as a run with options composes them (options.ascii; its
// selection and layout are not applied). A record whose ID an earlier file gave is left out; with
// options.selection.dedupe, also one whose ID the same file gave before. Throws what reading a
// database throws, naming the file (EFOpenError for a file that is missing or cannot be read,
// EUtf16Input with the file's name), before anything else happens. Reading stops once limit
// contacts are held (the radio's places: more are never written, and none of the database's
// records goes in then), so that a huge file costs no more.
OwnContacts ReadOwnContacts(const std::vector<std::string>& paths, ConversionLists& lists,
                            const RunOptions& options,
                            std::size_t limit = std::numeric_limits<std::size_t>::max());

// The log's lines for the own contacts that a run writes (the first count of them): one for each
// file, "Own contacts   : N from PATH".
std::vector<std::string> OwnContactsLogLines(const OwnContacts& own, std::uint64_t count);

}  // namespace veltrano
