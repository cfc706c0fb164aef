// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"

// What the steps of a FileReplacement share: their order and their failures are the same on every
// system (file_replacement.cpp); what touches the system is defined by each platform's file.

namespace veltrano {

struct FileReplacement::State {
  ReplacementOptions options;
  // The target, links followed where the options say so; empty until Commit for a replacement
  // named then.
  std::string path;
  ReplacementFailure failure;
  bool committed = false;
  // The open temporary file: a descriptor (POSIX) or a HANDLE (Windows); -1 when none is open.
  std::intptr_t handle = -1;
  // Its name; empty while it has none (an unnamed file, POSIX).
  std::string temporary;
  // The slot that tells a signal handler the temporary name (POSIX); -1 for none.
  int pendingSlot = -1;
  // How much has been written.
  std::uint64_t written = 0;
  // The end of the range whose write-back was last started (POSIX).
  std::uint64_t writeBackStarted = 0;

  // The steps that each platform defines. Each returns the system's error code, or 0.
  // Refuses a target that options refuse (a write-protected file) and gives the open file, if
  // any, the permissions of the file that target names.
  int TakeOver(const std::string& target);
  // Creates the temporary file in the folder of namedLike: without a name where the options and
  // the system allow, else named after namedLike.
  int Create(const std::string& namedLike);
  // Writes data whole.
  int WriteData(std::string_view data);
  // Flushes the file to the disk and puts it in place under path.
  ReplacementFailure PutInPlace();
  // Closes the file, if open, and removes its temporary name, if any.
  void Discard();
};

namespace detail {

// Where the bare name begins in path: past its last separator ("/" on POSIX; "\", "/" or ":" on
// Windows), or 0.
std::size_t NameStart(std::string_view path);

// Removes the abandoned temporary files in folder of a target whose name begins with namePrefix,
// or, with wholeName, is namePrefix. One definition per platform.
void RemoveAbandoned(const std::string& folder, std::string_view namePrefix, TemporaryNaming naming,
                     bool wholeName);

}  // namespace detail

}  // namespace veltrano
