// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "errors/errors.h"

namespace veltrano {

// The lines of an input that gave no record, as far as they tell that the input is no user
// database: each thread gathers its own, and they are added up in any order.
class NonRecordLines {
 public:
  // Takes a line (spaces protected, as the run holds it) that gave no record: passed over or
  // ignored. A blank line, a lone number (the size line at the top of UserDb.bin) and
  // radioid.net's header tell nothing.
  void Add(std::string_view line);
  void Add(const NonRecordLines& other) {
    telling_ += other.telling_;
    semicolons_ += other.semicolons_;
  }
  void Clear() { *this = {}; }

  // The lines that tell, and those of them that hold more ';' than ','.
  std::uint64_t Telling() const { return telling_; }
  std::uint64_t Semicolons() const { return semicolons_; }

 private:
  std::uint64_t telling_ = 0;
  std::uint64_t semicolons_ = 0;
};

// Returns the likely cause of an input that holds lines but no record, as lines tell it and
// start (its first bytes, up to its first NUL) shows: a PDF, a ZIP (a new spreadsheet), an old
// spreadsheet or an HTML page by their first bytes; else fields separated by ';' when most of the
// telling lines hold more ';' than ','; else that no line is a record.
ENotUserDatabase::Cause NotUserDatabaseCause(std::string_view start, const NonRecordLines& lines);
// Returns the run's message for cause: "Not a user database: " and what to do.
std::string NotUserDatabaseMessage(ENotUserDatabase::Cause cause);

// Throws ENotUserDatabase with NotUserDatabaseMessage when an input gave no accepted record
// (before any selection) and lines has a line that tells.
void RefuseNotUserDatabase(std::string_view start, std::int64_t accepted,
                           const NonRecordLines& lines);

}  // namespace veltrano
