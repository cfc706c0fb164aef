// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/region_table.h"

#include <algorithm>

#include "conversion/record_split.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

struct RegionRow {
  const char* name;
  const char* code;
};

// Names are cut at 20 bytes as the user database carried them ("Bosnia and Hercegovi",
// "Mecklenburg-Vorpomme"); the first matching row wins.
constexpr RegionRow kRegionRows[] = {
    {"Canada", "CAN"},
    {"United States", "USA"},
    {"Greece", "GRC"},
    {"Netherlands", "NLD"},
    {"Belgium", "BEL"},
    {"France", "FRA"},
    {"Hungary", "HUN"},
    {"Bosnia and Hercegovi", "BIH"},
    {"Romania", "RO"},
    {"Switzerland", "CH"},
    {"Czech Republic", "CZ"},
    {"Slovakia", "SK"},
    {"United Kingdom", "UK"},
    {"Denmark", "DK"},
    {"Sweden", "SWE"},
    {"Norway", "NOR"},
    {"Finland", "FI"},
    {"Poland", "POL"},
    {"Portugal", "POR"},
    {"Luxemburg", "LX"},
    {"Ireland", "IRL"},
    {"Bulgaria", "BUL"},
    {"Slovenia", "SLO"},
    {"Macedonia", "MKD"},
    {"Liechtenstein", "LIE"},
    {"Puerto Rico", "PRI"},
    {"Dominican Republic", "DOM"},
    {"Trinidad and Tobago", "TTO"},
    {"United Arab Emirates", "UAE"},
    {"Malaysia", "MYS"},
    {"Australia", "AUS"},
    {"Philippines", "PHL"},
    {"Thailand", "THA"},
    {"New Zealand", "NZL"},
    {"South Africa", "RSA"},
    {"Argentina Republic", "ARG"},
    {"Germany", "GER"},
    {"Deutschland", "GER"},
    {"Sachsen-Anhalt", "SAH"},
    {"Saxony-Anhalt", "SAH"},
    {"Mecklenburg-Vorpomme", "MV"},
    {"cnty", "???"},
    {"Berlin", "BER"},
    {"Brandenburg", "BRA"},
    {"Schleswig-Holstein", "SH"},
    {"Hamburg", "HH"},
    {"Lower Saxony", "NDS"},
    {"Niedersachsen", "NDS"},
    {"Niedersachen", "NDS"},
    {"Bremen", "HB"},
    {"Hesse", "HE"},
    {"Hessen", "HE"},
    {"Nordrhein-Westfalen", "NRW"},
    {"Rheinland-Pfalz", "RLP"},
    {"Rhineland-Palatinate", "RLP"},
    {"Saarland", "SAR"},
    {"Baden-Wuerttemberg", "BW"},
    {"Bayern", "BAY"},
    {"Thuringia", "THG"},
    {"Thuringen", "THG"},
    {"Saxony", "SAC"},
    {"Sachsen", "SAC"},
};

}  // namespace

void FillRegionTable(ConversionLists& lists) {
  for (const RegionRow& row : kRegionRows) {
    // Stored protected, the form the fields have when they are looked up.
    lists.slRegionNames.Add(ProtectSpaces(row.name));
    lists.slRegionCodes.Add(row.code);
  }
}

std::size_t CountryRowOfCode(const ConversionLists& lists, std::string_view text) {
  const std::size_t rows = std::min(kCountryRows, lists.slRegionCodes.Count());
  for (std::size_t row = 0; row < rows; ++row) {
    if (ascii::EqualsIgnoringCase(lists.slRegionCodes[row], text)) return row;
  }
  return StringList::kNotFound;
}

}  // namespace veltrano
