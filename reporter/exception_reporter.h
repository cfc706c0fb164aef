// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "reporter/bug_report.h"
#include "reporter/mailer.h"
#include "reporter/report_assistant.h"
#include "reporter/reporter_settings.h"

class QWidget;

namespace veltrano {

class FailureBox;

// Receives every failure that leaves an event handler and shows it to the user: EAbort
// silently ends the handler, the classes of F1Classes get the short box, every other failure the
// failure box with its bug report.
class ExceptionReporter {
 public:
  // programFile: the program whose failures are reported (titles, report, bug report folder,
  // restart); arguments: its command line after the program name, for the restart, which runs in
  // the working folder of this construction.
  explicit ExceptionReporter(QString programFile, QStringList arguments = {},
                             const ReporterSettings& settings = kReporterSettings);
  ~ExceptionReporter();

  // Handles the exception that the calling catch block is handling. Returns when the program
  // goes on; ends the process for restart (exit code 2) and close (exit code 1). Throws nothing.
  void HandleCurrentException() noexcept;

  // Returns the bug report file that reports of this program are added to.
  QString BugReportPath() const;
  void SetProgramFile(QString programFile) { programFile_ = std::move(programFile); }

 private:
  void ShowShortBox(const QByteArray& message);
  BugReport BuildReport(const QByteArray& exceptionClass, const QByteArray& message,
                        const QByteArray& stack, const QByteArray& place);
  void ShowFailureBox(BugReport& report, const QImage& screenshot);
  // Runs the send assistant and mails the report; says so when no way of mailing could start.
  MailOutcome Send(FailureBox& box, BugReport& report, const QImage& screenshot);
  bool Save(FailureBox& box, BugReport& report);
  void TakeAnswers(BugReport& report) const;
  // Adds report to the bug report file, to the per-user one when the program's folder cannot
  // be written; says nothing when neither can.
  void StoreReport(const BugReport& report) const;
  // Adds report to the bug report file at path under the settings' rules (its count there when
  // repeats are counted, the size limit). Returns whether the file was written.
  bool AddToBugReportFile(const QString& path, BugReport report) const;
  [[noreturn]] void Restart() const;
  QString Text(std::string_view setting) const;
  QWidget* Parent() const;

  QString programFile_;
  QStringList arguments_;
  // The working folder may move while the program runs (the window's open dialog moves it); the
  // restart begins where the program began.
  QString startFolder_;
  const ReporterSettings& settings_;
  AssistantAnswers answers_;
  std::unique_ptr<QTemporaryDir> mailFolder_;
};

}  // namespace veltrano
