// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <boost/stacktrace.hpp>
#include <utility>

#include "reporter/reporter_platform.h"

namespace veltrano {

namespace {

// xdg-email may stay until the mail client is closed; a client still running after this long
// has taken the mail.
constexpr int kClientStartMs = 30000;

// By the time a handler's failure reaches the reporter, the stack where it was thrown has been
// unwound; so every throw records it here first.
thread_local boost::stacktrace::stacktrace lastThrow(0, 0);
thread_local bool recording = false;

}  // namespace

MailOutcome SendWithMailClient(const MailMessage& mail) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (program.isEmpty()) return MailOutcome::Failed;
  QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.subject,
                        QStringLiteral("--body"), mail.body};
  for (const QString& file : mail.attachments) {
    arguments << QStringLiteral("--attach") << file;
  }
  arguments << mail.to;
  // Owned by the application, so that a client still running at the end of the wait is not
  // killed with its QProcess.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QEventLoop wait;
  QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QTimer::singleShot(kClientStartMs, &wait, &QEventLoop::quit);
  process->start(program, arguments);
  if (!process->waitForStarted()) {
    process->deleteLater();
    return MailOutcome::Failed;
  }
  // The windows keep repainting while the client starts.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (process->state() != QProcess::NotRunning) return MailOutcome::Mailed;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
             ? MailOutcome::Mailed
             : MailOutcome::Failed;
}

bool OpenMailtoLink(const QString& link) {
  return QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}

QByteArray ReportText(const QByteArray& message) { return message; }

QString UserReportFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // The XDG rules say to ignore a relative one: it would put the report under whatever folder
  // the program was started in.
  if (!state.startsWith(u'/')) state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/veltrano/");
}

bool FolderWritable(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

bool StartProgramAgain(const QString& programFile, const QStringList& arguments,
                       const QString& folder) {
  return QProcess::startDetached(programFile, arguments, folder);
}

void RecordThrowTrace() noexcept {
  if (recording) return;
  recording = true;
  try {
    // Skip this frame and the hook's, so that the first one is the thrower.
    lastThrow = boost::stacktrace::stacktrace(2, 128);
  } catch (...) {
    lastThrow = boost::stacktrace::stacktrace(0, 0);
  }
  recording = false;
}

QByteArrayList TakeThrowTrace() {
  const boost::stacktrace::stacktrace trace =
      std::exchange(lastThrow, boost::stacktrace::stacktrace(0, 0));
  QByteArrayList frames;
  for (const boost::stacktrace::frame& frame : trace) {
    const std::string text = boost::stacktrace::to_string(frame);
    frames.append(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  }
  return frames;
}

}  // namespace veltrano
