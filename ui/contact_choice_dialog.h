// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "conversion/country_census.h"
#include "conversion/own_contacts.h"
#include "conversion/run_options.h"
#include "settings/contact_choice.h"

namespace Ui {
class ContactChoiceDialog;
}

namespace veltrano {

class ContactChoiceModel;
class ContactChoiceFilter;

// The dialog "Choose contacts for the radio": the countries and regions of a database that holds
// more contacts than the radio takes, to tick, the order of the rows ticked, and how to fill the
// radio with them. Its layout is
// contact_choice_dialog.ui; what it shows and decides is model's.
class ContactChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kObjectName = "dlgContactChoice";

  // model must outlive the dialog.
  explicit ContactChoiceDialog(ContactChoiceModel& model, QWidget* parent = nullptr);
  ~ContactChoiceDialog() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectControls();
  void ShowChoice();
  void ApplyFilter(const QString& filter);
  void MoveCurrent(int by);
  void ShowMoves();
  void ShowFirstChosen();
  void KeepInside(const QRect& available);

  std::unique_ptr<Ui::ContactChoiceDialog> ui_;
  ContactChoiceModel& model_;
  ContactChoiceFilter* filter_;
};

// A choice of contacts to run: the run's options and the log's line that names them.
struct ContactChoiceRun {
  RunOptions options;
  QString logLine;
};

// Asks which contacts of census (taken with IDs) to write after own (the user's own contacts, or
// null; once: the same read with one contact per ID), offering the remembered choice, and remembers
// the answer; nullopt when the user cancelled, and then nothing is stored. Throws
// ERegistryException when the choice cannot be stored.
std::optional<ContactChoiceRun> AskForContacts(const CountryCensus& census,
                                               std::shared_ptr<const OwnContacts> own,
                                               std::shared_ptr<const OwnContacts> once,
                                               QWidget* parent);

}  // namespace veltrano
