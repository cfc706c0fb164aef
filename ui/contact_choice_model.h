// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/country_census.h"
#include "conversion/run_options.h"
#include "settings/contact_choice.h"

namespace veltrano {

// What the dialog "Choose contacts for the radio" decides, without a window: the countries of a
// census as checkable rows, the filter over them, the two boxes, the total and what each way of
// writing runs and remembers. A row is checked when the names chosen select its records, as the
// run's rule (CountryMatcher) has it; ticking one of two groups of one name ticks both, since the
// run cannot tell them apart.
class ContactChoiceModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // census: with the records' IDs (for one contact per ID). stored: the remembered choice; its
  // countries are matched by their bytes against the groups' names, and without stored countries
  // the groups of territory are ticked. asciiUnavailable: why there are no ASCII names here, or
  // nullopt where there are. territory: the ISO 3166 code of the system's country ("DE"), or
  // empty for none. The census must outlive the model.
  ContactChoiceModel(const CountryCensus& census, const StoredContactChoice& stored,
                     std::optional<QString> asciiUnavailable, const QString& territory,
                     QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  // The row's text ("Germany (GER) — 23,512") and, as Qt::CheckStateRole, whether it is chosen.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Ticks or unticks a row through Qt::CheckStateRole; false for any other role.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Row row's text and whether its records are chosen (row < rowCount()).
  QString RowText(int row) const;
  bool Chosen(int row) const;
  // Ticking chooses the row's name; unticking leaves out every name chosen that selects it.
  void SetChosen(int row, bool chosen);

  // Rows whose text holds filter (letter case ignored) are shown; an empty filter shows all.
  // Hidden rows keep their state.
  void SetFilter(const QString& filter);
  bool Shown(int row) const;

  // Why the ASCII box is disabled, or empty where it is not.
  QString AsciiUnavailableReason() const { return asciiUnavailable_.value_or(QString()); }
  bool AsciiAvailable() const { return !asciiUnavailable_.has_value(); }
  bool Ascii() const { return ascii_; }
  // Has no effect where AsciiAvailable() is false.
  void SetAscii(bool ascii);
  bool Dedupe() const { return dedupe_; }
  void SetDedupe(bool dedupe);

  // "This database holds 312,405 contacts; the radio takes 100,000."
  QString HoldsText() const;
  // What writing the chosen countries writes: CountryCensus::Chosen with the box's dedupe.
  std::uint64_t ChosenTotal() const;
  bool OverCapacity() const;
  // "N of 100,000 chosen", saying so when that is more than the radio takes.
  QString TotalText() const;
  // Whether "Write" has anything to write.
  bool CanWriteChosen() const { return !chosen_.empty(); }
  // The way of writing that Enter takes: the one remembered as long as no row was ticked or
  // unticked, else the chosen countries when there are any.
  ChoiceMode DefaultMode() const;

  // The run's options for writing in mode; ascii only where it is available.
  RunOptions OptionsFor(ChoiceMode mode) const;
  // What to remember for mode: the names chosen and the stored ones that the database no longer
  // has, and the stored Ascii where the box is disabled.
  ContactChoice ChoiceToStore(ChoiceMode mode) const;
  // The log's line that names the choice: "Contacts chosen: Germany, Austria (one contact per
  // ID, names in ASCII)" or "Contacts chosen: the first 100,000".
  QString LogLine(ChoiceMode mode) const;

 signals:
  // A row was ticked or unticked, or a box changed: the total and the buttons follow.
  void choiceChanged();

 private:
  void ChooseStored(const std::vector<std::string>& names);
  void ChooseTerritory(const QString& territory);
  void Choose(const std::string& name);
  void Refresh();
  QString DisplayName(const std::string& name) const;

  const CountryCensus& census_;
  std::vector<QString> texts_;
  std::vector<std::string> chosen_;   // names of groups, in row order of their first group
  std::vector<std::string> unshown_;  // stored names that no group has
  std::vector<bool> selected_;        // by row: chosen_ selects its records
  std::vector<bool> shown_;
  std::optional<QString> asciiUnavailable_;
  std::optional<bool> storedAscii_;
  bool ascii_ = false;
  bool dedupe_ = false;
  bool preferFirst_ = false;
  std::uint64_t total_ = 0;
};

// Numbers as the dialog and the log write them: 312,405.
QString GroupedNumber(std::uint64_t number);

// The log's line for a choice that was cancelled.
QString ContactChoiceCancelledLine();

// The window's advice after a run that wrote more contacts than the radio takes:
// "Warning: N contacts written; the radio takes the first 100,000. ...".
QString CapacityAdvice(std::uint64_t written);

}  // namespace veltrano
