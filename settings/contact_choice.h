// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

class SettingsStore;

// How the contacts for the radio were chosen from a database too large for it.
enum class ChoiceMode { kCountries, kFirst };

// The remembered choice as the store holds it; each value is absent when it is not stored or is
// of another kind than the one it is written with.
struct StoredContactChoice {
  std::optional<std::vector<std::string>> countries;
  std::optional<ChoiceMode> mode;
  std::optional<bool> ascii;
  std::optional<bool> dedupe;
  // Fill the radio's places left by the countries with the nearest records.
  std::optional<bool> fill;
};

// Returns the choice remembered under Software\TYT\ContactChoice, all absent when that location
// is missing: Countries a text list (the rows of the order, most wanted first, each as
// FormatRowItem writes it: a country's name as bytes, or COUNTRY/REGION with backslashes before
// the names' backslashes, slashes and commas), Mode text ("countries" or "first"; any other text
// counts as absent), Ascii, Dedupe and Fill numbers (nonzero is true), and a number NoCountry
// that, when nonzero, adds the empty name (the records without a country) at the end of the
// countries. A Mode of "first" (written before there was a fill) reads as nothing chosen with
// Fill on, whatever Countries and Fill hold. Never throws beyond std::bad_alloc: what cannot be
// read counts as not stored.
StoredContactChoice ReadContactChoice();
StoredContactChoice ReadContactChoice(SettingsStore& store);

// A choice to remember: the rows in their order, each as FormatRowItem writes it (bytes,
// unchanged).
struct ContactChoice {
  std::vector<std::string> countries;
  ChoiceMode mode;
  bool ascii;
  bool dedupe;
  bool fill = true;
};

// Stores the values of choice, the rows in their order (Fill too). A name that holds a NUL cannot
// stand in the stored list (a NUL ends a name there) and is left out; the empty name, which would
// end the list, is stored as NoCountry 1 instead. Throws ERegistryException ("Fehler beim Setzen
// der Daten für '<name>'") for the first value that cannot be set.
void WriteContactChoice(const ContactChoice& choice);
void WriteContactChoice(SettingsStore& store, const ContactChoice& choice);

}  // namespace veltrano
