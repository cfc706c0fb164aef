// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "reporter/reporter_settings.h"

namespace Ui {
class FailureBox;
}

namespace veltrano {

// The box that a reported failure shows: its one text, the report actions along the bottom and
// the ways to go on at the right edge. Send and save keep it open; the others close it. Its
// layout is failure_box.ui; what it says and which buttons it has come from the settings.
class FailureBox : public QDialog {
 public:
  enum class Outcome { Continue, Restart, Close };

  // title: the box's caption; the texts and buttons come from settings.
  FailureBox(const ReporterSettings& settings, const QString& title, QWidget* parent = nullptr);
  ~FailureBox() override;

  // Sets what the send and save buttons do.
  void SetActions(std::function<void()> send, std::function<void()> save);
  // Sets the report that the show button shows.
  void SetReportText(const QString& text);
  // How the box was closed; Continue for Escape and the close box.
  Outcome outcome() const { return outcome_; }

 private:
  void ApplySettings(const ReporterSettings& settings);
  void ApplyStyle();
  void ConnectButtons();
  void SetFocusedButton(ReporterButton button);
  void ShowReport();
  void Finish(Outcome outcome);

  std::unique_ptr<Ui::FailureBox> ui_;
  Outcome outcome_ = Outcome::Continue;
  QString reportText_;
  std::function<void()> send_;
  std::function<void()> save_;
};

}  // namespace veltrano
