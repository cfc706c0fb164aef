// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What the reader and the writer of the hive file share of REGEDIT4's text.
namespace veltrano::hive {

// The one root that the file holds; every section names a location below it.
inline constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
// regedit's line end; the reader takes a bare LF too.
inline constexpr std::string_view kEol = "\r\n";

// Returns s without the blanks (spaces, tabs) around it.
inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace veltrano::hive
