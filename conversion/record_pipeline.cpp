// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/record_pipeline.h"

#include <utility>

namespace veltrano {

// Takes each record through field mapping, selection and ASCII conversion, in that order. The
// constructor builds the filter and the ASCII names only when the options ask for them; Begin then
// fixes the layout, on which both the mapping and Active depend.
RecordPipeline::RecordPipeline(const RunOptions& options, const ConversionLists& lists,
                               std::shared_ptr<Transliterator> transliterator)
    : requested_(options.layout) {
  if (options.selection.Selects()) filter_.emplace(options.selection, lists);
  if (options.ascii) {
    ascii_ = transliterator ? std::make_unique<AsciiNames>(std::move(transliterator))
                            : std::make_unique<AsciiNames>();
  }
}

void RecordPipeline::Begin(std::string_view firstLine) {
  layout_ = ResolveLayout(requested_, firstLine);
  // Qualified because the member function of the same name hides the free one.
  layoutLine_ = veltrano::LayoutLine(layout_, firstLine);
  mapper_ = LayoutMapper(layout_);
  active_ = mapper_.Maps() || filter_.has_value() || ascii_ != nullptr;
}

std::unique_ptr<RecordPipeline> RecordPipeline::ForSecondThread() const {
  // The filter's count and its set of seen IDs depend on file order.
  if (filter_) return nullptr;
  auto beside = std::unique_ptr<RecordPipeline>(new RecordPipeline());
  beside->requested_ = requested_;
  beside->layout_ = layout_;
  beside->layoutLine_ = layoutLine_;
  beside->mapper_ = LayoutMapper(layout_);
  if (ascii_) beside->ascii_ = ascii_->ForSecondThread();
  beside->active_ = active_;
  return beside;
}

bool RecordPipeline::Apply(FieldList& fields) {
  mapper_.Map(fields);
  // Runs after the mapping, which settles the fields' places, and before the ASCII step, so
  // countries are compared in the database's spelling.
  if (filter_ && !filter_->Keep(fields)) return false;
  if (ascii_) {
    fields.Put(0, ascii_->Id(fields[0]));
    fields.Put(1, ascii_->Callsign(fields[1]));
    for (std::size_t i = 2; i <= 6; ++i) fields.Put(i, ascii_->Ascii(fields[i]));
  }
  return true;
}

}  // namespace veltrano
