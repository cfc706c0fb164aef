#pragma once

#include <QImage>
#include <QString>
#include <QWizard>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace veltrano {

// What the user told the assistant; kept for the next report of the run.
struct AssistantAnswers {
  QString name;
  QString mail;
  QString situation;
  bool attachScreenshot = true;
};

// The assistant shown before a report is mailed or saved: the pages ContactForm (name and e-mail
// address), DetailsForm (what the user was doing) and, when a screenshot is given, ScrShotForm.
class ReportAssistant : public QWizard {
 public:
  // name: the assistant's object name (SendAssistant, SaveAssistant); screenshot: shown on
  // ScrShotForm, none when null.
  ReportAssistant(const QString& name, const QString& title, const AssistantAnswers& answers,
                  const QImage& screenshot, QWidget* parent = nullptr);

  // Returns what the pages hold now.
  AssistantAnswers Answers() const;

 private:
  QLineEdit* name_ = nullptr;
  QLineEdit* mail_ = nullptr;
  QPlainTextEdit* situation_ = nullptr;
  QCheckBox* attach_ = nullptr;
};

}  // namespace veltrano
