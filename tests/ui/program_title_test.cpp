// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_title.h"

#include <QtTest>

// Checks that a program title is the file name without its folder, cut at the first dot, with the
// first character kept and the rest in lower case. Each table row gives one path and its title.
class ProgramTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void derivedFromTheFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper-case name") << "/opt/tools/CONVERT.EXE"
                                     << "Convert";
    QTest::newRow("the program") << "/usr/bin/Veltrano"
                                 << "Veltrano";
    QTest::newRow("first character kept") << "veltrano"
                                          << "veltrano";
    // The first dot counts, not the last: "My.Tool.v2.exe" gives "My", not "My.Tool.v2".
    QTest::newRow("cut at the first dot") << "/x/My.Tool.v2.exe"
                                          << "My";
    QTest::newRow("dot in the folder only") << "/a.b/Tool"
                                            << "Tool";
    QTest::newRow("non-ASCII lowered")
        << QString::fromUtf8("/x/ÄRGER.EXE") << QString::fromUtf8("Ärger");
    QTest::newRow("nothing before the dot") << "/x/.hidden"
                                            << "";
  }
  void derivedFromTheFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(veltrano::ProgramTitleFromPath(path), title);
  }

  // Depends on the name the test program is built under; renaming it breaks this comparison.
  void ofThisProgram() { QCOMPARE(veltrano::ProgramTitle(), QStringLiteral("program_title_test")); }
};

QTEST_GUILESS_MAIN(ProgramTitleTest)
#include "program_title_test.moc"
