// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/hive_file.h"

// The quoted texts of the hive file: value names and text values, with "\" and '"' escaped by a
// backslash and nothing else.
namespace veltrano::hive {

// Returns s between double quotes, each backslash and double quote escaped.
std::string Quote(std::string_view s);

// Reads the quoted text at the start of s (which begins with '"'): returns it, with what follows
// it in rest, or nothing with the reason in reason.
std::optional<std::string> Unquote(std::string_view s, std::string_view* rest, std::string* reason);

// Whether a quoted text holds the value exactly: a text value with its terminating NUL and no
// other NUL, CR or LF.
bool IsQuotableText(const Value& v);

}  // namespace veltrano::hive
