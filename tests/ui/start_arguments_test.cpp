// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a real start: Qt takes its options from what comes before "--" only.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class StartArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void qtReadsOnlyWhatComesBeforeTheSeparator_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("reverse");
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<QString>("file");  // in the working folder; empty: none

    QTest::newRow("a style sheet before --") << QStringList{"-stylesheet=evil.qss"} << "offscreen"
                                             << "no" << true << QString();
    QTest::newRow("a style sheet after --")
        << QStringList{"--", "-stylesheet=evil.qss"} << "offscreen"
        << "no" << false << "-stylesheet=evil.qss";
    QTest::newRow("-reverse before --") << QStringList{"-reverse", "UserDb.bin"} << "offscreen"
                                        << "yes" << false << "UserDb.bin";
    QTest::newRow("-reverse after --") << QStringList{"--", "-reverse"} << "offscreen"
                                       << "no" << false << "-reverse";
    QTest::newRow("-platform before --")
        << QStringList{"-platform", "minimal", "UserDb.bin"} << "minimal"
        << "no" << false << "UserDb.bin";
    QTest::newRow("-platform after --") << QStringList{"--", "-platform", "minimal"} << "offscreen"
                                        << "no" << false << "-platform";
    QTest::newRow("options on both sides")
        << QStringList{"-reverse", "--", "-reverse"} << "offscreen"
        << "yes" << false << "-reverse";
  }
  void qtReadsOnlyWhatComesBeforeTheSeparator() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, reverse);
    QFETCH(bool, styleSheet);
    QFETCH(QString, file);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile sheet(work.filePath(QStringLiteral("evil.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget { background: red; }\n");
    sheet.close();

    QProcess probe;
    probe.setWorkingDirectory(work.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(START_ARGUMENTS_PROBE), arguments);
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // Windows writes a line end as CR LF.
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).remove(u'\r').split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("platform ") + platform);
    QCOMPARE(lines.value(1), QStringLiteral("reverse ") + reverse);
    QCOMPARE(lines.value(2).contains(QStringLiteral("evil.qss")), styleSheet);
    const QString folder = QDir(work.path()).canonicalPath() + u'/';
    QCOMPARE(lines.value(3),
             QStringLiteral("file ") +
                 (file.isEmpty() ? QString() : QDir::toNativeSeparators(folder + file)));
    QCOMPARE(lines.value(4), QStringLiteral("restart ") + arguments.join(u'|'));
  }
};

QTEST_GUILESS_MAIN(StartArgumentsTest)
#include "start_arguments_test.moc"
