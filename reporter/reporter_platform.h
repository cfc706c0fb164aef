// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include "reporter/mailer.h"

// What the reporter asks of the operating system: the mail client, the per-user folder, the
// restart and the call stack of a throw. One source file per system implements it.
namespace veltrano {

// Hands mail with its attachments to the system's mail client. Returns Mailed when a client took
// it, HandedOn when what took it only passes a mailto link on, Declined when the user did not send
// it from the client's window, Failed when none could be started.
MailOutcome SendWithMailClient(const MailMessage& mail);

// Opens a mailto link with the system's handler of the scheme. Returns whether one took it.
bool OpenMailtoLink(const QString& link);

// Returns the text of a failure's message as UTF-8, for the report: on Windows the bytes that are
// no UTF-8 came in the ANSI code page (the system's own texts); elsewhere the bytes as raised,
// since file names there are bytes.
QByteArray ReportText(const QByteArray& message);

// Returns the per-user folder that takes the bug report file when the program's folder cannot be
// written, with a final '/'.
QString UserReportFolder();

// Whether a new file can be created in folder.
bool FolderWritable(const QString& folder);

// Starts programFile again with the command line this process got (arguments: that command line
// after the program name, as Qt got it), in folder, the working folder this process started in,
// so that relative names in the command line name the same files again. Returns whether it
// started.
bool StartProgramAgain(const QString& programFile, const QStringList& arguments,
                       const QString& folder);

// Returns the call stack recorded where the last exception on this thread was thrown, one line
// of text per frame with the thrower first, and forgets it; empty when none was recorded.
QByteArrayList TakeThrowTrace();

// Records the call stack of the throw under way, for TakeThrowTrace: called by the hook in front
// of every throw (cxx_abi.h), whose caller is the thrower. Not inlined, so that the frames to
// pass over are always these two.
[[gnu::noinline]] void RecordThrowTrace() noexcept;

}  // namespace veltrano
