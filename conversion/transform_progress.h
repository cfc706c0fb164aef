// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace veltrano {

// The run's progress indicator; both values are unsigned 32-bit numbers.
class TransformProgress {
 public:
  virtual ~TransformProgress() = default;
  virtual void SetTotalParts(std::uint32_t total) = 0;
  virtual void SetPartsComplete(std::uint32_t done) = 0;
  virtual std::uint32_t TotalParts() const = 0;
};

}  // namespace veltrano
