// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/failure_box.h"

#include <QFontDatabase>
#include <QStyle>
#include <array>

#include "reporter/setting_text.h"
#include "ui_failure_box.h"

namespace veltrano {

namespace {

// The box's buttons in the order that ReporterButton counts them, which is also their tab order.
std::array<QPushButton*, 6> NumberedButtons(const Ui::FailureBox& ui) {
  return {ui.btnSend, ui.btnSave, ui.btnShow, ui.btnContinue, ui.btnRestart, ui.btnClose};
}

}  // namespace

FailureBox::FailureBox(const ReporterSettings& settings, const QString& title, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FailureBox>()) {
  ui_->setupUi(this);
  setWindowTitle(title);
  ApplySettings(settings);
  ApplyStyle();
  ConnectButtons();
  SetFocusedButton(settings.FocusedBtn);
}

FailureBox::~FailureBox() = default;

void FailureBox::ApplySettings(const ReporterSettings& settings) {
  ui_->lblExceptMsg->setText(ShownText(settings.ExceptMsg));
  struct Shown {
    std::string_view text;
    bool visible;
  };
  const std::array<Shown, 6> shown = {{
      {settings.SendBtnTxt, settings.SendBtnVis},
      {settings.SaveBtnTxt, settings.SaveBtnVis},
      {settings.ShowBtnTxt, settings.ShowBtnVis},
      {settings.ContinueBtnTxt, settings.ContinueBtnVis},
      {settings.RestartBtnTxt, settings.RestartBtnVis},
      {settings.CloseBtnTxt, settings.CloseBtnVis},
  }};
  const std::array<QPushButton*, 6> buttons = NumberedButtons(*ui_);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setText(ShownText(shown[i].text));
    buttons[i]->setVisible(shown[i].visible);
  }
}

// What the style decides: the error icon of its message boxes, and its fixed-pitch font for the
// report, whose columns line up.
void FailureBox::ApplyStyle() {
  ui_->imgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  ui_->memBugReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void FailureBox::ConnectButtons() {
  connect(ui_->btnSend, &QPushButton::clicked, this, [this] {
    if (send_) send_();
  });
  connect(ui_->btnSave, &QPushButton::clicked, this, [this] {
    if (save_) save_();
  });
  connect(ui_->btnShow, &QPushButton::clicked, this, &FailureBox::ShowReport);
  connect(ui_->btnContinue, &QPushButton::clicked, this, [this] { Finish(Outcome::Continue); });
  connect(ui_->btnRestart, &QPushButton::clicked, this, [this] { Finish(Outcome::Restart); });
  connect(ui_->btnClose, &QPushButton::clicked, this, [this] { Finish(Outcome::Close); });
}

// Enter presses the default button (no button takes the default role by getting the focus);
// Escape rejects, which goes on like the continue button.
void FailureBox::SetFocusedButton(ReporterButton button) {
  QPushButton* chosen = NumberedButtons(*ui_)[static_cast<std::size_t>(button)];
  chosen->setDefault(true);
  chosen->setFocus(Qt::OtherFocusReason);
}

void FailureBox::ShowReport() {
  ui_->memBugReport->setPlainText(reportText_);
  ui_->memBugReport->show();
  adjustSize();
}

void FailureBox::SetActions(std::function<void()> send, std::function<void()> save) {
  send_ = std::move(send);
  save_ = std::move(save);
}

void FailureBox::SetReportText(const QString& text) {
  reportText_ = text;
  if (ui_->memBugReport->isVisible()) ui_->memBugReport->setPlainText(text);
}

void FailureBox::Finish(Outcome outcome) {
  outcome_ = outcome;
  if (outcome == Outcome::Continue) {
    reject();
  } else {
    accept();
  }
}

}  // namespace veltrano
