// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/record_split.h"

namespace veltrano {

// The orders in which user databases carry their fields.
enum class InputLayout {
  kAuto,        // radioid when the first line is its header, userdb otherwise
  kUserDb,      // ID, callsign, name, city, region, nickname, country: the contacts' own order
  kRadioId,     // radioid.net user.csv: ID, callsign, first name, last name, city, state, country
  kMd380Tools,  // the older public users.csv: ID, callsign, name, nickname, city, state, country
};

// Returns the layout named name ("auto", "userdb", "radioid", "md380tools"), or nothing.
std::optional<InputLayout> ParseInputLayout(std::string_view name);

// Returns whether a and b are the same but for the letter case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Returns whether line (spaces protected, as the run holds it) is the header of radioid.net's
// user.csv: RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY in any letter case,
// maybe after a UTF-8 byte order mark, maybe followed by more columns.
bool IsRadioIdHeader(std::string_view line);

// What a run makes of a line of the input, the same in every layout.
enum class LineKind {
  kPassedOver,  // three fields or fewer (a size line), or radioid.net's header: counted nowhere
  kIgnored,     // a record whose ID is not 7 bytes long: counted under "Lines ignored"
  kRecord,      // converted (or left out by the selection)
};

// Returns what the run makes of a line split into fields (SplitRecord, at most seven fields
// are enough), when it is not the header of the input's first line.
inline LineKind KindOfLine(const FieldList& fields) {
  if (fields.Count() <= 3) return LineKind::kPassedOver;
  return fields[0].size() == 7 ? LineKind::kRecord : LineKind::kIgnored;
}

// Returns whether firstLine (as it came, spaces not protected) begins a user database as the
// run reads one: it is radioid.net's header, or a record the run converts.
bool BeginsUserDatabase(std::string_view firstLine);

// Returns layout, with kAuto decided by the file's first line.
InputLayout ResolveLayout(InputLayout layout, std::string_view firstLine);

// Returns the log's line that names layout (not kAuto), the one a run reads an input in whose
// first line (spaces protected) is firstLine: "Layout: radioid.net user.csv" always, "Layout: user
// database" or "Layout: md380tools users.csv" when the first field of that line holds an ASCII
// letter, as a header's does, so that a header the run did not take for radioid.net's (quoted,
// separated by tabs, after two byte order marks) does not pass unseen; empty otherwise.
std::string_view LayoutLine(InputLayout layout, std::string_view firstLine);

// Puts the fields of a record of a layout into the order of a user database record, so that
// the contact line is composed from them as from that record. The fields it makes itself (the
// full name of a radioid record) live in the mapper until the next record.
class LayoutMapper {
 public:
  explicit LayoutMapper(InputLayout layout) : layout_(layout) {}
  // Whether records need mapping at all.
  bool Maps() const {
    return layout_ == InputLayout::kRadioId || layout_ == InputLayout::kMd380Tools;
  }
  // Reorders fields in place; afterwards it holds at least the seven fields of a record.
  void Map(FieldList& fields);

 private:
  InputLayout layout_;
  std::string name_;
};

}  // namespace veltrano
