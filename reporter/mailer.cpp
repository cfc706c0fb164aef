#include "reporter/mailer.h"

#include <QUrl>

#include "reporter/reporter_platform.h"

namespace veltrano {

QString MailtoLink(const MailMessage& mail) {
  const auto encode = [](const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
  };
  return QStringLiteral("mailto:") + encode(mail.to) + QStringLiteral("?subject=") +
         encode(mail.subject) + QStringLiteral("&body=") + encode(mail.fallbackText);
}

bool SendMail(const MailMessage& mail, bool viaClient, bool viaMailto) {
  if (viaClient && SendWithMailClient(mail)) return true;
  if (viaMailto) return OpenMailtoLink(MailtoLink(mail));
  return false;
}

}  // namespace veltrano
