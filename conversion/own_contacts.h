// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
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
  // The contact lines, each with its line end, in the files' order and each file's order.
  std::vector<std::string> lines;
  // The ID (7 bytes, as the contact line begins with it) of each line.
  std::vector<std::string> ids;
};

// Reads the own files at paths, in their order, each in the layout its first line tells (as a run
// with the default layout tells it), its records by the record rule of the run (a 7-byte ID and
// more than three fields), composed as a run with options composes them (options.ascii; its
// selection and layout are not applied). A record whose ID an earlier file gave is left out; with
// options.selection.dedupe, also one whose ID the same file gave before. Throws what reading a
// database throws, naming the file (EFOpenError for a file that is missing or cannot be read,
// EUtf16Input with the file's name), before anything else happens.
OwnContacts ReadOwnContacts(const std::vector<std::string>& paths, ConversionLists& lists,
                            const RunOptions& options);

// The log's lines for the own contacts that a run writes (the first count of them): one for each
// file, "Own contacts   : N from PATH".
std::vector<std::string> OwnContactsLogLines(const OwnContacts& own, std::uint64_t count);

}  // namespace veltrano
