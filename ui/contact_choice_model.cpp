// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_model.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "conversion/ascii_names.h"
#include "conversion/record_selection.h"
#include "conversion/record_split.h"
#include "conversion/transform.h"
#include "reporter/program_language.h"

namespace veltrano {

namespace {

struct TerritoryCode {
  const char* territory;  // ISO 3166 alpha-2
  const char* code;       // the region table's code of that country
};

// The countries that the region table abbreviates, by the code the system gives its territory;
// the other territories are found by their English name.
constexpr TerritoryCode kTerritoryCodes[] = {
    {"CA", "CAN"}, {"US", "USA"}, {"GR", "GRC"}, {"NL", "NLD"}, {"BE", "BEL"}, {"FR", "FRA"},
    {"HU", "HUN"}, {"BA", "BIH"}, {"RO", "RO"},  {"CH", "CH"},  {"CZ", "CZ"},  {"SK", "SK"},
    {"GB", "UK"},  {"DK", "DK"},  {"SE", "SWE"}, {"NO", "NOR"}, {"FI", "FI"},  {"PL", "POL"},
    {"PT", "POR"}, {"LU", "LX"},  {"IE", "IRL"}, {"BG", "BUL"}, {"SI", "SLO"}, {"MK", "MKD"},
    {"LI", "LIE"}, {"PR", "PRI"}, {"DO", "DOM"}, {"TT", "TTO"}, {"AE", "UAE"}, {"MY", "MYS"},
    {"AU", "AUS"}, {"PH", "PHL"}, {"TH", "THA"}, {"NZ", "NZL"}, {"ZA", "RSA"}, {"AR", "ARG"},
    {"DE", "GER"},
};

QString Capacity() { return GroupedNumber(kRadioContactCapacity); }

// A number as the dialog shows it: grouped as the program's language groups thousands (its
// locale's separator: "100.000", "100 000"); the program's own texts group with commas.
QString ShownNumber(std::uint64_t number) {
  const Language language = CurrentLanguage();
  if (language == Language::C) return GroupedNumber(number);
  return LocaleOf(language).toString(static_cast<qulonglong>(number));
}

bool Selects(const std::string& name, const CountryGroup& group) {
  return CountryMatcher({name}).Matches(ProtectSpaces(group.name), group.code);
}

}  // namespace

QString GroupedNumber(std::uint64_t number) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return QString::fromLatin1(digits);
}

QString ContactChoiceCancelledLine() {
  return QStringLiteral("Nothing written: the choice of contacts was cancelled.");
}

QString CapacityAdvice(std::uint64_t written) {
  return QStringLiteral(
             "Warning: %1 contacts written; the radio takes the first %2. Choose fewer countries "
             "or tick \"One contact per ID\" next time.")
      .arg(GroupedNumber(written), Capacity());
}

ContactChoiceModel::ContactChoiceModel(const CountryCensus& census,
                                       const StoredContactChoice& stored,
                                       std::optional<QString> asciiUnavailable,
                                       const QString& territory, QObject* parent)
    : QAbstractListModel(parent),
      census_(census),
      asciiUnavailable_(std::move(asciiUnavailable)),
      storedAscii_(stored.ascii),
      ascii_(AsciiAvailable() && stored.ascii.value_or(false)),
      dedupe_(stored.dedupe.value_or(false)),
      preferFirst_(stored.mode == ChoiceMode::kFirst) {
  for (const CountryGroup& group : census_.Groups()) {
    // The log names the records without a country as "(no country)" in every language.
    QString text = group.name.empty() ? tr("(no country)") : DisplayName(group.name);
    if (!group.code.empty()) text += QStringLiteral(" (") + QString::fromLatin1(group.code) + u')';
    texts_.push_back(text + QStringLiteral(" \u2014 ") + ShownNumber(group.records));
  }
  shown_.assign(texts_.size(), true);
  if (stored.countries) {
    ChooseStored(*stored.countries);
  } else {
    ChooseTerritory(territory);
  }
  Refresh();
}

QString ContactChoiceModel::DisplayName(const std::string& name) const {
  if (name.empty()) return QStringLiteral("(no country)");
  // The census restored the spaces of the name, 0xA0 bytes of "\xC3\xA0" (à) among them; with
  // the spaces protected again the name decodes as the ASCII names decode the field.
  return QString::fromStdU16String(DecodeNameBytes(ProtectSpaces(name), true));
}

void ContactChoiceModel::ChooseStored(const std::vector<std::string>& names) {
  const std::vector<CountryGroup>& groups = census_.Groups();
  for (const std::string& name : names) {
    const bool held = std::any_of(groups.begin(), groups.end(), [&name](const CountryGroup& group) {
      return group.name == name;
    });
    if (held) {
      Choose(name);
    } else if (std::find(unshown_.begin(), unshown_.end(), name) == unshown_.end()) {
      unshown_.push_back(name);
    }
  }
}

void ContactChoiceModel::ChooseTerritory(const QString& territory) {
  const QString iso = territory.toUpper();
  if (iso.isEmpty()) return;
  const auto* const row = std::find_if(
      std::begin(kTerritoryCodes), std::end(kTerritoryCodes),
      [&iso](const TerritoryCode& entry) { return iso == QLatin1String(entry.territory); });
  if (row != std::end(kTerritoryCodes)) {
    for (const CountryGroup& group : census_.Groups()) {
      if (group.code == row->code) Choose(group.name);
    }
    return;
  }
  const QLocale::Territory known = QLocale::codeToTerritory(iso);
  if (known == QLocale::AnyTerritory) return;
  const QString english = QLocale::territoryToString(known);
  for (const CountryGroup& group : census_.Groups()) {
    if (!group.name.empty() && DisplayName(group.name).compare(english, Qt::CaseInsensitive) == 0)
      Choose(group.name);
  }
}

void ContactChoiceModel::Choose(const std::string& name) {
  if (std::find(chosen_.begin(), chosen_.end(), name) != chosen_.end()) return;
  chosen_.push_back(name);
  // The log and the store name the countries in the list's order, whatever order they came in.
  const std::vector<CountryGroup>& groups = census_.Groups();
  const auto rowOf = [&groups](const std::string& chosen) {
    return std::find_if(groups.begin(), groups.end(),
                        [&chosen](const CountryGroup& group) { return group.name == chosen; }) -
           groups.begin();
  };
  std::stable_sort(
      chosen_.begin(), chosen_.end(),
      [&rowOf](const std::string& a, const std::string& b) { return rowOf(a) < rowOf(b); });
}

void ContactChoiceModel::Refresh() {
  const std::vector<CountryGroup>& groups = census_.Groups();
  const CountryMatcher matcher(chosen_);
  selected_.clear();
  for (const CountryGroup& group : groups)
    selected_.push_back(matcher.Matches(ProtectSpaces(group.name), group.code));
  total_ = census_.Chosen(chosen_, dedupe_);
}

int ContactChoiceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant ContactChoiceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return RowText(index.row());
  if (role == Qt::CheckStateRole) return Chosen(index.row()) ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool ContactChoiceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
  SetChosen(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags ContactChoiceModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
         Qt::ItemNeverHasChildren;
}

QString ContactChoiceModel::RowText(int row) const { return texts_[static_cast<std::size_t>(row)]; }

bool ContactChoiceModel::Chosen(int row) const { return selected_[static_cast<std::size_t>(row)]; }

void ContactChoiceModel::SetChosen(int row, bool chosen) {
  if (Chosen(row) == chosen) return;
  const CountryGroup& group = census_.Groups()[static_cast<std::size_t>(row)];
  if (chosen) {
    Choose(group.name);
  } else {
    std::erase_if(chosen_, [&group](const std::string& name) { return Selects(name, group); });
  }
  preferFirst_ = false;
  Refresh();
  if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
  emit choiceChanged();
}

void ContactChoiceModel::SetFilter(const QString& filter) {
  for (std::size_t row = 0; row < texts_.size(); ++row)
    shown_[row] = texts_[row].contains(filter, Qt::CaseInsensitive);
}

bool ContactChoiceModel::Shown(int row) const { return shown_[static_cast<std::size_t>(row)]; }

void ContactChoiceModel::SetAscii(bool ascii) {
  if (!AsciiAvailable() || ascii == ascii_) return;
  ascii_ = ascii;
  emit choiceChanged();
}

void ContactChoiceModel::SetDedupe(bool dedupe) {
  if (dedupe == dedupe_) return;
  dedupe_ = dedupe;
  Refresh();
  emit choiceChanged();
}

QString ContactChoiceModel::HoldsText() const {
  return tr("This database holds %1 contacts; the radio takes %2.")
      .arg(ShownNumber(census_.Records()), ShownNumber(kRadioContactCapacity));
}

std::uint64_t ContactChoiceModel::ChosenTotal() const { return total_; }

bool ContactChoiceModel::OverCapacity() const { return total_ > kRadioContactCapacity; }

QString ContactChoiceModel::TotalText() const {
  const QString capacity = ShownNumber(kRadioContactCapacity);
  QString text = tr("%1 of %2 chosen").arg(ShownNumber(total_), capacity);
  if (OverCapacity())
    text += tr(" — more than the radio takes: it keeps the first %1").arg(capacity);
  return text;
}

ChoiceMode ContactChoiceModel::DefaultMode() const {
  return preferFirst_ || chosen_.empty() ? ChoiceMode::kFirst : ChoiceMode::kCountries;
}

RunOptions ContactChoiceModel::OptionsFor(ChoiceMode mode) const {
  RunOptions options;
  if (mode == ChoiceMode::kCountries) {
    options.selection.countries = chosen_;
  } else {
    options.selection.limit = kRadioContactCapacity;
  }
  options.selection.dedupe = dedupe_;
  options.ascii = ascii_;
  return options;
}

ContactChoice ContactChoiceModel::ChoiceToStore(ChoiceMode mode) const {
  ContactChoice choice{chosen_, mode, ascii_, dedupe_};
  // The user did not untick what the list did not show.
  choice.countries.insert(choice.countries.end(), unshown_.begin(), unshown_.end());
  if (!AsciiAvailable()) choice.ascii = storedAscii_.value_or(false);
  return choice;
}

QString ContactChoiceModel::LogLine(ChoiceMode mode) const {
  QStringList names;
  for (const std::string& name : chosen_) names << DisplayName(name);
  QString line = QStringLiteral("Contacts chosen: ") +
                 (mode == ChoiceMode::kCountries ? names.join(QStringLiteral(", "))
                                                 : QStringLiteral("the first ") + Capacity());
  QStringList hows;
  if (dedupe_) hows << QStringLiteral("one contact per ID");
  if (ascii_) hows << QStringLiteral("names in ASCII");
  if (!hows.isEmpty()) line += QStringLiteral(" (") + hows.join(QStringLiteral(", ")) + u')';
  return line;
}

}  // namespace veltrano
