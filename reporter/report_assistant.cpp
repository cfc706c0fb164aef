#include "reporter/report_assistant.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace veltrano {

ReportAssistant::ReportAssistant(const QString& name, const QString& title,
                                 const AssistantAnswers& answers, const QImage& screenshot,
                                 QWidget* parent)
    : QWizard(parent) {
  setObjectName(name);
  setWindowTitle(title);
  setModal(true);
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnStartPage);
  // The reporter speaks German; Qt's own button texts would be English.
  setButtonText(QWizard::BackButton, QStringLiteral("< &Zurück"));
  setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
  setButtonText(QWizard::FinishButton, QStringLiteral("&Fertig stellen"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));

  auto* contact = new QWizardPage(this);
  contact->setObjectName(QStringLiteral("ContactForm"));
  contact->setTitle(QStringLiteral("Kontaktdaten"));
  contact->setSubTitle(QStringLiteral("Damit wir Sie bei Rückfragen erreichen können."));
  name_ = new QLineEdit(answers.name, contact);
  name_->setObjectName(QStringLiteral("edtName"));
  mail_ = new QLineEdit(answers.mail, contact);
  mail_->setObjectName(QStringLiteral("edtMail"));
  auto* contactLayout = new QFormLayout(contact);
  contactLayout->addRow(QStringLiteral("Name:"), name_);
  contactLayout->addRow(QStringLiteral("E-Mail-Adresse:"), mail_);
  addPage(contact);

  auto* details = new QWizardPage(this);
  details->setObjectName(QStringLiteral("DetailsForm"));
  details->setTitle(QStringLiteral("Details"));
  details->setSubTitle(QStringLiteral("Was haben Sie getan, als der Fehler auftrat?"));
  situation_ = new QPlainTextEdit(answers.situation, details);
  situation_->setObjectName(QStringLiteral("memDetails"));
  situation_->setTabChangesFocus(true);
  auto* detailsLayout = new QVBoxLayout(details);
  detailsLayout->addWidget(situation_);
  addPage(details);

  if (!screenshot.isNull()) {
    auto* shot = new QWizardPage(this);
    shot->setObjectName(QStringLiteral("ScrShotForm"));
    shot->setTitle(QStringLiteral("Bildschirmfoto"));
    shot->setSubTitle(QStringLiteral("Ein Bild der Fenster der Anwendung wird mitgeschickt."));
    auto* preview = new QLabel(shot);
    preview->setObjectName(QStringLiteral("imgScreenshot"));
    preview->setPixmap(QPixmap::fromImage(
        screenshot.scaled(360, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    attach_ = new QCheckBox(QStringLiteral("Bildschirmfoto anhängen"), shot);
    attach_->setObjectName(QStringLiteral("chkAttachScreenshot"));
    attach_->setChecked(answers.attachScreenshot);
    auto* shotLayout = new QVBoxLayout(shot);
    shotLayout->addWidget(preview, 1);
    shotLayout->addWidget(attach_);
    addPage(shot);
  }
}

AssistantAnswers ReportAssistant::Answers() const {
  AssistantAnswers answers;
  answers.name = name_->text();
  answers.mail = mail_->text();
  answers.situation = situation_->toPlainText();
  answers.attachScreenshot = attach_ != nullptr && attach_->isChecked();
  return answers;
}

}  // namespace veltrano
