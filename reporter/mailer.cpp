// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/mailer.h"

#include <QUrl>

#include "reporter/reporter_platform.h"

namespace veltrano {

// Offers a mail to the client first and then to a mailto link, which carries the fallback text and
// no attachments.
QString MailtoLink(const MailMessage& mail) {
  const auto encode = [](const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
  };
  return QStringLiteral("mailto:") + encode(mail.to) + QStringLiteral("?subject=") +
         encode(mail.subject) + QStringLiteral("&body=") + encode(mail.fallbackText);
}

MailOutcome SendMail(const MailMessage& mail, bool viaClient, bool viaMailto) {
  if (viaClient) {
    const MailOutcome outcome = SendWithMailClient(mail);
    // Declined returns here as well: a user who closed the client's window does not get a link on
    // top.
    if (outcome != MailOutcome::Failed) return outcome;
  }
  if (viaMailto && OpenMailtoLink(MailtoLink(mail))) return MailOutcome::HandedOn;
  return MailOutcome::Failed;
}

}  // namespace veltrano
