// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/exception_reporter.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSysInfo>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "errors/errors.h"
#include "platform/version_info.h"
#include "reporter/cxx_abi.h"
#include "reporter/failure_box.h"
#include "reporter/mailer.h"
#include "reporter/reporter_platform.h"
#include "reporter/save_dialog.h"
#include "reporter/screenshot.h"
#include "reporter/setting_text.h"

namespace veltrano {

namespace {

// Takes the failure that the caller's catch block is handling through to the user's decision.
// HandleCurrentException sorts it by class, and for the full report BuildReport fills a BugReport
// that ShowFailureBox passes by reference to Send and Save, so that answers given there change the
// same report. What the user typed stays in answers_ from one assistant to the next and from one
// failure to the next. The trace and the picture are taken before the first box opens, and what
// becomes of the report is settled before the process may end.
QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the class, by its name without namespace, is one of the comma-separated names.
bool NamedIn(std::string_view names, const QByteArray& exceptionClass) {
  // Cuts at the last "::": in "veltrano::EFOpenError" it stands at 8, so the name starts at 10 and
  // is "EFOpenError". A class outside any namespace is compared whole. Spaces around the list's
  // commas do not matter, upper and lower case do.
  const qsizetype colon = exceptionClass.lastIndexOf("::");
  const QByteArray name = colon < 0 ? exceptionClass : exceptionClass.mid(colon + 2);
  const QByteArray list(names.data(), static_cast<qsizetype>(names.size()));
  for (const QByteArray& entry : list.split(',')) {
    if (entry.trimmed() == name) return true;
  }
  return false;
}

QByteArray StackText(const QByteArrayList& frames) {
  QByteArray text;
  for (qsizetype i = 0; i < frames.size(); ++i) {
    // Frame 0 becomes "  0# ..." and frame 12 " 12# ...", so that the frames line up; a number of
    // more than three digits is not cut.
    text += QByteArray::number(i).rightJustified(3) + "# " + frames[i] + '\n';
  }
  return text;
}

// A small box without buttons that says the reporter is busy.
class WaitBox : public QDialog {
 public:
  WaitBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WaitBox"));
    setWindowTitle(title);
    auto* label = new QLabel(text, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    show();
    // The work that follows keeps the event loop from running, so the box gets its chance to be
    // painted here. User input is held back, so that no click or key can start another action of
    // the program meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
};

}  // namespace

// The settings are kept by reference and must outlive the reporter.
ExceptionReporter::ExceptionReporter(QString programFile, QStringList arguments,
                                     const ReporterSettings& settings)
    : programFile_(std::move(programFile)),
      arguments_(std::move(arguments)),
      startFolder_(QDir::currentPath()),
      settings_(settings) {}

ExceptionReporter::~ExceptionReporter() = default;

QString ExceptionReporter::Text(std::string_view setting) const {
  // The file name is taken anew at each call, so that a later SetProgramFile also changes the
  // titles and mail texts.
  return ShownText(setting, QFileInfo(programFile_).fileName());
}

QWidget* ExceptionReporter::Parent() const { return QApplication::activeWindow(); }

QString ExceptionReporter::BugReportPath() const {
  return BugReportFilePath(programFile_, SettingText(settings_.BugRepFile));
}

void ExceptionReporter::HandleCurrentException() noexcept {
  try {
    if (!settings_.Enabled) return;
    // Taken before anything else, because a throw inside the reporter itself would go through the
    // same hook and record its own trace.
    const QByteArrayList trace = TakeThrowTrace();
    QByteArray message;
    try {
      // Throwing the current exception again lets the catch clauses tell its type. One that does
      // not derive from std::exception goes on with an empty message.
      throw;
    } catch (const EAbort&) {
      return;
    } catch (const std::exception& failure) {
      message = failure.what();
    } catch (...) {
    }
    // The inner catch clauses have ended, so the current exception is again the one that the
    // caller handles.
    const QByteArray exceptionClass = CurrentExceptionClass();
    if (NamedIn(settings_.F1Classes, exceptionClass)) {
      ShowShortBox(message);
      return;
    }
    // The picture shows the windows as they were when the failure happened.
    const QImage screenshot = CaptureProgramWindows(settings_.ScrShotDepth);
    BugReport report = [&] {
      // The wait box lives as long as this lambda and is gone before the failure box opens.
      WaitBox wait(ShownText(settings_.PlWaitTitle), ShownText(settings_.PlWaitText), Parent());
      return BuildReport(exceptionClass, message, StackText(trace),
                         trace.isEmpty() ? QByteArray("unknown") : trace.constFirst());
    }();
    ShowFailureBox(report, screenshot);
  } catch (...) {
    // The reporter must never fail the handler it reports on.
  }
}

void ExceptionReporter::ShowShortBox(const QByteArray& message) {
  // The title is the file name without its last suffix: "veltrano.exe" gives "veltrano".
  QMessageBox box(QMessageBox::Critical, QFileInfo(programFile_).completeBaseName(),
                  QString::fromUtf8(message), QMessageBox::NoButton, Parent());
  box.setObjectName(QStringLiteral("ShortBox"));
  // The button is added by hand instead of as a standard one, so that its text comes from the
  // program's own translations.
  box.addButton(QCoreApplication::translate("veltrano::ExceptionReporter", "&OK"),
                QMessageBox::AcceptRole);
  box.exec();
}

BugReport ExceptionReporter::BuildReport(const QByteArray& exceptionClass,
                                         const QByteArray& message, const QByteArray& stack,
                                         const QByteArray& place) {
  BugReport report;
  report.dateTime =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")).toUtf8();
  // Names are UTF-8 inside the programs, also on Windows, where the code page would hold few.
  report.programFile = QDir::toNativeSeparators(programFile_).toUtf8();
  const VersionInfo version(programFile_.toStdString());
  report.version =
      Bytes(version.String("ProductVersion") + " @ " + version.String("OriginalFilename"));
  report.operatingSystem = (QSysInfo::prettyProductName() + QStringLiteral(", ") +
                            QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                            QStringLiteral(", ") + QSysInfo::currentCpuArchitecture())
                               .toUtf8();
  report.exceptionClass = exceptionClass;
  report.exceptionMessage = ReportText(message);
  report.place = place;
  report.callStack = stack;
  TakeAnswers(report);
  if (settings_.NoDupExcepts) {
    // Asked for once the other fields are set, because Id() works on the report as it stands. This
    // is the count that the box shows; AddToBugReportFile works it out again for the file that it
    // writes.
    report.count = NextCount(ReadBugReportFile(BugReportPath()), report.Id());
  }
  return report;
}

void ExceptionReporter::TakeAnswers(BugReport& report) const {
  report.userName = answers_.name.toUtf8();
  report.userMail = answers_.mail.toUtf8();
  report.situation = answers_.situation.toUtf8();
}

void ExceptionReporter::ShowFailureBox(BugReport& report, const QImage& screenshot) {
  FailureBox box(settings_, Text(settings_.TitleBar), Parent());
  // Only a mail client's yes counts: a report that went no further than a mailto link may never
  // have been sent, and is kept in the file as well.
  bool mailed = false;
  bool stored = false;
  box.SetReportText(QString::fromUtf8(report.Text()));
  // Send and Save stand before the ||, so they run at every press, and one success is not undone
  // by a later press that fails or is cancelled.
  box.SetActions([&] { mailed = Send(box, report, screenshot) == MailOutcome::Mailed || mailed; },
                 [&] { stored = Save(box, report) || stored; });
  box.exec();
  // A copy saved under another path leaves stored false, so the report is still added to the usual
  // file. This has to come before the switch, whose restart and close branches never return.
  if (!mailed && !stored && settings_.AutoSave && settings_.AutoSaveIfNotSent) {
    StoreReport(report);
  }
  switch (box.outcome()) {
    case FailureBox::Outcome::Continue:
      return;
    case FailureBox::Outcome::Restart:
      Restart();
    case FailureBox::Outcome::Close:
      // _Exit runs no destructors and no exit handlers and need not flush the C streams, so they
      // are flushed first.
      std::fflush(nullptr);
      std::_Exit(1);
  }
}

MailOutcome ExceptionReporter::Send(FailureBox& box, BugReport& report, const QImage& screenshot) {
  // Remembered because the assistant has no picture to offer when the capture gave none; its
  // answer must then not replace the user's earlier choice.
  const bool attachScreenshot = answers_.attachScreenshot;
  ReportAssistant assistant(SettingText(settings_.SendAssis), ShownText(settings_.SendBtnTxt),
                            answers_, screenshot, &box);
  // Cancelling leaves answers_ and the report as they were.
  if (assistant.exec() != QDialog::Accepted) return MailOutcome::Declined;
  answers_ = assistant.Answers();
  if (screenshot.isNull()) answers_.attachScreenshot = attachScreenshot;
  TakeAnswers(report);
  // The report text is made anew with the answers in it, for the box here and for the fallback
  // text and the attachment below.
  box.SetReportText(QString::fromUtf8(report.Text()));

  WaitBox wait(ShownText(settings_.SendBoxTitle), ShownText(settings_.PlWaitText), &box);
  // Made at the first mail and kept as a member, so that the attached files are still there after
  // this call, when a mail client may yet read them.
  if (!mailFolder_) mailFolder_ = std::make_unique<QTemporaryDir>();
  MailMessage mail;
  mail.to = SettingText(settings_.MailAddr);
  mail.subject = Text(settings_.MailSubj);
  mail.body = Text(settings_.MailBody);
  mail.fallbackText = QString::fromUtf8(report.Text());
  if (mailFolder_->isValid()) {
    const QString reportFile = mailFolder_->filePath(SettingText(settings_.BugRepSendAs));
    // A file that could not be written is left out, and the mail goes on without it. The same
    // holds for both files when there is no temporary folder.
    if (WriteBugReportFile(reportFile, report.Text())) mail.attachments.append(reportFile);
    if (answers_.attachScreenshot && !screenshot.isNull()) {
      const QString shotFile = mailFolder_->filePath(SettingText(settings_.ScrShotSendAs));
      if (WriteWholeFile(shotFile, PngBytes(screenshot))) mail.attachments.append(shotFile);
    }
  }
  const MailOutcome sent = SendMail(mail, settings_.MailViaMapi, settings_.MailViaMailto);
  // Closed by hand, because the object lives to the end of the method and would otherwise still
  // show beside the failure message.
  wait.close();
  if (sent == MailOutcome::Failed) {
    QMessageBox failed(QMessageBox::Warning, Text(settings_.TitleBar),
                       ShownText(settings_.SendFailMsg), QMessageBox::Ok, &box);
    failed.setObjectName(QStringLiteral("SendFailBox"));
    failed.exec();
  }
  return sent;
}

bool ExceptionReporter::Save(FailureBox& box, BugReport& report) {
  ReportAssistant assistant(SettingText(settings_.SaveAssis), ShownText(settings_.SaveBtnTxt),
                            answers_, QImage(), &box);
  if (assistant.exec() != QDialog::Accepted) return false;
  // This assistant gets an empty picture, so the choice about the screenshot is carried past its
  // answers for the next mail.
  const bool attachScreenshot = answers_.attachScreenshot;
  answers_ = assistant.Answers();
  answers_.attachScreenshot = attachScreenshot;
  TakeAnswers(report);
  box.SetReportText(QString::fromUtf8(report.Text()));

  const QString path = AskBugReportSavePath(&box, ShownText(settings_.SaveBtnTxt),
                                            QFileInfo(BugReportPath()).absolutePath(),
                                            SettingText(settings_.BugRepFile));
  // Without a path nothing is written, but the answers are already taken over and show in the box.
  if (path.isEmpty()) return false;
  if (!AddToBugReportFile(path, report)) {
    QMessageBox failed(QMessageBox::Warning, Text(settings_.TitleBar),
                       QCoreApplication::translate("veltrano::ExceptionReporter",
                                                   "Datei \"%1\" kann nicht erstellt werden.")
                           .arg(QDir::toNativeSeparators(path)),
                       QMessageBox::Ok, &box);
    failed.setObjectName(QStringLiteral("SaveFailBox"));
    failed.exec();
    return false;
  }
  // Saved into the file the box adds it to anyway: it must not count twice there.
  return QFileInfo(path).absoluteFilePath() == QFileInfo(BugReportPath()).absoluteFilePath();
}

void ExceptionReporter::StoreReport(const BugReport& report) const {
  const QString fileName = SettingText(settings_.BugRepFile);
  QStringList paths{BugReportPath()};
  // When the usual path is the per-user one already, it is not tried twice.
  if (paths.constFirst() != UserBugReportFilePath(fileName)) {
    paths.append(UserBugReportFilePath(fileName));
  }
  for (const QString& path : paths) {
    // The result is not looked at: if the folder cannot be made, writing fails and the loop goes
    // on to the next path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (AddToBugReportFile(path, report)) return;
  }
}

// The report comes by value, so that the count set here for this file leaves the caller's report
// as it is. The old text is read, joined with the report and written back whole.
bool ExceptionReporter::AddToBugReportFile(const QString& path, BugReport report) const {
  const QByteArray text = ReadBugReportFile(path);
  // The count depends on the file: a report that is new to the per-user file is counted by that
  // file's text, not by the one beside the program.
  if (settings_.NoDupExcepts) report.count = NextCount(text, report.Id());
  return WriteBugReportFile(path,
                            AddReport(text, report, settings_.AppendBugReps, settings_.NoDupExcepts,
                                      static_cast<qsizetype>(settings_.BugRepFileSize)));
}

void ExceptionReporter::Restart() const {
  // The new process is started first, because nothing after _Exit runs.
  StartProgramAgain(programFile_, arguments_, startFolder_);
  std::fflush(nullptr);
  std::_Exit(2);
}

}  // namespace veltrano
