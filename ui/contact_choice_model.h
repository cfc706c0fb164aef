// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/country_census.h"
#include "conversion/fill_plan.h"
#include "conversion/run_options.h"
#include "conversion/transform.h"
#include "settings/contact_choice.h"

namespace veltrano {

class ContactChoiceOrder;

// What the dialog "Choose contacts for the radio" decides, without a window: the countries of a
// census, each with its regions below it, as checkable rows; the rows chosen in the order the
// user wants them (Order()); the three boxes; the fill that they give (PlanFill) with its total
// line; and what writing runs and remembers.
//
// A chosen row is an item of the command line (COUNTRY or COUNTRY/REGION), so that the store,
// the window and veltrano-convert choose alike: ticking a country chooses its name, and every
// group that the name chooses (" Germany " and "Germany") is ticked with it, since the run cannot
// tell them apart. A country shows the partial state while some of its regions are chosen.
class ContactChoiceModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  // census: taken with IDs. stored: the remembered choice; its rows that the census has are
  // chosen in their order, and without stored rows the groups of territory are. asciiUnavailable:
  // why there are no ASCII names here, or nullopt where there are. territory: the ISO 3166 code of
  // the system's country ("DE"), or empty for none. capacity: the contacts the radio takes. The
  // census must outlive the model.
  ContactChoiceModel(const CountryCensus& census, const StoredContactChoice& stored,
                     std::optional<QString> asciiUnavailable, const QString& territory,
                     std::size_t capacity = kRadioContactCapacity, QObject* parent = nullptr);
  ~ContactChoiceModel() override;

  // The countries at the top, a country's regions below it.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // The row's text ("Germany (GER) — 23,512", "Bayern (BY) — 1,204", "(no region) — 12") and,
  // as Qt::CheckStateRole, whether it is chosen (a country: partly, where some of its regions
  // are).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Ticks or unticks a row through Qt::CheckStateRole; false for any other role.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Country row's text and whether it is chosen whole (row < rowCount()).
  QString RowText(int row) const;
  bool Chosen(int row) const;
  // Ticking a country chooses it, after the rows chosen so far; unticking leaves out every
  // chosen row that holds records of it, its regions too.
  void SetChosen(int row, bool chosen);
  // The same for region region of country row; unticking a region of a country chosen whole
  // chooses its other regions in the country's place.
  void SetRegionChosen(int row, int region, bool chosen);

  // The rows chosen, most wanted first, with their counts: the list "Most wanted first".
  ContactChoiceOrder& Order() { return *order_; }
  // Moves chosen row from to the place to (both < the number of chosen rows).
  void Move(int from, int to);

  // Why the ASCII box is disabled, or empty where it is not.
  QString AsciiUnavailableReason() const { return asciiUnavailable_.value_or(QString()); }
  bool AsciiAvailable() const { return !asciiUnavailable_.has_value(); }
  bool Ascii() const { return ascii_; }
  // Has no effect where AsciiAvailable() is false.
  void SetAscii(bool ascii);
  bool Dedupe() const { return dedupe_; }
  void SetDedupe(bool dedupe);
  bool Fill() const { return fill_; }
  void SetFill(bool fill);
  // The user's own contacts, which take the first places (PlanFill); none by default. once: the
  // same read with one contact per ID, which the box "One contact per ID" takes (null: own).
  void SetOwnContacts(std::shared_ptr<const OwnContacts> own,
                      std::shared_ptr<const OwnContacts> once = nullptr);

  // "This database holds 312,405 contacts; the radio takes 100,000."
  QString HoldsText() const;
  // The fill that the choice gives now.
  const FillPlan& Plan() const { return plan_; }
  // The contacts that writing writes: at most the radio's capacity.
  std::uint64_t ChosenTotal() const { return plan_.total; }
  // Whether the chosen rows hold more than the radio takes.
  bool OverCapacity() const { return plan_.cutRow.has_value(); }
  // What fills the radio: "100,000 of 100,000: Germany 44,590 · Austria 4,970 · then the
  // nearest 50,440 (Poland, Portugal, Luxembourg, … Italy in part)".
  QString TotalText() const;
  // Whether "Write" has anything to write.
  bool CanWriteChosen() const { return plan_.total > 0; }

  // The run's options for writing the choice; ascii only where it is available.
  RunOptions Options() const;
  // What to remember: the rows chosen in their order and the stored ones that the database no
  // longer has, and the stored Ascii where the box is disabled.
  ContactChoice ChoiceToStore() const;
  // The log's line that names the choice, as the total line does, in the program's own words:
  // "Contacts chosen: 100,000 of 100,000: Germany 44,590 · … (one contact per ID, names in
  // ASCII)".
  QString LogLine() const;

  // The chosen rows' texts and counts, for the order's list (row < the number of chosen rows).
  int ChosenRows() const { return static_cast<int>(rows_.size()); }
  QString ChosenRowName(int row, bool translated) const;
  const RowCount& ChosenRowCount(int row) const;
  // How many of the user's own contacts take the first places (0 without any).
  std::uint64_t OwnPlaces() const { return own_ ? plan_.own : 0; }

 signals:
  // A row was ticked, unticked or moved, or a box changed: the total and the buttons follow.
  void choiceChanged();

 private:
  // A chosen row: the item the store and the command line name it by, and the census's records
  // it stands for.
  struct ChosenRow {
    RowItem item;
    FillRow row;
  };
  void ChooseStored(const std::vector<std::string>& items);
  void ChooseTerritory(const QString& territory);
  // Chooses item after the rows chosen (at place at, if given) where the census has it and no
  // chosen row is the same; returns whether it did.
  bool Choose(const RowItem& item, std::optional<std::size_t> at = std::nullopt);
  // Counts the parts of row as chosen by one more (by 1) or one fewer (by -1) chosen row.
  void Mark(const FillRow& row, int by);
  // The census's row that item names, as FindRow finds it, or nothing where the census has none.
  std::optional<FillRow> Find(const RowItem& item) const;
  void Recompute();
  void ChoiceChanged();
  // Names as the list shows them (translated) and as the log writes them.
  QString DisplayName(const std::string& name, bool translated) const;
  QString RegionName(const RegionGroup& region, bool translated) const;
  QString ChosenName(const FillRow& row, bool translated) const;
  QString Summary(bool translated) const;
  std::size_t RegionKey(std::size_t group, std::size_t region) const {
    return regionStart_[group] + region;
  }

  const CountryCensus& census_;
  // The number beside a country or a region: its records, or with one contact per ID its
  // distinct IDs (worked out once, when the box is first ticked).
  std::uint64_t GroupCount(std::size_t group) const;
  std::uint64_t RegionCount(std::size_t group, std::size_t region) const;
  void CountDistinctIds();

  std::vector<QString> texts_;                   // by group: its name and code, without its number
  std::vector<std::uint64_t> distinctInGroup_;   // by group, once counted
  std::vector<std::uint64_t> distinctInRegion_;  // by region key, once counted
  std::vector<std::size_t> regionStart_;         // by group: the key of its first region
  // The groups by their names' and codes' keys (Key).
  std::unordered_map<std::string, std::vector<std::size_t>> groupsOf_;
  std::vector<ChosenRow> rows_;               // in the order of the fill
  std::vector<std::string> unshown_;          // stored rows that the census does not have
  std::vector<std::uint32_t> wholeChosen_;    // by group: the chosen rows that hold it whole
  std::vector<std::uint32_t> regionsChosen_;  // by group: its regions that a chosen row holds
  std::vector<std::uint32_t> regionChosen_;   // by region key: the chosen rows that hold it
  // The states that the views were last told of.
  std::vector<std::uint32_t> toldWhole_;
  std::vector<std::uint32_t> toldRegions_;
  std::vector<std::uint32_t> toldRegion_;
  std::optional<QString> asciiUnavailable_;
  std::optional<bool> storedAscii_;
  bool ascii_ = false;
  bool dedupe_ = false;
  bool fill_ = true;
  std::size_t capacity_;
  std::shared_ptr<const OwnContacts> own_;
  std::shared_ptr<const OwnContacts> ownOnce_;
  // The own contacts as the boxes have them.
  const std::shared_ptr<const OwnContacts>& OwnInUse() const {
    return dedupe_ && ownOnce_ ? ownOnce_ : own_;
  }
  FillPlan plan_;
  ContactChoiceOrder* order_;
};

// The list "Most wanted first": one row for each chosen row of the model, with its count and the
// running total ("Germany (GER) — 44,590 · 44,590"); its rows move by drag and drop. The user's
// own contacts, where there are some, stand above them as a row that neither moves nor goes.
class ContactChoiceOrder : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ContactChoiceOrder(ContactChoiceModel& model);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override;
  // A row dropped on another goes to its place; dropped below the last, to the end.
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  QStringList mimeTypes() const override;
  // One row moved before the row destinationChild (the list's own drop of a row): Move.
  bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                const QModelIndex& destinationParent, int destinationChild) override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

  // The model's chosen rows changed.
  void Reset();
  // The rows above the chosen ones: 1 for the own contacts' row, else 0.
  int Fixed() const;

 private:
  ContactChoiceModel& model_;
};

// The rows of the dialog's list that the filter field shows: those whose text holds the field's
// text, letter case ignored (beyond ASCII too), with the countries above them, and the regions
// below a country that holds it. Hidden rows keep their state.
class ContactChoiceFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit ContactChoiceFilter(QObject* parent = nullptr);
  // An empty text shows every row.
  void SetText(const QString& text);
};

// Numbers as the log writes them, in every language: 312,405.
QString GroupedNumber(std::uint64_t number);

// The log's line for a choice that was cancelled.
QString ContactChoiceCancelledLine();

}  // namespace veltrano
