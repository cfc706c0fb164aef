// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_model.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "conversion/ascii_names.h"
#include "conversion/record_selection.h"
#include "conversion/record_split.h"
#include "conversion/transform.h"
#include "reporter/program_language.h"
#include "text/ascii_case.h"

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

// A number as the dialog shows it: grouped as the program's language groups thousands (its
// locale's separator: "100.000", "100 000"); the program's own texts group with commas.
QString ShownNumber(std::uint64_t number) {
  const Language language = CurrentLanguage();
  if (language == Language::C) return GroupedNumber(number);
  return LocaleOf(language).toString(static_cast<qulonglong>(number));
}

// A country's or region's name as the command line compares it: without the blanks around it,
// its spaces protected, ASCII letter case folded.
std::string Key(std::string_view name) {
  return ascii::UpperCased(TrimmedCountry(ProtectSpaces(name)));
}

// The mime type of a row of "Most wanted first" dragged to another place in it.
constexpr char kOrderRowType[] = "application/x-veltrano-order-row";

QString Translated(bool translated, const char* text) {
  return translated ? QCoreApplication::translate("veltrano::ContactChoiceModel", text)
                    : QString::fromUtf8(text);
}

}  // namespace

QString GroupedNumber(std::uint64_t number) {
  // The program's own texts group thousands as English does, whatever the system's locale.
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qulonglong>(number));
}

QString ContactChoiceCancelledLine() {
  return QStringLiteral("Nothing written: the choice of contacts was cancelled.");
}

ContactChoiceModel::ContactChoiceModel(const CountryCensus& census,
                                       const StoredContactChoice& stored,
                                       std::optional<QString> asciiUnavailable,
                                       const QString& territory, std::size_t capacity,
                                       QObject* parent)
    : QAbstractItemModel(parent),
      census_(census),
      asciiUnavailable_(std::move(asciiUnavailable)),
      storedAscii_(stored.ascii),
      ascii_(AsciiAvailable() && stored.ascii.value_or(false)),
      dedupe_(stored.dedupe.value_or(false)),
      fill_(stored.fill.value_or(true)),
      capacity_(capacity),
      order_(new ContactChoiceOrder(*this)) {
  const std::vector<CountryGroup>& groups = census_.Groups();
  std::size_t regions = 0;
  for (const CountryGroup& group : groups) {
    QString text = DisplayName(group.name, true);
    if (!group.code.empty()) text += QStringLiteral(" (") + QString::fromLatin1(group.code) + u')';
    texts_.push_back(text);
    regionStart_.push_back(regions);
    regions += group.regions.size();
  }
  regionStart_.push_back(regions);
  if (dedupe_) CountDistinctIds();
  // The rows of a stored list are found by a lookup each, not by a pass over every group: a
  // list of 200,000 names or a database of 100,000 countries opens at once.
  for (std::size_t group = 0; group < groups.size(); ++group) {
    groupsOf_[Key(groups[group].name)].push_back(group);
    if (!groups[group].code.empty()) {
      std::vector<std::size_t>& byCode = groupsOf_[ascii::UpperCased(groups[group].code)];
      if (byCode.empty() || byCode.back() != group) byCode.push_back(group);
    }
  }
  wholeChosen_.assign(groups.size(), 0);
  regionsChosen_.assign(groups.size(), 0);
  regionChosen_.assign(regions, 0);
  if (stored.countries) {
    ChooseStored(*stored.countries);
  } else {
    ChooseTerritory(territory);
  }
  toldWhole_ = wholeChosen_;
  toldRegions_ = regionsChosen_;
  toldRegion_ = regionChosen_;
  Recompute();
}

ContactChoiceModel::~ContactChoiceModel() = default;

QString ContactChoiceModel::DisplayName(const std::string& name, bool translated) const {
  // The log names the records without a country as "(no country)" in every language.
  if (name.empty()) return translated ? tr("(no country)") : QStringLiteral("(no country)");
  // The census restored the spaces of the name, 0xA0 bytes of "\xC3\xA0" (à) among them; with
  // the spaces protected again the name decodes as the ASCII names decode the field.
  return QString::fromStdU16String(DecodeNameBytes(ProtectSpaces(name), true));
}

QString ContactChoiceModel::RegionName(const RegionGroup& region, bool translated) const {
  if (region.name.empty()) return translated ? tr("(no region)") : QStringLiteral("(no region)");
  QString text = QString::fromStdU16String(DecodeNameBytes(ProtectSpaces(region.name), true));
  if (!region.code.empty()) text += QStringLiteral(" (") + QString::fromLatin1(region.code) + u')';
  return text;
}

QString ContactChoiceModel::ChosenName(const FillRow& row, bool translated) const {
  const RowPart& first = row.parts.front();
  const CountryGroup& group = census_.Groups()[first.group];
  const QString country = DisplayName(group.name, translated);
  if (first.region == RowPart::kWholeCountry) return country;
  return RegionName(group.regions[first.region], translated) + QStringLiteral(", ") + country;
}

void ContactChoiceModel::ChooseStored(const std::vector<std::string>& items) {
  std::unordered_set<std::string> unshown;
  for (const std::string& text : items) {
    const std::optional<RowItem> item = ParseRowItem(text);
    if (item && Choose(*item)) continue;
    if (unshown.insert(text).second) unshown_.push_back(text);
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
      if (group.code == row->code) Choose(RowItem{group.name, std::nullopt});
    }
    return;
  }
  const QLocale::Territory known = QLocale::codeToTerritory(iso);
  if (known == QLocale::AnyTerritory) return;
  const QString english = QLocale::territoryToString(known);
  for (const CountryGroup& group : census_.Groups()) {
    if (!group.name.empty() &&
        DisplayName(group.name, false).compare(english, Qt::CaseInsensitive) == 0)
      Choose(RowItem{group.name, std::nullopt});
  }
}

bool ContactChoiceModel::Choose(const RowItem& item, std::optional<std::size_t> at) {
  if (std::any_of(rows_.begin(), rows_.end(),
                  [&item](const ChosenRow& chosen) { return chosen.item == item; }))
    return true;
  std::optional<FillRow> row = Find(item);
  if (!row) return false;
  ChosenRow chosen{item, std::move(*row)};
  Mark(chosen.row, 1);
  rows_.insert(at ? rows_.begin() + static_cast<std::ptrdiff_t>(*at) : rows_.end(),
               std::move(chosen));
  return true;
}

std::optional<FillRow> ContactChoiceModel::Find(const RowItem& item) const {
  // The groups whose name or code the item names, in the census's order, as FindRow takes them.
  const auto found = groupsOf_.find(Key(item.country));
  if (found == groupsOf_.end()) return std::nullopt;
  std::vector<std::size_t> groups = found->second;
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  FillRow row;
  const std::string region = item.region ? Key(*item.region) : std::string();
  for (const std::size_t group : groups) {
    if (!item.region) {
      row.parts.push_back({group, RowPart::kWholeCountry});
      continue;
    }
    const std::vector<RegionGroup>& regions = census_.Groups()[group].regions;
    for (std::size_t at = 0; at < regions.size(); ++at) {
      if (Key(regions[at].name) == region) row.parts.push_back({group, at});
    }
  }
  if (row.parts.empty()) return std::nullopt;
  return row;
}

void ContactChoiceModel::Mark(const FillRow& row, int by) {
  const auto step = [by](std::uint32_t& count) { count = by > 0 ? count + 1 : count - 1; };
  for (const RowPart& part : row.parts) {
    if (part.region == RowPart::kWholeCountry) {
      step(wholeChosen_[part.group]);
    } else {
      std::uint32_t& holders = regionChosen_[RegionKey(part.group, part.region)];
      if (holders == 0) ++regionsChosen_[part.group];
      step(holders);
      if (holders == 0) --regionsChosen_[part.group];
    }
  }
}

void ContactChoiceModel::Recompute() {
  FillRequest request;
  for (const ChosenRow& chosen : rows_) request.rows.push_back(chosen.row);
  request.fill = fill_;
  request.dedupe = dedupe_;
  request.capacity = capacity_;
  request.own = OwnInUse();
  plan_ = PlanFill(census_, request);
  order_->Reset();
}

void ContactChoiceModel::ChoiceChanged() {
  Recompute();
  // A name chooses groups all over the list: the rows whose state changed since the views last
  // heard of it are told, and no others (a list may hold 100,000 countries).
  for (std::size_t group = 0; group < wholeChosen_.size(); ++group) {
    const std::size_t first = regionStart_[group];
    const std::size_t end = regionStart_[group + 1];
    const bool changed = wholeChosen_[group] != toldWhole_[group] ||
                         regionsChosen_[group] != toldRegions_[group] ||
                         !std::equal(regionChosen_.begin() + first, regionChosen_.begin() + end,
                                     toldRegion_.begin() + first);
    if (!changed) continue;
    const QModelIndex country = index(static_cast<int>(group), 0);
    emit dataChanged(country, country, {Qt::CheckStateRole});
    if (end > first)
      emit dataChanged(index(0, 0, country), index(static_cast<int>(end - first) - 1, 0, country),
                       {Qt::CheckStateRole});
  }
  toldWhole_ = wholeChosen_;
  toldRegions_ = regionsChosen_;
  toldRegion_ = regionChosen_;
  emit choiceChanged();
}

QModelIndex ContactChoiceModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  // A country's internal id is 0; a region's is its country's row plus 1.
  if (!parent.isValid()) return createIndex(row, column, quintptr{0});
  return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex ContactChoiceModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == 0) return {};
  return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr{0});
}

int ContactChoiceModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(texts_.size());
  if (parent.internalId() != 0 || parent.column() != 0) return 0;
  return static_cast<int>(census_.Groups()[static_cast<std::size_t>(parent.row())].regions.size());
}

int ContactChoiceModel::columnCount(const QModelIndex&) const { return 1; }

QVariant ContactChoiceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (index.internalId() == 0) {
    const auto group = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole) return RowText(static_cast<int>(group));
    if (role == Qt::CheckStateRole) {
      if (wholeChosen_[group] != 0 ||
          (regionsChosen_[group] > 0 &&
           regionsChosen_[group] == census_.Groups()[group].regions.size()))
        return Qt::Checked;
      return regionsChosen_[group] > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
    }
    return {};
  }
  const auto group = static_cast<std::size_t>(index.internalId() - 1);
  const auto region = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole) {
    const RegionGroup& shown = census_.Groups()[group].regions[region];
    return RegionName(shown, true) + QStringLiteral(" \u2014 ") +
           ShownNumber(RegionCount(group, region));
  }
  if (role == Qt::CheckStateRole)
    return wholeChosen_[group] != 0 || regionChosen_[RegionKey(group, region)] != 0 ? Qt::Checked
                                                                                    : Qt::Unchecked;
  return {};
}

bool ContactChoiceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid()) return false;
  const bool chosen = value.toInt() == Qt::Checked;
  if (index.internalId() == 0) {
    SetChosen(index.row(), chosen);
  } else {
    SetRegionChosen(static_cast<int>(index.internalId() - 1), index.row(), chosen);
  }
  return true;
}

Qt::ItemFlags ContactChoiceModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  if (index.internalId() != 0) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

QString ContactChoiceModel::RowText(int row) const {
  const auto group = static_cast<std::size_t>(row);
  return texts_[group] + QStringLiteral(" \u2014 ") + ShownNumber(GroupCount(group));
}

std::uint64_t ContactChoiceModel::GroupCount(std::size_t group) const {
  return dedupe_ && !distinctInGroup_.empty() ? distinctInGroup_[group]
                                              : census_.Groups()[group].records;
}

std::uint64_t ContactChoiceModel::RegionCount(std::size_t group, std::size_t region) const {
  return dedupe_ && !distinctInRegion_.empty() ? distinctInRegion_[RegionKey(group, region)]
                                               : census_.Groups()[group].regions[region].records;
}

void ContactChoiceModel::CountDistinctIds() {
  if (!distinctInGroup_.empty() || !census_.HasIds()) return;
  // Each record as (place, ID) with the place in the high half, sorted: the distinct pairs of a
  // place are its distinct IDs. Two sorts of the records, a few tens of milliseconds on today's
  // database, once.
  std::vector<std::uint64_t> inGroup, inRegion;
  inGroup.reserve(census_.Records());
  inRegion.reserve(census_.Records());
  for (std::uint64_t i = 0; i < census_.Records(); ++i) {
    const CensusRecord record = census_.Record(i);
    inGroup.push_back(std::uint64_t{record.group} << 32 | record.id);
    // A country whose records name no region shows none.
    if (record.region < census_.Groups()[record.group].regions.size())
      inRegion.push_back(std::uint64_t{RegionKey(record.group, record.region)} << 32 | record.id);
  }
  const auto count = [](std::vector<std::uint64_t>& pairs, std::size_t places) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::vector<std::uint64_t> counts(places, 0);
    for (const std::uint64_t pair : pairs) ++counts[pair >> 32];
    return counts;
  };
  distinctInGroup_ = count(inGroup, census_.Groups().size());
  distinctInRegion_ = count(inRegion, regionStart_.back());
}

bool ContactChoiceModel::Chosen(int row) const {
  return data(index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ContactChoiceModel::SetChosen(int row, bool chosen) {
  const auto group = static_cast<std::size_t>(row);
  if (chosen) {
    if (Chosen(row)) return;
    Choose(RowItem{census_.Groups()[group].name, std::nullopt});
  } else {
    if (wholeChosen_[group] == 0 && regionsChosen_[group] == 0) return;
    // Every row that holds records of the country goes, and with it what it held elsewhere.
    std::erase_if(rows_, [this, group](const ChosenRow& entry) {
      const bool holds = std::any_of(entry.row.parts.begin(), entry.row.parts.end(),
                                     [group](const RowPart& part) { return part.group == group; });
      if (holds) Mark(entry.row, -1);
      return holds;
    });
  }
  ChoiceChanged();
}

void ContactChoiceModel::SetRegionChosen(int row, int region, bool chosen) {
  const auto group = static_cast<std::size_t>(row);
  const auto at = static_cast<std::size_t>(region);
  const CountryGroup& country = census_.Groups()[group];
  const bool now = wholeChosen_[group] != 0 || regionChosen_[RegionKey(group, at)] != 0;
  if (now == chosen) return;
  if (chosen) {
    Choose(RowItem{country.name, country.regions[at].name});
    ChoiceChanged();
    return;
  }
  // The rows that hold the region go; a row that held the country whole makes way for its other
  // regions, at its place.
  for (std::size_t place = 0; place < rows_.size();) {
    const FillRow& held = rows_[place].row;
    bool whole = false;
    bool holds = false;
    for (const RowPart& part : held.parts) {
      if (part.group != group) continue;
      whole = whole || part.region == RowPart::kWholeCountry;
      holds = holds || part.region == at;
    }
    if (!whole && !holds) {
      ++place;
      continue;
    }
    const std::string name = rows_[place].item.country;
    Mark(held, -1);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(place));
    if (!whole) continue;
    for (std::size_t other = 0; other < country.regions.size(); ++other) {
      if (other != at && Choose(RowItem{name, country.regions[other].name}, place)) ++place;
    }
  }
  ChoiceChanged();
}

void ContactChoiceModel::Move(int from, int to) {
  const int rows = ChosenRows();
  if (from < 0 || to < 0 || from >= rows || to >= rows || from == to) return;
  ChosenRow moved = std::move(rows_[static_cast<std::size_t>(from)]);
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, std::move(moved));
  Recompute();
  emit choiceChanged();
}

QString ContactChoiceModel::ChosenRowName(int row, bool translated) const {
  return ChosenName(rows_[static_cast<std::size_t>(row)].row, translated);
}

const RowCount& ContactChoiceModel::ChosenRowCount(int row) const {
  return plan_.rows[static_cast<std::size_t>(row)];
}

void ContactChoiceModel::SetAscii(bool ascii) {
  if (!AsciiAvailable() || ascii == ascii_) return;
  ascii_ = ascii;
  emit choiceChanged();
}

void ContactChoiceModel::SetDedupe(bool dedupe) {
  if (dedupe == dedupe_) return;
  dedupe_ = dedupe;
  if (dedupe_) CountDistinctIds();
  Recompute();
  // Every number beside a country or a region changes with the box.
  const int groups = rowCount();
  if (groups > 0) {
    emit dataChanged(index(0, 0), index(groups - 1, 0), {Qt::DisplayRole});
    for (int group = 0; group < groups; ++group) {
      const QModelIndex parent = index(group, 0);
      const int regions = rowCount(parent);
      if (regions > 0)
        emit dataChanged(index(0, 0, parent), index(regions - 1, 0, parent), {Qt::DisplayRole});
    }
  }
  emit choiceChanged();
}

void ContactChoiceModel::SetOwnContacts(std::shared_ptr<const OwnContacts> own,
                                        std::shared_ptr<const OwnContacts> once) {
  own_ = std::move(own);
  ownOnce_ = std::move(once);
  Recompute();
  emit choiceChanged();
}

void ContactChoiceModel::SetFill(bool fill) {
  if (fill == fill_) return;
  fill_ = fill;
  Recompute();
  emit choiceChanged();
}

QString ContactChoiceModel::HoldsText() const {
  return tr("This database holds %1 contacts; the radio takes %2.")
      .arg(ShownNumber(census_.Records()), ShownNumber(capacity_));
}

QString ContactChoiceModel::Summary(bool translated) const {
  const auto number = [translated](std::uint64_t value) {
    return translated ? ShownNumber(value) : GroupedNumber(value);
  };
  QStringList parts;
  if (plan_.own > 0)
    parts << Translated(translated,
                        QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel", "your own contacts %1"))
                 .arg(number(plan_.own));
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const RowCount& count = plan_.rows[row];
    if (plan_.cutRow && row > *plan_.cutRow) break;
    if (plan_.cutRow && row == *plan_.cutRow) {
      parts << Translated(translated,
                          QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel", "%1 %2 of %3"))
                   .arg(ChosenRowName(static_cast<int>(row), translated), number(count.taken),
                        number(count.count));
    } else {
      parts << ChosenRowName(static_cast<int>(row), translated) + u' ' + number(count.taken);
    }
  }
  if (plan_.cutRow && *plan_.cutRow + 1 < rows_.size()) {
    const std::size_t left = rows_.size() - *plan_.cutRow - 1;
    parts << (left == 1 ? Translated(translated, QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel",
                                                                   "%1 left out"))
                              .arg(ChosenRowName(ChosenRows() - 1, translated))
                        : Translated(translated, QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel",
                                                                   "%1 more rows left out"))
                              .arg(left));
  }
  if (plan_.nearestTotal > 0) {
    const std::vector<CountryGroup>& groups = census_.Groups();
    if (rows_.empty()) {
      parts << Translated(translated, QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel",
                                                        "the first %1 of the database"))
                   .arg(number(plan_.nearestTotal));
    } else {
      QStringList names;
      constexpr std::size_t kNamed = 3;
      for (std::size_t at = 0; at < plan_.nearest.size() && at < kNamed; ++at) {
        QString name = DisplayName(groups[plan_.nearest[at].group].name, translated);
        // A group of which the radio's places leave records out.
        if (plan_.nearest[at].inPart)
          name = Translated(translated,
                            QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel", "%1 in part"))
                     .arg(name);
        names << name;
      }
      if (plan_.nearest.size() > kNamed) {
        QString last = QStringLiteral("\u2026");
        if (plan_.nearestCut && *plan_.nearestCut >= kNamed &&
            plan_.nearest[*plan_.nearestCut].inPart) {
          last += u' ' + Translated(translated,
                                    QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel", "%1 in part"))
                             .arg(DisplayName(groups[plan_.nearest[*plan_.nearestCut].group].name,
                                              translated));
        }
        names << last;
      }
      parts << Translated(translated, QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel",
                                                        "then the nearest %1 (%2)"))
                   .arg(number(plan_.nearestTotal), names.join(QStringLiteral(", ")));
    }
  }
  const QString total =
      Translated(translated, QT_TRANSLATE_NOOP("veltrano::ContactChoiceModel", "%1 of %2"))
          .arg(number(plan_.total), number(capacity_));
  if (parts.isEmpty()) return total;
  return total + QStringLiteral(": ") + parts.join(QStringLiteral(" \u00B7 "));
}

QString ContactChoiceModel::TotalText() const { return Summary(true); }

RunOptions ContactChoiceModel::Options() const {
  RunOptions options;
  options.selection.keep = plan_.keep;
  options.selection.dedupe = dedupe_;
  if (own_) {
    options.own = OwnInUse();
    options.ownLimit = plan_.own;
  }
  options.ascii = ascii_;
  return options;
}

ContactChoice ContactChoiceModel::ChoiceToStore() const {
  ContactChoice choice{{}, ChoiceMode::kCountries, ascii_, dedupe_, fill_};
  for (const ChosenRow& chosen : rows_) choice.countries.push_back(FormatRowItem(chosen.item));
  // The user did not untick what the list did not show.
  choice.countries.insert(choice.countries.end(), unshown_.begin(), unshown_.end());
  if (!AsciiAvailable()) choice.ascii = storedAscii_.value_or(false);
  return choice;
}

QString ContactChoiceModel::LogLine() const {
  QString line = QStringLiteral("Contacts chosen: ") + Summary(false);
  QStringList hows;
  if (dedupe_) hows << QStringLiteral("one contact per ID");
  if (ascii_) hows << QStringLiteral("names in ASCII");
  if (!hows.isEmpty()) line += QStringLiteral(" (") + hows.join(QStringLiteral(", ")) + u')';
  return line;
}

ContactChoiceOrder::ContactChoiceOrder(ContactChoiceModel& model)
    : QAbstractListModel(&model), model_(model) {}

int ContactChoiceOrder::Fixed() const { return model_.OwnPlaces() > 0 ? 1 : 0; }

int ContactChoiceOrder::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Fixed() + model_.ChosenRows();
}

QVariant ContactChoiceOrder::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
  if (index.row() < Fixed()) return tr("Your own contacts %1").arg(ShownNumber(model_.OwnPlaces()));
  const int row = index.row() - Fixed();
  const RowCount& count = model_.ChosenRowCount(row);
  return tr("%1 — %2 · %3")
      .arg(model_.ChosenRowName(row, true), ShownNumber(count.count),
           ShownNumber(count.runningTotal));
}

Qt::ItemFlags ContactChoiceOrder::flags(const QModelIndex& index) const {
  // A row dropped between rows goes there; one dropped on a row takes its place.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  // The own contacts always come first: their row can be neither moved nor made current.
  if (index.row() < Fixed()) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
         Qt::ItemNeverHasChildren;
}

Qt::DropActions ContactChoiceOrder::supportedDropActions() const { return Qt::MoveAction; }

QStringList ContactChoiceOrder::mimeTypes() const { return {QString::fromLatin1(kOrderRowType)}; }

QMimeData* ContactChoiceOrder::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kOrderRowType),
                QByteArray::number(indexes.front().row() - Fixed()));
  return data;
}

bool ContactChoiceOrder::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                      int column, const QModelIndex& parent) {
  static_cast<void>(column);
  if (data == nullptr || action != Qt::MoveAction) return false;
  bool read = false;
  const int from = data->data(QString::fromLatin1(kOrderRowType)).toInt(&read);
  if (!read || from < 0 || from >= model_.ChosenRows()) return false;
  int to = (parent.isValid() ? parent.row() : row);
  if (to < 0 || to > rowCount()) to = rowCount();
  // A drop on or above the own contacts' row puts the row first among the chosen.
  to = std::max(to - Fixed(), 0);
  // Dropped before a row below it: the rows between move up by one.
  if (to > from) --to;
  model_.Move(from, to);
  // The move is done: the view must not take the dragged row away as it would after a move.
  return false;
}

bool ContactChoiceOrder::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                  const QModelIndex& destinationParent, int destinationChild) {
  sourceRow -= Fixed();
  destinationChild -= Fixed();
  if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
      sourceRow >= model_.ChosenRows() || destinationChild < 0 ||
      destinationChild > model_.ChosenRows())
    return false;
  const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
  model_.Move(sourceRow, to);
  return true;
}

void ContactChoiceOrder::Reset() {
  beginResetModel();
  endResetModel();
}

ContactChoiceFilter::ContactChoiceFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  // A region found shows its country; a country found shows its regions.
  setRecursiveFilteringEnabled(true);
  setAutoAcceptChildRows(true);
}

void ContactChoiceFilter::SetText(const QString& text) { setFilterFixedString(text); }

}  // namespace veltrano
