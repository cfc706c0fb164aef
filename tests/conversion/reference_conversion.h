// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain, slow conversion written straight from the rules, byte by byte and with a string per
// field, so that the engine's fast one can be compared against it byte for byte. It shares
// nothing with the engine but the region table's rows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/conversion_lists.h"

namespace veltrano::reference {

inline bool IsSeparatingBlank(unsigned char c) { return c >= 0x01 && c <= 0x20; }

// Every space becomes 0xA0 before a line is split.
inline std::string Protected(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == ' ' ? '\xA0' : c;
  return out;
}

// Every 0xA0 becomes a space again.
inline std::string Restored(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == '\xA0' ? ' ' : c;
  return out;
}

// The fields of a protected line, all of them.
inline std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> fields;
  std::size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < s.size() && IsSeparatingBlank(static_cast<unsigned char>(s[p]))) ++p;
  };
  skipBlanks();
  while (p < s.size()) {
    std::string field;
    if (s[p] == '"') {
      // Up to and including the closing quote, a doubled quote read as one; then the last byte
      // goes, which for a closed field is its closing quote.
      ++p;
      while (p < s.size()) {
        if (s[p] == '"' && p + 1 < s.size() && s[p + 1] == '"') {
          field += '"';
          p += 2;
        } else if (s[p] == '"') {
          field += '"';
          ++p;
          break;
        } else {
          field += s[p++];
        }
      }
      if (!field.empty()) field.pop_back();
    } else {
      const std::size_t start = p;
      while (p < s.size() && !IsSeparatingBlank(static_cast<unsigned char>(s[p])) && s[p] != ',')
        ++p;
      field.assign(s.substr(start, p - start));
    }
    fields.push_back(std::move(field));
    skipBlanks();
    if (p < s.size() && s[p] == ',') {
      if (p + 1 == s.size()) fields.emplace_back();
      ++p;
      skipBlanks();
    }
  }
  return fields;
}

inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The code of the first table row whose name equals field when ASCII letter case is ignored,
// or field itself.
inline std::string Abbreviated(const ConversionLists& table, const std::string& field) {
  for (std::size_t row = 0; row < table.slRegionNames.Count(); ++row) {
    const std::string& name = table.slRegionNames[row];
    if (name.size() != field.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size(); ++i)
      same = same && UpperAscii(name[i]) == UpperAscii(field[i]);
    if (same) return table.slRegionCodes[row];
  }
  return field;
}

inline bool AllBytesAtMost0x20(const std::string& text, bool orA0) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && !(orA0 && byte == 0xA0)) return false;
  }
  return true;
}

// The contact line of a record's fields (missing ones read as empty), without CR LF.
inline std::string ContactLine(std::vector<std::string> fields, const ConversionLists& table) {
  fields.resize(std::max<std::size_t>(fields.size(), 7));
  const std::string& callsign = fields[1];
  std::string shortName;
  if (callsign.size() < 15) {
    shortName = fields[5];
    if (AllBytesAtMost0x20(shortName, true)) {
      shortName = fields[2];
      const std::size_t space = shortName.find_first_of(" \xA0");
      if (space != std::string::npos) shortName.resize(space);
    }
    if (shortName.size() > 15 - callsign.size()) shortName.resize(15 - callsign.size());
  }
  const std::string region = Abbreviated(table, fields[4]);
  std::string line = fields[0];
  line += ',';
  line += callsign;
  line += ' ';
  line += Restored(shortName);
  if (!AllBytesAtMost0x20(fields[3], false)) {
    line += ',';
    line += Restored(fields[3]);
  }
  if (!AllBytesAtMost0x20(region, false)) {
    line += '|';
    line += Restored(region);
  }
  line += '|';
  line += Restored(Abbreviated(table, fields[6]));
  return line;
}

// The orders of fields the engine reads; kDetect takes kRadioId when the first line is the
// header of radioid.net's user.csv.
enum class Order { kDetect, kUserDb, kRadioId, kMd380Tools };

inline bool IsRadioIdHeader(std::string line) {
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  for (char& c : line) c = UpperAscii(c);
  const std::string header = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY";
  return line == header || line.rfind(header + ",", 0) == 0;
}

// A record's fields (protected) in the database's order.
inline std::vector<std::string> InDatabaseOrder(std::vector<std::string> f, Order order) {
  f.resize(std::max<std::size_t>(f.size(), 7));
  if (order == Order::kMd380Tools) return {f[0], f[1], f[2], f[4], f[5], f[3], f[6]};
  if (order != Order::kRadioId) return f;
  const std::string name = AllBytesAtMost0x20(f[3], true) ? f[2] : f[2] + "\xA0" + f[3];
  return {f[0], f[1], name, f[4], f[5], f[2], f[6]};
}

// The lines of a user database's bytes: up to the first NUL, cut at CR LF, CR and LF.
inline std::vector<std::string> Lines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

// Whether the bytes begin UTF-16 text, which the engine refuses: a byte order mark FF FE or FE FF,
// or at least four pairs among the first 128 bytes, of which the first four and three quarters
// of all hold a NUL on the same side and none on the other.
inline bool IsUtf16(std::string_view bytes) {
  if (bytes.size() >= 2 &&
      ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return true;
  const std::size_t pairs = std::min<std::size_t>(bytes.size(), 128) / 2;
  if (pairs < 4) return false;
  for (std::size_t side = 0; side < 2; ++side) {
    std::size_t nuls = 0;
    bool firstFour = true;
    for (std::size_t i = 0; i < pairs; ++i) {
      const bool nul = bytes[2 * i + side] == '\0' && bytes[2 * i + 1 - side] != '\0';
      if (i < 4 && !nul) firstFour = false;
      if (nul) ++nuls;
    }
    if (firstFour && nuls * 4 >= pairs * 3) return true;
  }
  return false;
}

// What a run shows for a user database's bytes: its lines, the layout told from the first one,
// the contacts file's bytes, the two counters, and the parts that the progress bar is set to
// between its first 0 and its final total: the index of every line that is a multiple of 100
// and splits into more than 3 fields, but for radioid.net's header where it names the layout.
struct Run {
  std::vector<std::string> lines;
  bool radioId = false;
  // The log's line that names the layout: always for radioid.net's, for the others when the first
  // field of the first line (of the first 128 bytes) holds an ASCII letter, as a header's does.
  std::string layoutLine;
  std::string contacts;
  std::int64_t accepted = 0;
  std::int64_t ignored = 0;
  std::vector<std::uint32_t> parts;
  // The log's line after "Lines found: " where a NUL ended the input, or empty.
  std::string nulLine;
  // The message of the refusal of an input that is no user database, or empty.
  std::string refusal;
};

// Where the input's first NUL stands: "Reading stopped at a NUL byte in line N (byte B); ...",
// N counted from 1 (a NUL right after a line end is in the next line), B from 0; or empty.
inline std::string NulLine(std::string_view bytes) {
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) return {};
  std::uint64_t line = 1;
  for (std::size_t i = 0; i < nul; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == nul || bytes[i + 1] != '\n'))) ++line;
  }
  return "Reading stopped at a NUL byte in line " + std::to_string(line) + " (byte " +
         std::to_string(nul) + "); the rest of the file is not read.";
}

// Whether a line that gave no record tells that its input is no user database: it is not blank
// (spaces, 0xA0 and bytes 1 to 32), not a lone number after a byte order mark and blanks, and
// not radioid.net's header.
inline bool Tells(std::string line) {
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  if (IsRadioIdHeader(line)) return false;
  const auto blank = [](char c) {
    return c == '\xA0' || IsSeparatingBlank(static_cast<unsigned char>(c));
  };
  std::size_t first = 0;
  std::size_t end = line.size();
  while (first < end && blank(line[first])) ++first;
  while (end > first && blank(line[end - 1])) --end;
  if (first == end) return false;
  return !std::all_of(line.begin() + static_cast<std::ptrdiff_t>(first),
                      line.begin() + static_cast<std::ptrdiff_t>(end),
                      [](char c) { return c >= '0' && c <= '9'; });
}

// The message of the refusal of input (its bytes before the first NUL) whose telling lines are
// lines, of which semicolons hold more ';' than ','.
inline std::string Refusal(std::string_view input, std::size_t telling, std::size_t semicolons) {
  const std::string start(input.substr(0, 128));
  std::string html = start.rfind("\xEF\xBB\xBF", 0) == 0 ? start.substr(3) : start;
  while (!html.empty() && IsSeparatingBlank(static_cast<unsigned char>(html[0]))) html.erase(0, 1);
  for (char& c : html) c = UpperAscii(c);
  const std::string prefix = "Not a user database: ";
  if (start.rfind("%PDF-", 0) == 0) return prefix + "it is a PDF document";
  if (start.rfind("PK\x03\x04", 0) == 0)
    return prefix + "it is a ZIP archive or a spreadsheet (.xlsx, .ods); save the database as CSV";
  if (start.rfind("\xD0\xCF\x11\xE0", 0) == 0)
    return prefix + "it is an old spreadsheet (.xls); save the database as CSV";
  if (html.rfind("<HTML", 0) == 0 || html.rfind("<!DOCTYPE", 0) == 0)
    return prefix + "it is an HTML page; download the database itself, not the page";
  if (semicolons * 2 > telling)
    return prefix + "its fields are separated by ';'; save it with commas";
  return prefix + "no line of it has a 7-byte ID and more than three fields";
}

inline Run Converted(std::string_view bytes, const ConversionLists& table,
                     Order order = Order::kDetect) {
  Run run;
  run.lines = Lines(bytes);
  if (order == Order::kDetect) {
    order =
        !run.lines.empty() && IsRadioIdHeader(run.lines.front()) ? Order::kRadioId : Order::kUserDb;
  }
  run.radioId = order == Order::kRadioId;
  run.nulLine = NulLine(bytes);
  std::size_t telling = 0;
  std::size_t semicolons = 0;
  const auto gaveNoRecord = [&](const std::string& line) {
    if (!Tells(line)) return;
    ++telling;
    if (std::count(line.begin(), line.end(), ';') > std::count(line.begin(), line.end(), ','))
      ++semicolons;
  };
  const std::vector<std::string> start = Lines(bytes.substr(0, 128));
  const std::vector<std::string> first =
      start.empty() ? std::vector<std::string>() : Split(Protected(start.front()));
  const bool letter = !first.empty() && std::any_of(first[0].begin(), first[0].end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
  run.layoutLine = run.radioId                   ? "Layout: radioid.net user.csv"
                   : !letter                     ? ""
                   : order == Order::kMd380Tools ? "Layout: md380tools users.csv"
                                                 : "Layout: user database";
  for (std::size_t i = 0; i < run.lines.size(); ++i) {
    std::vector<std::string> fields = Split(Protected(run.lines[i]));
    if (fields.size() <= 3) {
      gaveNoRecord(run.lines[i]);
      continue;
    }
    // radioid.net's header counts nowhere where it names the layout.
    if (i == 0 && run.radioId && IsRadioIdHeader(run.lines[0])) continue;
    if (i % 100 == 0) run.parts.push_back(static_cast<std::uint32_t>(i));
    if (fields[0].size() != 7) {
      ++run.ignored;
      gaveNoRecord(run.lines[i]);
      continue;
    }
    ++run.accepted;
    run.contacts += ContactLine(InDatabaseOrder(std::move(fields), order), table);
    run.contacts += "\r\n";
  }
  if (run.accepted == 0 && telling != 0)
    run.refusal = Refusal(bytes.substr(0, bytes.find('\0')), telling, semicolons);
  return run;
}

// The contacts file's bytes for a user database's bytes.
inline std::string Contacts(std::string_view bytes, const ConversionLists& table,
                            Order order = Order::kDetect) {
  return Converted(bytes, table, order).contacts;
}

}  // namespace veltrano::reference
