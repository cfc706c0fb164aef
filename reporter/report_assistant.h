// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWizard>
#include <memory>

namespace Ui {
class ReportAssistant;
}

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
// Its pages are report_assistant.ui.
class ReportAssistant : public QWizard {
 public:
  // name: the assistant's object name (SendAssistant, SaveAssistant); screenshot: shown on
  // ScrShotForm, none when null.
  ReportAssistant(const QString& name, const QString& title, const AssistantAnswers& answers,
                  const QImage& screenshot, QWidget* parent = nullptr);
  ~ReportAssistant() override;

  // Returns what the pages hold now.
  AssistantAnswers Answers() const;

 private:
  void SetUpButtons();
  void ShowAnswers(const AssistantAnswers& answers);
  void ShowScreenshot(const QImage& screenshot);
  void LeaveOutScreenshotPage();

  std::unique_ptr<Ui::ReportAssistant> ui_;
};

}  // namespace veltrano
