// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "conversion/contact_sink.h"
#include "conversion/transform_log.h"
#include "conversion/transform_progress.h"

namespace veltrano {

// Sinks for a pass whose log, bar or contacts nobody reads (a count, a run without a terminal, a
// test that looks only at the file). The bar keeps its total, which the run reads back.
class NullLog : public TransformLog {
 public:
  void AddLine(std::string_view) override {}
};

class NullProgress : public TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override { total_ = total; }
  void SetPartsComplete(std::uint32_t) override {}
  std::uint32_t TotalParts() const override { return total_; }

 private:
  std::uint32_t total_ = 0;
};

class NullContacts : public ContactSink {
 public:
  void Write(std::string_view) override {}
};

}  // namespace veltrano
