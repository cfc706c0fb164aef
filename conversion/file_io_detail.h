#pragma once

#include <string>
#include <string_view>

// What the two platform files of the file layer share, beside the layer's interface.

namespace veltrano::detail {

// The temporary file name beside path for the process processId, unique within the process:
// <path>.~<processId>-<n>.tmp.
std::string TemporaryNameFor(const std::string& path, unsigned long processId);

// Parses name (a bare file name) as a temporary file name of TemporaryNameFor for a target
// whose name begins with namePrefix; returns the process id in it, or 0 when it is none.
unsigned long TemporaryFileProcess(std::string_view name, std::string_view namePrefix);

// Calls the hook of SetBeforeInputOpenHook, if any.
void RunBeforeInputOpenHook(const std::string& path);

}  // namespace veltrano::detail
