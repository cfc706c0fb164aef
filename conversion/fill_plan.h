// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/country_census.h"
#include "conversion/own_contacts.h"

// Which records fill the radio: the rows the user wants most, in their order, then (to fill the
// radio's places) the records nearest to them. Worked out on a census alone, without reading
// the database again, so that the dialog can recompute it at every tick and move.

namespace veltrano {

// A row as the command line and the store name it: a country (a name as the database spells it
// or a code of the contacts file, any ASCII letter case; "" for records without a country), or
// one region of it (COUNTRY/REGION; "" for records without a region).
struct RowItem {
  std::string country;
  std::optional<std::string> region;

  bool operator==(const RowItem&) const = default;
};

// Returns the item as the store and the command line write it: COUNTRY or COUNTRY/REGION, each
// backslash, slash and comma of the names behind a backslash. Never throws but bad_alloc.
std::string FormatRowItem(const RowItem& item);

// Reads one item written by FormatRowItem (a backslash takes the next byte as it is; the first
// slash not behind one ends the country), without the blanks around the country and the region.
// Returns nothing for a second slash not behind a backslash, or a backslash at the end.
std::optional<RowItem> ParseRowItem(std::string_view text);

// Returns the entries of a comma-separated list of items, as they stand (commas behind a
// backslash belong to the names); an empty text is one empty entry.
std::vector<std::string_view> SplitRowList(std::string_view text);

// Reads a comma-separated list of items (SplitRowList). Returns nothing when an item is empty or
// all blanks, or does not read (ParseRowItem).
std::optional<std::vector<RowItem>> ParseRowList(std::string_view text);

// A part of a row: a group of the census, whole or one of its regions.
struct RowPart {
  static constexpr std::size_t kWholeCountry = std::numeric_limits<std::size_t>::max();
  std::size_t group = 0;               // index in CountryCensus::Groups()
  std::size_t region = kWholeCountry;  // index in the group's regions, or the whole group

  bool operator==(const RowPart&) const = default;
};

// One row of the order: the records of its parts that no earlier row holds.
struct FillRow {
  std::vector<RowPart> parts;
};

// The dialog's rows: a country as it shows it (one group), and one region of it.
FillRow CountryRow(std::size_t group);
FillRow RegionRow(std::size_t group, std::size_t region);

// Returns the row that item names in census: every group whose name (ASCII letter case ignored)
// or code equals the item's country, as --country has always chosen them (" Germany " and
// "Germany" by the name, "Germany" and "Deutschland" by GER), with, for an item of a region, the
// region of each such group whose name equals it (ASCII letter case ignored). Nothing when the
// census holds no such records: a row that the database no longer has.
std::optional<FillRow> FindRow(const CountryCensus& census, const RowItem& item);

// What to fill the radio with.
struct FillRequest {
  std::vector<FillRow> rows;  // the order of the fill, most wanted first
  // Fill the places that the rows leave with the records nearest to them (see PlanFill).
  bool fill = true;
  // One contact per ID: each ID once, for its first record in the order of the fill; every count
  // is of distinct IDs.
  bool dedupe = false;
  std::size_t capacity = 100000;  // kRadioContactCapacity
  // The user's own contacts, which take the first places (their first capacity ones) and replace
  // the database's records of their IDs; they are no row, and no number of theirs is near.
  std::shared_ptr<const OwnContacts> own;
};

// What one row gives.
struct RowCount {
  // The records of the row that no earlier row holds (with dedupe: the distinct IDs that no
  // earlier row has), whether they fit or not.
  std::uint64_t count = 0;
  // The counts of the rows up to this one, added, the own contacts written before them.
  std::uint64_t runningTotal = 0;
  // How many of them go in: count, fewer for the row that the capacity cuts, 0 after it.
  std::uint64_t taken = 0;
};

// A group of the census that the fill takes records of, beyond the rows.
struct NearestGroup {
  std::size_t group = 0;  // index in CountryCensus::Groups()
  std::uint64_t taken = 0;
  // Whether records of the group that no row holds stay out (the capacity stopped the fill).
  bool inPart = false;
};

// The fill worked out.
struct FillPlan {
  std::vector<RowCount> rows;  // one for each row of the request, in its order
  // The first row that does not go in whole (rows[*cutRow].taken of rows[*cutRow].count), or
  // nothing when all rows fit.
  std::optional<std::size_t> cutRow;
  // The groups that the fill takes records of after the rows, in the order it first reaches
  // them: first the rest of the countries whose regions were chosen, then the nearest numbers.
  std::vector<NearestGroup> nearest;
  // The one the capacity stopped the fill in (an index in nearest), or nothing.
  std::optional<std::size_t> nearestCut;
  std::uint64_t nearestTotal = 0;  // the contacts that the fill adds to the rows'
  std::uint64_t own = 0;           // the own contacts written, first (RunOptions::ownLimit)
  std::uint64_t total = 0;         // the contacts written, own ones too: at most the capacity
  // By the census's record index: whether the record is written. The contacts file keeps the
  // database's order, whatever the order of the fill.
  std::shared_ptr<const std::vector<bool>> keep;
};

// Works out the fill (census with HasIds). The own contacts (request.own) take the first places;
// the database's records of their IDs stay out. The rest of the capacity is taken by the rows in
// their order, each in the database's order; then, with fill, by the records that no row holds:
// first the other records of the countries (groups) some of whose regions a row holds, together
// in the database's order; then the others ordered by how near the number of their ID's first
// three digits is to the nearest such number among the records of the rows (by that distance,
// then by the number, smaller first, then in the database's order); the records whose ID does not
// begin with three digits last. Where no record of the rows has such a number (nothing chosen
// among them), the records that no row holds go in the database's order. Never throws but
// bad_alloc.
FillPlan PlanFill(const CountryCensus& census, const FillRequest& request);

}  // namespace veltrano
