// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "conversion/transform.h"

namespace veltrano::bench {

// Sinks that cost the run nothing but keep the compiler from dropping what they are given, so that
// a benchmark times the conversion and not a log or a bar.
class NullLog : public TransformLog {
 public:
  void AddLine(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

class NullProgress : public TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override { total_ = total; }
  void SetPartsComplete(std::uint32_t done) override { benchmark::DoNotOptimize(done); }
  std::uint32_t TotalParts() const override { return total_; }

 private:
  std::uint32_t total_ = 0;
};

}  // namespace veltrano::bench
