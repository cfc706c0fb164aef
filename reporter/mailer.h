// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace veltrano {

struct MailMessage {
  QString to;
  QString subject;
  QString body;
  QStringList attachments;  // paths of the files to attach
  QString fallbackText;     // the text a mailto link carries instead of the attachments
};

// What became of a mail.
enum class MailOutcome {
  Mailed,    // a mail client took it
  HandedOn,  // a mailto link (or a bridge that makes one) took it: whether it goes is not known
  Declined,  // the user closed the mail client's window without sending it
  Failed,    // neither could be started
};

// Hands a mail to the system's mail client with its attachments (viaClient: xdg-email on POSIX,
// Simple MAPI on Windows), failing that opens a mailto link whose text is the report (viaMailto).
// Returns what became of it. Throws nothing.
MailOutcome SendMail(const MailMessage& mail, bool viaClient, bool viaMailto);

// Returns the mailto link for mail, every value percent-encoded so that no text of the report
// can add headers or recipients.
QString MailtoLink(const MailMessage& mail);

}  // namespace veltrano
