// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/not_user_database.h"

#include <algorithm>

#include "conversion/fast_bytes.h"
#include "conversion/input_layout.h"
#include "errors/errors.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == kProtectedSpace || (c >= '\x01' && c <= ' '); }

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

bool IsHtmlStart(std::string_view start) {
  if (start.starts_with(kBom)) start.remove_prefix(kBom.size());
  while (!start.empty() && start.front() >= '\x01' && start.front() <= ' ') start.remove_prefix(1);
  return ascii::StartsWithIgnoringCase(start, "<html") ||
         ascii::StartsWithIgnoringCase(start, "<!doctype");
}

}  // namespace

void NonRecordLines::Add(std::string_view line) {
  if (line.starts_with(kBom)) line.remove_prefix(kBom.size());
  const std::string_view text = Trimmed(line);
  if (text.empty() || IsRadioIdHeader(line)) return;
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  ++telling_;
  if (std::count(text.begin(), text.end(), ';') > std::count(text.begin(), text.end(), ','))
    ++semicolons_;
}

ENotUserDatabase::Cause NotUserDatabaseCause(std::string_view start, const NonRecordLines& lines) {
  using Cause = ENotUserDatabase::Cause;
  if (start.starts_with("%PDF-")) return Cause::kPdf;
  if (start.starts_with("PK\x03\x04")) return Cause::kZip;
  if (start.starts_with("\xD0\xCF\x11\xE0")) return Cause::kOldSpreadsheet;
  if (IsHtmlStart(start)) return Cause::kHtml;
  if (2 * lines.Semicolons() > lines.Telling()) return Cause::kSemicolons;
  return Cause::kNoRecord;
}

std::string NotUserDatabaseMessage(ENotUserDatabase::Cause cause) {
  using Cause = ENotUserDatabase::Cause;
  const std::string prefix = "Not a user database: ";
  switch (cause) {
    case Cause::kPdf:
      return prefix + "it is a PDF document";
    case Cause::kZip:
      return prefix +
             "it is a ZIP archive or a spreadsheet (.xlsx, .ods); save the database as CSV";
    case Cause::kOldSpreadsheet:
      return prefix + "it is an old spreadsheet (.xls); save the database as CSV";
    case Cause::kHtml:
      return prefix + "it is an HTML page; download the database itself, not the page";
    case Cause::kSemicolons:
      return prefix + "its fields are separated by ';'; save it with commas";
    case Cause::kNoRecord:
      break;
  }
  return prefix + "no line of it has a 7-byte ID and more than three fields";
}

void RefuseNotUserDatabase(std::string_view start, std::int64_t accepted,
                           const NonRecordLines& lines) {
  if (accepted == 0 && lines.Telling() != 0) {
    const ENotUserDatabase::Cause cause = NotUserDatabaseCause(start, lines);
    throw ENotUserDatabase(NotUserDatabaseMessage(cause), cause);
  }
}

}  // namespace veltrano
