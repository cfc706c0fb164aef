// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gradient_progress_bar.h"

#include <QtTest>

using veltrano::GradientProgressBar;

namespace {

// Counts the paint events the bar receives, to tell a repaint at once from a deferred update.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Whether the screen shows what painting the whole bar anew gives.
bool ShowsTheWholeBar(GradientProgressBar& bar) {
  const QImage shown = bar.screen()->grabWindow(bar.winId()).toImage();
  return !shown.isNull() && shown.convertToFormat(QImage::Format_RGB32) ==
                                bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class GradientProgressBarTest : public QObject {
  Q_OBJECT

 private slots:
  void rules_data();
  void rules();
  void sameTotalKeepsProgress();
  void repaintsAtOnceOnlyWhenThePercentageChanges();
  void fillsThePercentageOfItsWidth();
  void screenAtEveryStepShowsTheWholeBar_data();
  void screenAtEveryStepShowsTheWholeBar();
};

void GradientProgressBarTest::rules_data() {
  QTest::addColumn<quint32>("total");
  QTest::addColumn<QList<quint32>>("sets");
  QTest::addColumn<QList<qint64>>("percents");
  QTest::addColumn<quint32>("done");

  QTest::newRow("12.5 rounds down to even") << 8u << QList<quint32>{1} << QList<qint64>{12} << 1u;
  QTest::newRow("37.5 rounds up to even") << 8u << QList<quint32>{3} << QList<qint64>{38} << 3u;
  QTest::newRow("62.5 rounds down to even") << 8u << QList<quint32>{5} << QList<qint64>{62} << 5u;
  QTest::newRow("a third") << 3u << QList<quint32>{1, 2} << QList<qint64>{33, 67} << 2u;
  QTest::newRow("held at the total") << 10u << QList<quint32>{15} << QList<qint64>{100} << 10u;
  QTest::newRow("250 lines") << 249u << QList<quint32>{0, 100, 200, 249}
                             << QList<qint64>{0, 40, 80, 100} << 249u;
  // One line: the total is 0, so nothing moves and the bar stays empty.
  QTest::newRow("one-line file") << 0u << QList<quint32>{0, 0} << QList<qint64>{0, 0} << 0u;
  QTest::newRow("total 0 holds everything at 0")
      << 0u << QList<quint32>{5} << QList<qint64>{0} << 0u;
  // An empty file: 0 - 1 as the total; both values read as -1 give 100.
  QTest::newRow("empty file ends full")
      << 0xFFFFFFFFu << QList<quint32>{0, 0xFFFFFFFFu} << QList<qint64>{0, 100} << 0xFFFFFFFFu;
}

void GradientProgressBarTest::rules() {
  QFETCH(quint32, total);
  QFETCH(QList<quint32>, sets);
  QFETCH(QList<qint64>, percents);
  QFETCH(quint32, done);

  GradientProgressBar bar;
  bar.SetTotalParts(total);
  QCOMPARE(bar.TotalParts(), total);
  for (qsizetype i = 0; i < sets.size(); ++i) {
    bar.SetPartsComplete(sets[i]);
    QCOMPARE(bar.Percent(), percents[i]);
  }
  QCOMPARE(bar.PartsComplete(), done);
}

void GradientProgressBarTest::sameTotalKeepsProgress() {
  GradientProgressBar bar;
  bar.SetTotalParts(8);
  bar.SetPartsComplete(4);
  bar.SetTotalParts(8);
  QCOMPARE(bar.PartsComplete(), 4u);
  QCOMPARE(bar.Percent(), 50);
  // A new total starts over.
  bar.SetTotalParts(16);
  QCOMPARE(bar.PartsComplete(), 0u);
  QCOMPARE(bar.Percent(), 0);
  bar.SetTotalParts(0);
  QCOMPARE(bar.Percent(), 0);
}

void GradientProgressBarTest::repaintsAtOnceOnlyWhenThePercentageChanges() {
  GradientProgressBar bar;
  bar.resize(200, 9);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  QCoreApplication::processEvents();
  PaintCounter counter;
  bar.installEventFilter(&counter);

  bar.SetTotalParts(1000);
  bar.SetPartsComplete(100);  // 10 %: no event loop runs, yet the bar must have painted
  QCOMPARE(counter.paints, 1);
  bar.SetPartsComplete(101);  // still 10 %
  QCOMPARE(counter.paints, 1);
  bar.SetPartsComplete(101);
  QCOMPARE(counter.paints, 1);
  bar.SetPartsComplete(1000);
  QCOMPARE(counter.paints, 2);
  bar.SetTotalParts(500);  // back to 0 %
  QCOMPARE(counter.paints, 3);
}

void GradientProgressBarTest::fillsThePercentageOfItsWidth() {
  GradientProgressBar bar;
  bar.resize(200, 9);
  const QColor background = bar.palette().color(QPalette::Window);
  bar.SetTotalParts(4);
  bar.SetPartsComplete(2);
  const QImage half = bar.grab().toImage();
  QVERIFY(half.pixelColor(90, 4) != background);
  QCOMPARE(half.pixelColor(110, 4), background);
  // No border: the first and last rows and columns belong to the fill or the background.
  QVERIFY(half.pixelColor(0, 0) != background);
  QCOMPARE(half.pixelColor(199, 8), background);

  bar.SetPartsComplete(4);
  const QImage full = bar.grab().toImage();
  QVERIFY(full.pixelColor(199, 4) != background);
}

void GradientProgressBarTest::screenAtEveryStepShowsTheWholeBar_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("as designed") << 373;
  QTest::newRow("narrower than a hundred pixels") << 37;
  QTest::newRow("wide") << 1000;
}

// A step paints only the columns it changes: what the screen then shows must be what painting the
// whole bar anew gives, at every percentage, going back to 0 for a new run and jumping ahead.
void GradientProgressBarTest::screenAtEveryStepShowsTheWholeBar() {
  QFETCH(int, width);
  GradientProgressBar bar;
  bar.resize(width, 9);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  QCoreApplication::processEvents();
  for (int run = 0; run < 2; ++run) {
    bar.SetTotalParts(run == 0 ? 100 : 200);
    QVERIFY2(ShowsTheWholeBar(bar), "a new total");
    for (quint32 done = 0; done <= bar.TotalParts(); done += run == 0 ? 1 : 37) {
      bar.SetPartsComplete(done);
      QVERIFY2(ShowsTheWholeBar(bar),
               qPrintable(QStringLiteral("%1 of %2").arg(done).arg(bar.TotalParts())));
    }
    bar.SetPartsComplete(bar.TotalParts());
    QVERIFY2(ShowsTheWholeBar(bar), "full");
  }
}

QTEST_MAIN(GradientProgressBarTest)
#include "gradient_progress_bar_test.moc"
