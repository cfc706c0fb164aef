// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "conversion/ascii_names.h"
#include "conversion/conversion_lists.h"
#include "conversion/input_layout.h"
#include "conversion/record_selection.h"
#include "conversion/run_options.h"

namespace veltrano {

// What a run does to an accepted record before its contact line is composed: its fields are
// put into the database's order, the selection may drop it, its names may become ASCII. With
// the default options it does nothing, and the run does not call it.
class RecordPipeline {
 public:
  // Throws EAsciiUnavailable for ASCII names on a system without a transliterator.
  // transliterator: the ASCII names' in place of the system's, or null.
  RecordPipeline(const RunOptions& options, const ConversionLists& lists,
                 std::shared_ptr<Transliterator> transliterator = nullptr);

  // Decides the layout from the file's first line (spaces protected; its first 128 bytes are
  // enough). Call before Apply.
  void Begin(std::string_view firstLine);
  InputLayout Layout() const { return layout_; }
  // The log's line that names the layout, or empty (LayoutLine).
  std::string_view LayoutLine() const { return layoutLine_; }
  // Whether records go through Apply at all.
  bool Active() const { return active_; }
  // Whether the selection may drop records (the log then counts them).
  bool Selects() const { return filter_.has_value(); }

  // A pipeline for a second thread that takes records beside this one, when the records may be
  // taken in any order: the same layout and ASCII names of its own (sharing the transliterator).
  // Null when the selection must see the records in file order. Call after Begin.
  std::unique_ptr<RecordPipeline> ForSecondThread() const;

  // Puts the record in fields (field 0 of 7 bytes) into the database's order, in place, and
  // returns whether the selection keeps it; a kept record's fields are ASCII when asked (the ID
  // and the callsign byte for byte, AsciiNames).
  bool Apply(FieldList& fields);

 private:
  RecordPipeline() = default;

  InputLayout requested_ = InputLayout::kUserDb;
  InputLayout layout_ = InputLayout::kUserDb;
  std::string_view layoutLine_;
  LayoutMapper mapper_{InputLayout::kUserDb};
  std::optional<RecordFilter> filter_;
  std::unique_ptr<AsciiNames> ascii_;
  bool active_ = false;
};

}  // namespace veltrano
