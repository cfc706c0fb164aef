// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace veltrano {

// One bug report. Text fields are UTF-8 bytes; its lines end in LF here and in the file's line
// ends only in the file (ReadBugReportFile, WriteBugReportFile).
struct BugReport {
  QByteArray dateTime;
  QByteArray programFile;
  QByteArray version;
  QByteArray operatingSystem;
  QByteArray exceptionClass;
  QByteArray exceptionMessage;
  QByteArray place;      // where it was thrown: the first frame of the call stack
  QByteArray callStack;  // one frame a line
  QByteArray userName;   // the assistants' answers, empty until given
  QByteArray userMail;
  QByteArray situation;
  int count = 1;

  // Returns the identity of the failure (class, message and place), the same for every
  // occurrence of it.
  QByteArray Id() const;
  // Returns the report as it is shown and stored, ending with an empty line.
  QByteArray Text() const;
};

// Splits the text of a bug report file into its reports, oldest first; each keeps its own bytes.
QList<QByteArray> SplitReports(const QByteArray& fileText);

// Returns the "exception id" and "count" of a stored report; count 0 when it has none.
QByteArray StoredReportId(const QByteArray& reportText);
int StoredReportCount(const QByteArray& reportText);

// Returns the file text after report was added: after the older reports when append (else in
// their place), a stored report with its id removed when dropDuplicate, and the oldest reports
// dropped while the file would be longer than sizeLimit bytes, its line ends counted as written
// (the new report itself always stays).
QByteArray AddReport(const QByteArray& fileText, const BugReport& report, bool append,
                     bool dropDuplicate, qsizetype sizeLimit);

// Returns the count that an occurrence of the failure with this id gets in a file with this text:
// one more than a stored report of it, else 1.
int NextCount(const QByteArray& fileText, const QByteArray& id);

// The line end of the bug report file: CR LF on Windows, whose editors expect it, else LF.
#if defined(_WIN32)
inline constexpr char kBugReportLineEnd[] = "\r\n";
#else
inline constexpr char kBugReportLineEnd[] = "\n";
#endif

// Reads the bug report file at path, its lines ending in LF; empty when it does not exist or
// cannot be read.
QByteArray ReadBugReportFile(const QString& path);

// Replaces the bug report file at path by text (lines ending in LF), written with
// kBugReportLineEnd, without ever leaving it half-written. Returns false when it cannot be
// written; throws nothing.
bool WriteBugReportFile(const QString& path, const QByteArray& text);

// Replaces the file at path by bytes as they are, without ever leaving it half-written. Returns
// false when it cannot be written; throws nothing.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// Returns where reports are kept: fileName in the program file's folder when that folder can be
// written, else in the per-user folder: ${XDG_STATE_HOME:-$HOME/.local/state}/veltrano/ on POSIX
// (a relative XDG_STATE_HOME taken as unset), %LOCALAPPDATA%\Veltrano\ on Windows.
QString BugReportFilePath(const QString& programFile, const QString& fileName);

// Returns the per-user fallback path of the bug report file.
QString UserBugReportFilePath(const QString& fileName);

}  // namespace veltrano
