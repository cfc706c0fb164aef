// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/bug_report.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "reporter/reporter_platform.h"

namespace veltrano {

namespace {

// Every report starts with this line prefix; the file is split there.
constexpr char kFirstKey[] = "date/time          : ";
constexpr char kIdKey[] = "exception id       : ";
constexpr char kCountKey[] = "count              : ";

QByteArray Line(const char* key, const QByteArray& value) {
  // Continuation lines are indented so that no line of a value can start a report.
  QByteArray indented = value;
  indented.replace('\n', QByteArray("\n                     "));
  return QByteArray(key) + indented + '\n';
}

// Puts a LF before both the text and the key, so a key counts only at the start of a line, the
// first line included. The first match wins: Text writes id and count ahead of the call stack,
// whose lines are not indented. Only the first line of a value comes back.
QByteArray Field(const QByteArray& reportText, const char* key) {
  const QByteArray prefix = QByteArray("\n") + key;
  const QByteArray text = QByteArray("\n") + reportText;
  const qsizetype at = text.indexOf(prefix);
  if (at < 0) return {};
  const qsizetype start = at + prefix.size();
  const qsizetype end = text.indexOf('\n', start);
  return text.mid(start, end < 0 ? -1 : end - start);
}

// sizeof counts the closing NUL, so CR LF gives 3 and a lone LF gives 2.
constexpr bool kCrLf = sizeof kBugReportLineEnd == 3;

// The size of text in the file, where each LF becomes kBugReportLineEnd.
qsizetype FileSize(const QByteArray& text) {
  return kCrLf ? text.size() + text.count('\n') : text.size();
}

}  // namespace

QByteArray BugReport::Id() const {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(exceptionClass);
  // The NUL keeps the border between the parts in the hash: class "ab" with message "c" must not
  // give the same id as "a" with "bc".
  hash.addData(QByteArrayView("\0", 1));
  hash.addData(exceptionMessage);
  hash.addData(QByteArrayView("\0", 1));
  hash.addData(place);
  // Keeps 16 hex digits, the first 8 of the hash's 20 bytes. Ids already stored in files are
  // compared with this form, so changing it would stop them from matching.
  return hash.result().toHex().left(16).toUpper();
}

QByteArray BugReport::Text() const {
  QByteArray text;
  text += Line(kFirstKey, dateTime);
  text += Line("program file       : ", programFile);
  text += Line("version            : ", version);
  text += Line("operating system   : ", operatingSystem);
  text += Line("exception class    : ", exceptionClass);
  text += Line("exception message  : ", exceptionMessage);
  text += Line("exception place    : ", place);
  text += Line(kIdKey, Id());
  text += Line(kCountKey, QByteArray::number(count));
  if (!userName.isEmpty()) text += Line("user name          : ", userName);
  if (!userMail.isEmpty()) text += Line("user e-mail        : ", userMail);
  if (!situation.isEmpty()) text += Line("situation          : ", situation);
  text += "\ncall stack:\n";
  text += callStack;
  // Ends the last frame's line where needed, so that the LF added next makes an empty line and a
  // following report starts on a line of its own, where SplitReports looks for it.
  if (!callStack.isEmpty() && !callStack.endsWith('\n')) text += '\n';
  text += '\n';
  return text;
}

QList<QByteArray> SplitReports(const QByteArray& fileText) {
  QList<QByteArray> reports;
  const QByteArray boundary = QByteArray("\n") + kFirstKey;
  qsizetype start = 0;
  for (;;) {
    const qsizetype next = fileText.indexOf(boundary, start);
    // The cut falls just after the LF, which stays with the older report. With a boundary at 99,
    // the piece is bytes 0 to 99 and the next search starts at 100, past that LF, so each pass
    // moves on.
    const qsizetype end = next < 0 ? fileText.size() : next + 1;
    if (end > start) reports.append(fileText.mid(start, end - start));
    if (next < 0) break;
    start = end;
  }
  return reports;
}

QByteArray StoredReportId(const QByteArray& reportText) { return Field(reportText, kIdKey); }

int StoredReportCount(const QByteArray& reportText) {
  bool ok = false;
  const int count = Field(reportText, kCountKey).toInt(&ok);
  // A missing, malformed, zero or negative count comes out as 0, which makes NextCount start again
  // at 1.
  return ok && count > 0 ? count : 0;
}

// Takes the highest count because a file that keeps duplicates holds several reports of one id: 1,
// 2 and 3 stored give 4. Call it on the text before AddReport changes it, as that may remove the
// report holding the count.
int NextCount(const QByteArray& fileText, const QByteArray& id) {
  int stored = 0;
  for (const QByteArray& report : SplitReports(fileText)) {
    if (StoredReportId(report) == id) stored = std::max(stored, StoredReportCount(report));
  }
  return stored + 1;
}

QByteArray AddReport(const QByteArray& fileText, const BugReport& report, bool append,
                     bool dropDuplicate, qsizetype sizeLimit) {
  QList<QByteArray> reports = append ? SplitReports(fileText) : QList<QByteArray>{};
  if (dropDuplicate) {
    const QByteArray id = report.Id();
    reports.removeIf([&](const QByteArray& stored) { return StoredReportId(stored) == id; });
  }
  const QByteArray added = report.Text();
  qsizetype size = FileSize(added);
  for (const QByteArray& stored : reports) size += FileSize(stored);
  // Reports are dropped from the front, the oldest first. With a limit of 1000, a new report of
  // 400 and stored ones of 300, 300 and 200, the sum 1200 falls to 900 after one drop.
  qsizetype drop = 0;
  while (size > sizeLimit && drop < reports.size()) size -= FileSize(reports[drop++]);
  QByteArray text;
  for (qsizetype i = drop; i < reports.size(); ++i) text += reports[i];
  text += added;
  return text;
}

QByteArray ReadBugReportFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray text = file.readAll();
  // Only the line ends the writer made: a CR before a line end of the text was written as CR CR LF
  // and comes back as CR LF.
  if (kCrLf) text.replace("\r\n", "\n");
  return text;
}

bool WriteBugReportFile(const QString& path, const QByteArray& text) {
  if (!kCrLf) return WriteWholeFile(path, text);
  QByteArray lines = text;
  return WriteWholeFile(path, lines.replace("\n", "\r\n"));
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  // QSaveFile collects the bytes in a temporary file and puts it in place of the target only on
  // commit, so a failure before that leaves the old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// The name is joined on directly, so UserReportFolder has to end with a separator.
QString UserBugReportFilePath(const QString& fileName) { return UserReportFolder() + fileName; }

QString BugReportFilePath(const QString& programFile, const QString& fileName) {
  const QFileInfo program(programFile);
  if (!programFile.isEmpty() && FolderWritable(program.absolutePath())) {
    return program.absoluteDir().filePath(fileName);
  }
  return UserBugReportFilePath(fileName);
}

}  // namespace veltrano
