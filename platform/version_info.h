// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace veltrano {

// The version information of a program file: on Windows its version resource, elsewhere the
// block the build embeds into the program file.
class VersionInfo {
 public:
  // Reads the version information of programFile (UTF-8 on Windows too; the running program when
  // empty).
  explicit VersionInfo(const std::string& programFile = {});

  // Whether the file has version information at all.
  bool Available() const { return available_; }
  // Returns the named string ("ProductVersion", "OriginalFilename", ...) of the first language
  // listed; empty text when the string is missing, "Value Not Available" when the file has no
  // version information.
  std::string String(const std::string& name) const;

 private:
  bool available_ = false;
  std::string block_;
};

}  // namespace veltrano
