// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_edit.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using veltrano::ButtonEdit;
using veltrano::HotTrackButton;

// Drives a ButtonEdit and a HotTrackButton with simulated key, mouse, enter and leave events,
// counts their signals with QSignalSpy, and reads the highlight from grabbed pixels or the
// palette. Qt Test calls the slot whose name ends in _data first, then runs the slot of the same
// name once per row, with QFETCH reading the columns by name. The tests build their own widgets
// and share no state, so their order does not matter.
class ButtonEditTest : public QObject {
  Q_OBJECT

 private slots:
  void f4_data();
  void f4();
  void buttonAtTheRightEnd();
  void frameLightsUnderTheMouseAndWithTheFocus();
  void transformButtonLightsUnderTheMouse();
  void transformButtonAnswersTheKeyboard_data();
  void transformButtonAnswersTheKeyboard();
};

void ButtonEditTest::f4_data() {
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("clicks");
  // The wrapping is needed because a bare Qt::NoModifier has the enum's type, and Qt Test insists
  // that a value has exactly the type of its column.
  QTest::newRow("plain") << Qt::KeyboardModifiers(Qt::NoModifier) << 1;
  QTest::newRow("keypad flag") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
  QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
  QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
  QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
  QTest::newRow("ctrl+shift") << (Qt::ControlModifier | Qt::ShiftModifier) << 0;
}

void ButtonEditTest::f4() {
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, clicks);
  ButtonEdit edit;
  edit.setText(QStringLiteral("/data/"));
  QSignalSpy spy(&edit, &ButtonEdit::buttonClicked);
  QTest::keyClick(&edit, Qt::Key_F4, modifiers);
  QCOMPARE(spy.count(), clicks);
  QCOMPARE(edit.text(), QStringLiteral("/data/"));
  // Other keys still edit the text.
  QTest::keyClick(&edit, Qt::Key_A);
  // The count is still that of F4 alone: 1 in the plain row, for example, and 0 with Shift held.
  QCOMPARE(spy.count(), clicks);
  QCOMPARE(edit.text(), QStringLiteral("/data/a"));
}

void ButtonEditTest::buttonAtTheRightEnd() {
  ButtonEdit edit;
  edit.resize(473, 21);
  edit.show();
  QVERIFY(QTest::qWaitForWindowExposed(&edit));
  QToolButton* button = edit.Button();
  QCOMPARE(button->text(), QStringLiteral("..."));
  QCOMPARE(button->width(), ButtonEdit::kButtonWidth);
  // QRect::right() is left + width - 1, so in an edit 473 wide the button may end at 471 or 472:
  // at most one column is left free beside it.
  QVERIFY(button->geometry().right() < edit.width());
  QVERIFY(button->geometry().right() >= edit.width() - 2);
  QCOMPARE(button->focusPolicy(), Qt::NoFocus);

  QSignalSpy spy(&edit, &ButtonEdit::buttonClicked);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(spy.count(), 1);
}

void ButtonEditTest::frameLightsUnderTheMouseAndWithTheFocus() {
  QWidget window;
  auto* edit = new ButtonEdit(&window);
  edit->setGeometry(10, 10, 200, 21);
  auto* other = new QLineEdit(&window);
  other->setGeometry(10, 40, 200, 21);
  window.show();
  // setFocus gives a widget the focus only in an active window, so being exposed would not be
  // enough here.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  const QColor lit = edit->FrameColor(true);
  const QColor plain = edit->FrameColor(false);
  QVERIFY(lit != plain);

  other->setFocus();
  QVERIFY(!edit->Hot());
  // The pixel at x 0 and y 10 lies on the left edge, halfway down the 21 rows, where the frame is
  // drawn.
  QCOMPARE(edit->grab().toImage().pixelColor(0, 10).rgb(), plain.rgb());

  edit->setFocus();
  QVERIFY(edit->Hot());
  QCOMPARE(edit->grab().toImage().pixelColor(0, 10).rgb(), lit.rgb());

  // The focus goes away first; otherwise it would keep the frame lit and hide what the enter event
  // does.
  other->setFocus();
  QVERIFY(!edit->Hot());
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(edit, &enter);
  QVERIFY(edit->Hot());
  QCOMPARE(edit->grab().toImage().pixelColor(0, 10).rgb(), lit.rgb());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(edit, &leave);
  QVERIFY(!edit->Hot());
  QCOMPARE(edit->grab().toImage().pixelColor(0, 10).rgb(), plain.rgb());
}

void ButtonEditTest::transformButtonLightsUnderTheMouse() {
  HotTrackButton button(QStringLiteral("Transform"));
  button.resize(75, 25);
  const QColor face = button.palette().color(QPalette::Button);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&button, &enter);
  QVERIFY(button.Hot());
  QVERIFY(button.palette().color(QPalette::Button) != face);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &leave);
  QVERIFY(!button.Hot());
  QCOMPARE(button.palette().color(QPalette::Button), face);
}

void ButtonEditTest::transformButtonAnswersTheKeyboard_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("autoRepeat");
  QTest::addColumn<int>("clicks");
  const Qt::KeyboardModifiers none(Qt::NoModifier);
  QTest::newRow("return") << Qt::Key_Return << none << false << 1;
  // The keypad's Enter key carries the keypad flag, which must not count as a held modifier.
  QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << false << 1;
  QTest::newRow("space") << Qt::Key_Space << none << false << 1;
  QTest::newRow("held return repeats") << Qt::Key_Return << none << true << 0;
  QTest::newRow("shift+return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << false << 0;
  QTest::newRow("ctrl+return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << false << 0;
  QTest::newRow("alt+enter") << Qt::Key_Enter << (Qt::AltModifier | Qt::KeypadModifier) << false
                             << 0;
  QTest::newRow("a letter") << Qt::Key_T << none << false << 0;
}

void ButtonEditTest::transformButtonAnswersTheKeyboard() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, autoRepeat);
  QFETCH(int, clicks);
  HotTrackButton button(QStringLiteral("Transform"));
  QSignalSpy spy(&button, &QPushButton::clicked);
  if (autoRepeat) {
    // The first press of a held key clicks; the repeats that follow do not.
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    // keyClick cannot mark a press as a repeat, so the event is built by hand and sent without a
    // release.
    QCoreApplication::sendEvent(&button, &repeat);
  } else {
    // Press and release are both sent: a Qt button clicks on the release of Space.
    QTest::keyClick(&button, key, modifiers);
  }
  QCOMPARE(spy.count(), clicks);
}

QTEST_MAIN(ButtonEditTest)
#include "button_edit_test.moc"
