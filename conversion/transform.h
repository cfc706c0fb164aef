// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/run_options.h"
#include "conversion/transform_core.h"
#include "conversion/transform_log.h"
#include "conversion/transform_progress.h"

namespace veltrano {

struct ConversionLists;  // conversion/conversion_lists.h

// Converts the user database at inputPath (known to exist) into contacts_users_N.csv beside it,
// reporting through log and progress. The file is read twice in blocks: once to count its lines
// for the log, once to convert them, so that the run's memory does not grow with the input (with
// a second thread, the count runs there while the conversion begins here). Throws
// EFOpenError (also when the file changes between or during the two passes), EFCreateError or
// EWriteError; the log and the bar are not rolled back, and the earlier contacts file of that name
// stays as it was.
// Returns the number of contacts written.
std::uint64_t RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                           TransformProgress& progress);

// The same run with options: the input's layout (a radioid.net user.csv is recognised by its
// header even without options, and the log then names the layout), which records are written
// (the log then counts the records left out, and N is the number of contacts written), ASCII
// names, another folder for the contacts file. Also throws EAsciiUnavailable, before anything
// is read, for ASCII names without a transliterator, EUtf16Input (conversion/utf16_input.h)
// for an input in UTF-16, before anything is logged or written, and ENotUserDatabase for an
// input that gave no accepted record and holds a line that is neither blank, a lone number nor
// radioid.net's header (TransformCore::Report), once the counts are logged: no contacts file is
// written then. how does not change what the run does.
std::uint64_t RunTransform(const std::string& inputPath, ConversionLists& lists, TransformLog& log,
                           TransformProgress& progress, const RunOptions& options,
                           const TransformOptions& how = {});

// The contacts an MD9600 or MD2017 radio takes.
inline constexpr std::size_t kRadioContactCapacity = 100000;

// Returns the advice for a run that wrote more contacts than the radio takes:
// "warning: N contacts written; MD9600 and MD2017 radios take 100000: choose with ...".
std::string CapacityWarning(std::uint64_t written);

}  // namespace veltrano
