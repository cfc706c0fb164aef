#include "reporter/mailer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace veltrano {

namespace {

// xdg-email may stay until the mail client is closed; a client still running after this long
// has taken the mail.
constexpr int kClientStartMs = 30000;

bool SendWithClient(const MailMessage& mail) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (program.isEmpty()) return false;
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
    return false;
  }
  // The windows keep repainting while the client starts.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (process->state() != QProcess::NotRunning) return true;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace

QString MailtoLink(const MailMessage& mail) {
  const auto encode = [](const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
  };
  return QStringLiteral("mailto:") + encode(mail.to) + QStringLiteral("?subject=") +
         encode(mail.subject) + QStringLiteral("&body=") + encode(mail.fallbackText);
}

bool SendMail(const MailMessage& mail, bool viaClient, bool viaMailto) {
  if (viaClient && SendWithClient(mail)) return true;
  if (viaMailto) return QDesktopServices::openUrl(QUrl(MailtoLink(mail), QUrl::StrictMode));
  return false;
}

}  // namespace veltrano
