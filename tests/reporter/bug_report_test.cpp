// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/bug_report.h"
#include "user_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veltrano {
namespace {

// Checks the bug report in three forms: as text, as one entry in a file of several reports, and as
// bytes on disk. Most tests take one fixed report with a chosen message or place, put it through
// AddReport and take the result apart with SplitReports, StoredReportId and StoredReportCount, so
// that writing and parsing are held against each other. The file tests work in a temporary folder
// and compare ReadBugReportFile with the raw bytes, because line ends differ between the two on
// Windows.
BugReport Report(const QByteArray& message, const QByteArray& place = "Load() at load.cpp:7") {
  BugReport report;
  report.dateTime = "2026-12-20, 10:00:00";
  report.programFile = "/opt/veltrano/Veltrano";
  report.version = "1.0.0.0 @ 2017-12-30";
  report.operatingSystem = "Debian GNU/Linux 12 (bookworm), linux 6.1, x86_64";
  report.exceptionClass = "veltrano::EFOpenError";
  report.exceptionMessage = message;
  report.place = place;
  report.callStack = "  0# Load() at load.cpp:7\n  1# main in Veltrano\n";
  return report;
}

// The size test reads full[4], so the limit has to leave room for at least five of its reports.
constexpr qsizetype kLimit = 200000;

// The file's line end: what Windows' editors expect there, LF elsewhere.
#if defined(_WIN32)
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

// The size of text as the file holds it.
qsizetype FileSize(const QByteArray& text) {
  // Each line feed grows to the length of kLineEnd: with CR LF a text of 100 bytes and 10 lines
  // takes 110, with LF alone the factor is 0 and it stays at 100.
  return text.size() + (kLineEnd.size() - 1) * text.count('\n');
}

// Opened without QIODevice::Text, so no line end is translated. A file that cannot be opened looks
// like an empty one here.
QByteArray RawFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BugReport, TextCarriesEveryField) {
  BugReport report = Report("Datei a.bin kann nicht geöffnet werden. Permission denied");
  report.userName = "Eva";
  const QByteArray text = report.Text();
  // Labels are padded to 19 characters before the colon. The count is 1 although Report() never
  // sets it: that is the default.
  for (const QByteArray& part : {
           QByteArray("date/time          : 2026-12-20, 10:00:00\n"),
           QByteArray("program file       : /opt/veltrano/Veltrano\n"),
           QByteArray("version            : 1.0.0.0 @ 2017-12-30\n"),
           QByteArray("operating system   : Debian GNU/Linux 12"),
           QByteArray("exception class    : veltrano::EFOpenError\n"),
           QByteArray("exception message  : Datei a.bin kann nicht geöffnet werden. "
                      "Permission denied\n"),
           QByteArray("exception place    : Load() at load.cpp:7\n"),
           QByteArray("count              : 1\n"),
           QByteArray("user name          : Eva\n"),
           QByteArray("\ncall stack:\n  0# Load() at load.cpp:7\n  1# main in Veltrano\n"),
       }) {
    EXPECT_TRUE(text.contains(part)) << part.constData();
  }
  // No mail address was set, so its line is left out rather than written empty.
  EXPECT_FALSE(text.contains("user e-mail"));
}

// The id is what recognises a repeated failure. If time or count went into it, each repetition
// would pass for a new failure.
TEST(BugReport, IdIsTheFailuresIdentity) {
  const BugReport base = Report("m");
  BugReport later = Report("m");
  later.dateTime = "2027-01-01, 00:00:00";
  later.count = 5;
  EXPECT_EQ(base.Id(), later.Id());
  BugReport otherClass = Report("m");
  otherClass.exceptionClass = "veltrano::EFCreateError";
  // Each of the three differs from base in just one part: message, place or class.
  for (const BugReport& other : {Report("n"), Report("m", "Save() at save.cpp:9"), otherClass}) {
    EXPECT_NE(base.Id(), other.Id());
  }
}

TEST(BugReport, FileKeepsReportsApartEvenWithMultiLineMessages) {
  // A message line that looks like the start of a report must not split it.
  const BugReport tricky = Report("first\ndate/time          : not a report");
  QByteArray file = AddReport({}, Report("one"), true, true, kLimit);
  file = AddReport(file, tricky, true, true, kLimit);
  file = AddReport(file, Report("three"), true, true, kLimit);
  const QList<QByteArray> reports = SplitReports(file);
  ASSERT_EQ(reports.size(), 3);
  EXPECT_EQ(reports[0], Report("one").Text());
  EXPECT_EQ(reports[1], tricky.Text());
  // The id read back from the stored text matches only if the message is put together again with
  // both its lines.
  EXPECT_EQ(StoredReportId(reports[1]), tricky.Id());
  EXPECT_EQ(reports[2], Report("three").Text());
}

TEST(BugReport, RepeatedFailureReplacesItsReportAndCountsUp) {
  QByteArray file = AddReport({}, Report("same"), true, true, kLimit);
  file = AddReport(file, Report("other"), true, true, kLimit);
  BugReport again = Report("same");
  // The count has to be asked for before the report is added: AddReport stores the count that the
  // report brings along.
  again.count = NextCount(file, again.Id());
  EXPECT_EQ(again.count, 2);
  file = AddReport(file, again, true, true, kLimit);
  const QList<QByteArray> reports = SplitReports(file);
  ASSERT_EQ(reports.size(), 2);
  // The repeated report leaves its old place at the front and goes to the end, so "other" is now
  // the oldest.
  EXPECT_EQ(StoredReportId(reports[0]), Report("other").Id());
  EXPECT_EQ(reports[1], again.Text());
  EXPECT_EQ(StoredReportCount(reports[1]), 2);
  EXPECT_EQ(NextCount(file, again.Id()), 3);
  EXPECT_EQ(NextCount(file, Report("new").Id()), 1);
}

TEST(BugReport, WithoutAppendTheNewReportStandsAlone) {
  const QByteArray file = AddReport(Report("old").Text(), Report("new"), false, true, kLimit);
  EXPECT_EQ(file, Report("new").Text());
}

TEST(BugReport, SizeLimitDropsTheOldestReports) {
  // Reports of one size s: the file holds as many as fit into the limit.
  const auto numbered = [](int i) { return Report("failure " + QByteArray::number(i + 10000)); };
  // Adding 10000 keeps every number at five digits, so all these texts have the same size s. The
  // sums below count on reports following each other with nothing in between.
  const qsizetype s = FileSize(numbered(0).Text());
  // The division rounds down: with s = 450 it gives 444 reports, 199800 bytes, and the 200 left
  // over cannot take another one.
  const int fit = static_cast<int>(kLimit / s);
  QByteArray file;
  for (int i = 0; i < fit; ++i) file = AddReport(file, numbered(i), true, true, kLimit);
  const QList<QByteArray> full = SplitReports(file);
  ASSERT_EQ(full.size(), fit);
  ASSERT_LE(FileSize(file), kLimit);

  // One more of the same size pushes out exactly the oldest.
  file = AddReport(file, numbered(fit), true, true, kLimit);
  QList<QByteArray> reports = SplitReports(file);
  ASSERT_EQ(reports.size(), fit);
  EXPECT_EQ(reports.front(), full[1]);
  EXPECT_EQ(reports.back(), numbered(fit).Text());

  // A report three times as long needs the room of the three oldest.
  const BugReport big = Report("failure " + QByteArray(5 + 2 * s, 'x'));
  // The first five x's replace the five digits and the other 2 * s add one byte each, with no line
  // feed among them: s + 2s = 3s.
  ASSERT_EQ(FileSize(big.Text()), 3 * s);
  file = AddReport(file, big, true, true, kLimit);
  EXPECT_LE(FileSize(file), kLimit);
  reports = SplitReports(file);
  // The room left over is smaller than s, so 3s bytes need three old reports to go. The file began
  // with full[1]; without full[1] to full[3] it begins with full[4].
  ASSERT_EQ(reports.size(), fit - 3 + 1);
  EXPECT_EQ(reports.front(), full[4]);
  EXPECT_EQ(reports.back(), big.Text());

  // A single report over the limit is still kept rather than lost.
  const BugReport huge = Report(QByteArray(kLimit + 1, 'y'));
  // Everything stored before gives way, and the limit is not applied to the new report itself.
  EXPECT_EQ(AddReport(file, huge, true, true, kLimit), huge.Text());
}

TEST(BugReportFile, WrittenWholeAndReadBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("bugreport.txt");
  // A missing file reads as empty, so the first report can be added just like a later one.
  EXPECT_EQ(ReadBugReportFile(path), QByteArray());
  ASSERT_TRUE(WriteBugReportFile(path, QByteArray(5000, 'a')));
  // Shorter than what it replaces: remains of the 5000 bytes would show up when it is read.
  ASSERT_TRUE(WriteBugReportFile(path, "short"));
  EXPECT_EQ(ReadBugReportFile(path), QByteArray("short"));
  // Hidden files are listed too, so a temporary file left by the writing would be found.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bugreport.txt"});
}

TEST(BugReportFile, LinesEndAsTheSystemsEditorsExpect) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("bugreport.txt");
  // A CR of the report's own text (a message may hold one) comes back as it was.
  const QByteArray text = "date/time          : x\nexception message  : a\rb\r\nc\n\ncall stack:\n";
  ASSERT_TRUE(WriteBugReportFile(path, text));
#if defined(_WIN32)
  // Each LF gains one CR, even where a CR stands already: "b\r\n" becomes "b\r\r\n", and reading
  // must take away just one of the two.
  EXPECT_EQ(RawFile(path), QByteArray("date/time          : x\r\nexception message  : a\rb\r\r\nc"
                                      "\r\n\r\ncall stack:\r\n"));
#else
  EXPECT_EQ(RawFile(path), text);
#endif
  EXPECT_EQ(ReadBugReportFile(path), text);

  // A file of an earlier version, with LF alone, is read as it is and grows in the new line ends.
  QFile older(path);
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write(Report("old").Text());
  older.close();
  const QByteArray both = AddReport(ReadBugReportFile(path), Report("new"), true, true, kLimit);
  ASSERT_EQ(SplitReports(both).size(), 2);
  ASSERT_TRUE(WriteBugReportFile(path, both));
  const QByteArray raw = RawFile(path);
  // The lines of the old report are converted along with the new ones, so the file does not end up
  // with mixed line ends.
  EXPECT_EQ(raw.count(kLineEnd), both.count('\n'));
  EXPECT_EQ(SplitReports(ReadBugReportFile(path)), SplitReports(both));

  // Other files (the screenshot) keep every byte.
  const QByteArray png("\x89PNG\r\n\x1a\n\0\n", 10);
  // The length is given because the bytes hold a zero. The bare LFs among them would grow on
  // Windows if they were treated as text.
  ASSERT_TRUE(WriteWholeFile(dir.filePath("screenshot.png"), png));
  EXPECT_EQ(RawFile(dir.filePath("screenshot.png")), png);
}

TEST(BugReportFile, FolderThatCannotHoldFilesFailsQuietly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile plain(dir.filePath("plain"));
  // A plain file where a folder is needed blocks the path even for a user whom permissions do not
  // stop.
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(WriteBugReportFile(dir.filePath("plain/bugreport.txt"), "x"));
}

TEST(BugReportFile, BesideTheProgramElsePerUser) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  qputenv(kUserFolderVariable, dir.filePath("state").toUtf8());
  EXPECT_EQ(BugReportFilePath(dir.filePath("Veltrano"), "bugreport.txt"),
            dir.filePath("bugreport.txt"));
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString perUser = dir.filePath(QString("state/%1/bugreport.txt").arg(kUserFolderName));
  for (const QString& program :
       {dir.filePath("missing/Veltrano"), dir.filePath("plain/Veltrano"), QString()}) {
    EXPECT_EQ(BugReportFilePath(program, "bugreport.txt"), perUser);
  }
  // Trying the folder leaves nothing behind in it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
#if !defined(_WIN32)
  // Unset, empty or relative (which the XDG rules say to ignore, lest the report land under
  // whatever folder the program was started in): the home folder's.
  for (const char* state : {static_cast<const char*>(nullptr), "", "relative/state", "state"}) {
    SCOPED_TRACE(state == nullptr ? "unset" : state);
    if (state == nullptr) {
      qunsetenv(kUserFolderVariable);
    } else {
      qputenv(kUserFolderVariable, state);
    }
    EXPECT_EQ(UserBugReportFilePath("bugreport.txt").toStdString(),
              QDir::homePath().toStdString() + "/.local/state/veltrano/bugreport.txt");
  }
  qunsetenv(kUserFolderVariable);
#endif
}

}  // namespace
}  // namespace veltrano
