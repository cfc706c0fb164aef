#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/run_options.h"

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

// The same run with options: the input's layout (a radioid.net user.csv is recognised by its
// header even without options, and the log then names the layout), which records are written
// (the log then counts the records left out, and N is the number of contacts written), ASCII
// names, another folder for the contacts file. Also throws EAsciiUnavailable, before anything
// is read, for ASCII names without a transliterator.
void RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                  TransformProgress& progress, const RunOptions& options);

// The contacts an MD9600 or MD2017 radio takes.
inline constexpr std::size_t kRadioContactCapacity = 100000;

// Returns the advice for a run that wrote more contacts than the radio takes:
// "warning: N contacts written; MD9600 and MD2017 radios take 100000: choose with ...".
std::string CapacityWarning(std::size_t written);

struct CountryCount {
  std::string country;  // as the database names it, spaces restored; the first spelling met
  std::string code;     // its code in the region table, or empty
  std::size_t records = 0;
};

// Returns the countries of the records of inputPath that a run with options would write, with
// their numbers of records, most first (equal numbers by name); letter case and the blanks
// around a name do not make another country. Writes nothing. Throws EFOpenError.
std::vector<CountryCount> CountCountries(const std::string& inputPath, ConversionLists& lists,
                                         const RunOptions& options);

}  // namespace veltrano
