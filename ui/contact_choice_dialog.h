// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "conversion/country_census.h"
#include "conversion/run_options.h"
#include "settings/contact_choice.h"

namespace Ui {
class ContactChoiceDialog;
}

namespace veltrano {

class ContactChoiceModel;

// The dialog "Choose contacts for the radio": the countries of a database that holds more
// contacts than the radio takes, to tick, and the ways to write them. Its layout is
// contact_choice_dialog.ui; what it shows and decides is model's.
class ContactChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kObjectName = "dlgContactChoice";

  // model must outlive the dialog.
  explicit ContactChoiceDialog(ContactChoiceModel& model, QWidget* parent = nullptr);
  ~ContactChoiceDialog() override;

  // The way of writing whose button accepted the dialog.
  ChoiceMode Mode() const { return mode_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectControls();
  void ShowChoice();
  void ApplyFilter(const QString& filter);
  void Accept(ChoiceMode mode);
  void KeepInside(const QRect& available);

  std::unique_ptr<Ui::ContactChoiceDialog> ui_;
  ContactChoiceModel& model_;
  ChoiceMode mode_ = ChoiceMode::kFirst;
};

// A choice of contacts to run: the run's options and the log's line that names them.
struct ContactChoiceRun {
  RunOptions options;
  QString logLine;
};

// Asks which contacts of census (taken with IDs) to write, offering the remembered choice, and
// remembers the answer; nullopt when the user cancelled, and then nothing is stored. Throws
// ERegistryException when the choice cannot be stored.
std::optional<ContactChoiceRun> AskForContacts(const CountryCensus& census, QWidget* parent);

}  // namespace veltrano
