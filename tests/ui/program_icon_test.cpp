// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  // Every size of the icon theme is built into the program, drawn at its own size.
  void everySizeIsDrawn_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }
  void everySizeIsDrawn() {
    QFETCH(int, size);
    const QIcon icon = veltrano::ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // The tile fills the middle; the corners outside its rounding stay clear.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  }

  void windowsGetTheIconAndTheEntryName() {
    veltrano::SetProgramIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.veltrano.Veltrano"));
    QWidget window;
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().availableSizes(), veltrano::ProgramIcon().availableSizes());
  }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
