// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/report_assistant.h"

#include <QCoreApplication>

#include "ui_report_assistant.h"

namespace veltrano {

ReportAssistant::ReportAssistant(const QString& name, const QString& title,
                                 const AssistantAnswers& answers, const QImage& screenshot,
                                 QWidget* parent)
    : QWizard(parent), ui_(std::make_unique<Ui::ReportAssistant>()) {
  ui_->setupUi(this);
  setObjectName(name);
  setWindowTitle(title);
  SetUpButtons();
  ShowAnswers(answers);
  if (screenshot.isNull()) {
    LeaveOutScreenshotPage();
  } else {
    ShowScreenshot(screenshot);
  }
}

ReportAssistant::~ReportAssistant() = default;

void ReportAssistant::SetUpButtons() {
  setOption(QWizard::NoBackButtonOnStartPage);
  // The reporter's own texts are German; Qt's button texts would be English without a
  // translation, so the assistant words them itself in the reporter's language.
  setButtonText(QWizard::BackButton,
                QCoreApplication::translate("veltrano::ReportAssistant", "< &Zurück"));
  setButtonText(QWizard::NextButton,
                QCoreApplication::translate("veltrano::ReportAssistant", "&Weiter >"));
  setButtonText(QWizard::FinishButton,
                QCoreApplication::translate("veltrano::ReportAssistant", "&Fertig stellen"));
  setButtonText(QWizard::CancelButton,
                QCoreApplication::translate("veltrano::ReportAssistant", "Abbrechen"));
}

void ReportAssistant::ShowAnswers(const AssistantAnswers& answers) {
  ui_->edtName->setText(answers.name);
  ui_->edtMail->setText(answers.mail);
  ui_->memDetails->setPlainText(answers.situation);
  ui_->chkAttachScreenshot->setChecked(answers.attachScreenshot);
}

void ReportAssistant::ShowScreenshot(const QImage& screenshot) {
  // The picture is in device pixels: so is its preview, which then shows at the size meant.
  const qreal ratio = devicePixelRatioF();
  QImage preview = screenshot.scaled((QSizeF(360, 240) * ratio).toSize(), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
  preview.setDevicePixelRatio(ratio);
  ui_->imgScreenshot->setPixmap(QPixmap::fromImage(preview));
}

void ReportAssistant::LeaveOutScreenshotPage() {
  for (int id : pageIds()) {
    if (page(id) == ui_->ScrShotForm) removePage(id);
  }
  // The wizard gives up a page it removes but keeps it as a child.
  delete ui_->ScrShotForm;
  ui_->ScrShotForm = nullptr;
  ui_->imgScreenshot = nullptr;
  ui_->chkAttachScreenshot = nullptr;
}

AssistantAnswers ReportAssistant::Answers() const {
  AssistantAnswers answers;
  answers.name = ui_->edtName->text();
  answers.mail = ui_->edtMail->text();
  answers.situation = ui_->memDetails->toPlainText();
  answers.attachScreenshot =
      ui_->chkAttachScreenshot != nullptr && ui_->chkAttachScreenshot->isChecked();
  return answers;
}

}  // namespace veltrano
