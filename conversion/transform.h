#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

// The run's log: one plain text line per call, appended in order (the window's Memo, the
// command line's standard output).
class TransformLog {
 public:
  virtual ~TransformLog() = default;
  virtual void AddLine(std::string_view line) = 0;
};

// The run's progress indicator; both values are unsigned 32-bit numbers.
class TransformProgress {
 public:
  virtual ~TransformProgress() = default;
  virtual void SetTotalParts(std::uint32_t total) = 0;
  virtual void SetPartsComplete(std::uint32_t done) = 0;
  virtual std::uint32_t TotalParts() const = 0;
};

struct ConversionLists;  // conversion/conversion_lists.h

// Converts the user database at inputPath (known to exist) into contacts_users_N.csv beside it,
// reporting through log and progress. Throws EFOpenError, EFCreateError or EWriteError; nothing
// done before the failure is rolled back.
void RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                  TransformProgress& progress);

}  // namespace veltrano
