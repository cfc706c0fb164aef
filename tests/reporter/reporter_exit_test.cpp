// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the reporter ends the program, seen from outside: exit codes, the restarted instance,
// the window placement that must not be stored, the damaged program file.
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/qt_files.h"
#include "user_folder.h"

using veltrano::test::ReadAll;

// The bug report file's line end.
#if defined(_WIN32)
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

class ReporterExitTest : public QObject {
  Q_OBJECT

 private:
  // Copies the probe into a folder of its own under dir (folder, dir itself when empty), so that
  // its bug report file lands there too.
  QString CopyProbe(const QTemporaryDir& dir, const QString& folder = {}) {
    const QString home = folder.isEmpty() ? dir.path() : dir.filePath(folder);
    if (!QDir().mkpath(home)) return {};
    const QString copy = home + "/" + QFileInfo(REPORTER_PROBE).fileName();
    if (!QFile::copy(REPORTER_PROBE, copy)) return {};
    return copy;
  }

  int Run(const QString& program, const QTemporaryDir& dir, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(kUserFolderVariable, dir.filePath("state"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(dir.path());
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
      return -1;
    }
    return process.exitCode();
  }

 private slots:
  void endsAsTheButtonSays_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("placementStored");
    QTest::addColumn<QString>("folder");
    QTest::newRow("continue") << "continue" << 0 << true << QString();
    QTest::newRow("close") << "close" << 1 << false << QString();
    QTest::newRow("restart") << "restart" << 2 << false << QString();
    // Unzipped under a folder whose name the system's code page does not hold: the report still
    // goes beside the program, which can be written, not into the per-user folder.
    QTest::newRow("continue in a Greek folder")
        << "continue" << 0 << true << QString::fromUtf8("Ελένη");
  }
  void endsAsTheButtonSays() {
    QFETCH(QString, action);
    QFETCH(int, exitCode);
    QFETCH(bool, placementStored);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString probe = CopyProbe(dir, folder);
    QVERIFY(!probe.isEmpty());
    const QStringList arguments{dir.path(), action, "-style", "Fusion", "a b"};
    QCOMPARE(Run(probe, dir, arguments), exitCode);
    QVERIFY(!QFile::exists(dir.filePath("bitfault")));
    QCOMPARE(QFile::exists(dir.filePath("placement")), placementStored);
    // Every way out adds the report to the file beside the program.
    const QByteArray reports = ReadAll(QFileInfo(probe).dir().filePath("bugreport.txt"));
    QCOMPARE(reports.count("date/time          : "), 1);
    QVERIFY(reports.contains(
        "program file       : " +
        QDir::toNativeSeparators(QFileInfo(probe).absoluteFilePath()).toUtf8() + kLineEnd));
    QVERIFY(!QFile::exists(dir.filePath("state")));
    QVERIFY(
        reports.contains("exception message  : Datei probe.bin kann nicht geöffnet werden. "
                         "Zugriff verweigert" +
                         kLineEnd));
    if (action == "restart") {
      // The new instance runs on its own; it gets the command line as given, Qt's options too,
      // in the folder the first one started in, so that relative names stay the same files.
      const QString restarted = dir.filePath("restarted");
      QTRY_COMPARE_WITH_TIMEOUT(ReadAll(restarted), arguments.join('\n').toUtf8(), 30000);
      QCOMPARE(QDir(QString::fromUtf8(ReadAll(dir.filePath("restarted-in")))).canonicalPath(),
               QDir(dir.path()).canonicalPath());
    } else {
      QVERIFY(!QFile::exists(dir.filePath("restarted")));
    }
  }

  void damagedProgramFileIsRefused_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QString();
    // The check reads the program file by its wide name: by its ANSI one it could not open it,
    // and a file that cannot be read is not called damaged.
    QTest::newRow("Greek folder") << QString::fromUtf8("Ελένη");
  }
  void damagedProgramFileIsRefused() {
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString probe = CopyProbe(dir, folder);
    QVERIFY(!probe.isEmpty());
    {
      // The last byte before the trailer lies in the section headers, which the loader never
      // reads: the copy still runs, but its bytes no longer match.
      QFile file(probe);
      QVERIFY(file.open(QIODevice::ReadWrite));
      const qint64 at = file.size() - 13;
      QVERIFY(file.seek(at));
      char byte = 0;
      QVERIFY(file.getChar(&byte));
      QVERIFY(file.seek(at));
      QVERIFY(file.putChar(static_cast<char>(byte ^ 0x01)));
    }
    QCOMPARE(Run(probe, dir, {dir.path(), "close"}), 0);
    const QString name = QFileInfo(probe).fileName();
    QCOMPARE(ReadAll(dir.filePath("bitfault")),
             (name + "\nDie Datei \"" + name + "\" scheint defekt zu sein!\n").toUtf8() +
                 QByteArray::number(QMessageBox::Critical));
    // No window was made: the program ended before its start.
    QVERIFY(!QFile::exists(dir.filePath("started")));
    QVERIFY(!QFile::exists(QFileInfo(probe).dir().filePath("bugreport.txt")));
  }
};

QTEST_GUILESS_MAIN(ReporterExitTest)
#include "reporter_exit_test.moc"
