// SPDX-License-Identifier: GPL-3.0-or-later
#if defined(_WIN32)
#include <windows.h>
#endif

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "settings/contact_choice.h"
#include "tests/support/contact_choice_answer.h"
#include "tests/support/qt_files.h"
#include "ui/button_edit.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

using veltrano::ChoiceMode;
using veltrano::RunOptions;
using veltrano::TfrmUserDb;
using veltrano::test::Click;
using veltrano::test::ContactChoiceAnswer;
using veltrano::test::SetBox;
using veltrano::test::TickOnly;

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

namespace {

// What reached the application's failure handling, in order.
QStringList failures;

const QString kDone = QStringLiteral("=====> Done <======");

// records records, most of Germany; every tenth of Austria in Windows-1252 ("\xD6sterreich"),
// every tenth without a country, every tenth of the United Kingdom, and every seventh repeats
// the ID before it.
QByteArray Database(int records) {
  QByteArray bytes;
  bytes.reserve(records * 60);
  for (int i = 0; i < records; ++i) {
    const int id = 1000000 + (i % 7 == 6 ? i - 1 : i);
    const char* country = i % 10 == 0   ? "\xD6sterreich"
                          : i % 10 == 1 ? ""
                          : i % 10 == 2 ? "United Kingdom"
                                        : "Germany";
    bytes +=
        QByteArray::number(id) + ",DL1ABC,M\xFCller,Mainz,Rheinland-Pfalz,," + country + "\r\n";
  }
  return bytes;
}

void WriteDatabase(const QString& path, int records) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(Database(records)), Database(records).size());
}

QStringList MemoLines(const TfrmUserDb& window) {
  QStringList lines = window.Memo->toPlainText().split(u'\n');
  if (lines == QStringList{QString()}) lines.clear();
  return lines;
}

// The contacts file that the log names, as bytes.
QByteArray WrittenBytes(const QStringList& lines) {
  const QString prefix = QStringLiteral("File written to: ");
  for (const QString& line : lines) {
    if (line.startsWith(prefix)) return veltrano::test::ReadAll(line.mid(prefix.size()));
  }
  return {};
}

// The contacts file of the engine's run with options on a copy of input.
QByteArray EngineBytes(const QString& input, const RunOptions& options) {
  QTemporaryDir folder;
  // The folder of a path ends at its last \ on Windows.
  const QString copy = QDir::toNativeSeparators(folder.path() + QStringLiteral("/UserDb.bin"));
  if (!QFile::copy(input, copy)) return {};
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  veltrano::NullLog log;
  veltrano::NullProgress progress;
  const std::uint64_t written =
      veltrano::RunTransform(QFile::encodeName(copy).toStdString(), lists, log, progress, options);
  return veltrano::test::ReadAll(folder.path() + QStringLiteral("/contacts_users_") +
                                 QString::number(written) + QStringLiteral(".csv"));
}

bool NothingStored() {
  const veltrano::StoredContactChoice stored = veltrano::ReadContactChoice();
  return !stored.countries && !stored.mode && !stored.ascii && !stored.dedupe;
}

}  // namespace

class ContactChoiceWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void dialogOnlyForMoreThanTheRadioTakes_data();
  void dialogOnlyForMoreThanTheRadioTakes();
  void writeGivesTheEnginesBytes_data();
  void writeGivesTheEnginesBytes();
  void theChoiceComesBackAndEnterRepeatsIt();
  void keyboardAlone();
  void moreThanTheRadioTakesWrittenAsTheFileIsThen();
  void unreadableDatabaseFailsAsARunDoes();
  void dialogFitsTheScreen();

 private:
  QTemporaryDir config_;
  QTemporaryDir data_;
  QString folder_;
  QString input_;
};

void ContactChoiceWindowTest::init() {
  config_.~QTemporaryDir();
  new (&config_) QTemporaryDir();
  data_.~QTemporaryDir();
  new (&data_) QTemporaryDir();
  QVERIFY(config_.isValid() && data_.isValid());
  qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
#if defined(_WIN32)
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TYT");
#endif
  folder_ = QDir::toNativeSeparators(QDir(data_.path()).canonicalPath() + u'/');
  input_ = folder_ + QStringLiteral("UserDb.bin");
  failures.clear();
}

void ContactChoiceWindowTest::cleanup() {
  veltrano::SetBeforeInputOpenHook({});
  QVERIFY2(failures.isEmpty() || QTest::currentTestFailed(), qPrintable(failures.join(u'\n')));
}

void ContactChoiceWindowTest::dialogOnlyForMoreThanTheRadioTakes_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<QString>("cancel");  // how the dialog is left, when it opens
  QTest::newRow("as many as the radio takes") << 100000 << QString();
  QTest::newRow("one more, Escape") << 100001 << "Escape";
  QTest::newRow("one more, Cancel") << 100001 << "btnCancel";
}

void ContactChoiceWindowTest::dialogOnlyForMoreThanTheRadioTakes() {
  QFETCH(int, records);
  QFETCH(QString, cancel);
  WriteDatabase(input_, records);
  ContactChoiceAnswer answer([cancel](QDialog& dialog) {
    if (cancel == QStringLiteral("Escape")) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      Click(dialog, "btnCancel");
    }
  });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(answer.Answered(), !cancel.isEmpty());
  if (cancel.isEmpty()) {
    // As without a choice: the plain run's lines and file.
    const QString output = folder_ + QStringLiteral("contacts_users_100000.csv");
    QCOMPARE(MemoLines(window), QStringList({QStringLiteral("File name read: ") + input_,
                                             QStringLiteral("Lines found: 100000"),
                                             QStringLiteral("Lines accepted : 100000"),
                                             QStringLiteral("Lines ignored  : 0"),
                                             QStringLiteral("File written to: ") + output, kDone}));
    QCOMPARE(veltrano::test::ReadAll(output), EngineBytes(input_, RunOptions()));
  } else {
    QCOMPARE(answer.seen.title, QStringLiteral("Choose contacts for the radio"));
    QCOMPARE(answer.seen.holds,
             QStringLiteral("This database holds 100,001 contacts; the radio takes 100,000."));
    QCOMPARE(answer.seen.rows,
             QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich"),
                          QStringLiteral("(no country)"), QStringLiteral("United Kingdom")}));
    QCOMPARE(MemoLines(window),
             QStringList{QStringLiteral("Nothing written: the choice of contacts was cancelled.")});
    QCOMPARE(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}), QStringList());
  }
  QVERIFY(NothingStored());
  QVERIFY(window.btnWeiter->isEnabled());
}

void ContactChoiceWindowTest::writeGivesTheEnginesBytes_data() {
  QTest::addColumn<QStringList>("tick");
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<bool>("ascii");
  QTest::addColumn<QString>("button");
  QTest::addColumn<Names>("countries");  // as the command line's --country takes them
  QTest::addColumn<QString>("chosenLine");
  QTest::newRow("two countries, both boxes")
      << QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")}) << true << true
      << "btnWrite" << Names{"Germany", "\xD6sterreich"}
      << QStringLiteral(
             "Contacts chosen: Germany, \u00D6sterreich (one contact per ID, names in ASCII)");
  QTest::newRow("the records without a country")
      << QStringList{QStringLiteral("(no country)")} << false << false << "btnWrite" << Names{""}
      << QStringLiteral("Contacts chosen: (no country)");
  QTest::newRow("a name beyond ASCII as the database spells it")
      << QStringList{QStringLiteral("\u00D6sterreich")} << true << false << "btnWrite"
      << Names{"\xD6sterreich"}
      << QStringLiteral("Contacts chosen: \u00D6sterreich (one contact per ID)");
  QTest::newRow("the first, whatever is ticked")
      << QStringList{QStringLiteral("United Kingdom")} << true << false << "btnWriteFirst"
      << Names{} << QStringLiteral("Contacts chosen: the first 100,000 (one contact per ID)");
}

void ContactChoiceWindowTest::writeGivesTheEnginesBytes() {
  QFETCH(QStringList, tick);
  QFETCH(bool, dedupe);
  QFETCH(bool, ascii);
  QFETCH(QString, button);
  QFETCH(Names, countries);
  QFETCH(QString, chosenLine);
  constexpr int kRecords = 100010;
  WriteDatabase(input_, kRecords);
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    TickOnly(dialog, tick);
    SetBox(dialog, "chkDedupe", dedupe);
    SetBox(dialog, "chkAscii", ascii);
    Click(dialog, button.toLatin1().constData());
  });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  if (ascii && !answer.seen.asciiEnabled) QSKIP("no transliterator for ASCII names here");

  RunOptions options;
  options.selection.countries = countries;
  options.selection.dedupe = dedupe;
  options.selection.limit = button == QStringLiteral("btnWriteFirst") ? 100000 : 0;
  options.ascii = ascii;
  const QByteArray expected = EngineBytes(input_, options);
  const QStringList lines = MemoLines(window);
  QCOMPARE(lines.size(), 8);
  QCOMPARE(lines.first(), chosenLine);
  const qsizetype written = expected.count("\r\n");
  QCOMPARE(lines.at(5), QStringLiteral("Lines filtered : ") + QString::number(kRecords - written));
  QCOMPARE(lines.last(), kDone);
  QCOMPARE(WrittenBytes(lines), expected);

  const veltrano::StoredContactChoice stored = veltrano::ReadContactChoice();
  QCOMPARE(stored.mode, std::optional(button == QStringLiteral("btnWrite") ? ChoiceMode::kCountries
                                                                           : ChoiceMode::kFirst));
  QCOMPARE(stored.dedupe, std::optional(dedupe));
  QCOMPARE(stored.ascii, std::optional(ascii));
  if (button == QStringLiteral("btnWrite")) QCOMPARE(stored.countries, std::optional(countries));
}

void ContactChoiceWindowTest::theChoiceComesBackAndEnterRepeatsIt() {
  WriteDatabase(input_, 100001);
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  const auto transform = [&window](std::function<void(QDialog&)> act) {
    ContactChoiceAnswer answer(std::move(act));
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    return answer.seen;
  };
  const auto enter = [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); };

  transform([](QDialog& dialog) {
    TickOnly(dialog, {QStringLiteral("\u00D6sterreich")});
    SetBox(dialog, "chkDedupe", true);
    Click(dialog, "btnWrite");
  });
  const QByteArray first = WrittenBytes(MemoLines(window));
  window.Memo->clear();
  veltrano::test::ContactChoiceSeen seen = transform(enter);
  QCOMPARE(seen.ticked, QStringList{QStringLiteral("\u00D6sterreich")});
  QCOMPARE(seen.defaultButton, QStringLiteral("btnWrite"));
  QCOMPARE(MemoLines(window).first(),
           QStringLiteral("Contacts chosen: \u00D6sterreich (one contact per ID)"));
  QCOMPARE(WrittenBytes(MemoLines(window)), first);

  transform([](QDialog& dialog) { Click(dialog, "btnWriteFirst"); });
  window.Memo->clear();
  seen = transform(enter);
  // The first records are the fill with nothing chosen.
  QCOMPARE(seen.ticked, QStringList{});
  QCOMPARE(seen.defaultButton, QStringLiteral("btnWriteFirst"));
  QCOMPARE(MemoLines(window).first(),
           QStringLiteral("Contacts chosen: the first 100,000 (one contact per ID)"));
}

void ContactChoiceWindowTest::keyboardAlone() {
  WriteDatabase(input_, 100001);
  // Nothing ticked to begin with, whatever the system's country.
  veltrano::WriteContactChoice({{}, ChoiceMode::kCountries, false, false});
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.edtUserdbauswahl->setText(input_);
  ContactChoiceAnswer answer([](QDialog& dialog) {
    // The filter has the focus; the list's first row shown takes Space.
    if (QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\u00D6STER"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    if (dialog.isVisible()) dialog.reject();
  });
  window.btnWeiter->setFocus();
  QTest::keyClick(window.btnWeiter, Qt::Key_Space);
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.defaultButton, QStringLiteral("btnWriteFirst"));
  QVERIFY(!answer.seen.writeEnabled);
  QCOMPARE(MemoLines(window).first(), QStringLiteral("Contacts chosen: \u00D6sterreich"));
  QCOMPARE(MemoLines(window).last(), kDone);
}

void ContactChoiceWindowTest::moreThanTheRadioTakesWrittenAsTheFileIsThen() {
  WriteDatabase(input_, 100001);
  QString total;
  bool warned = false;
  const QString input = input_;
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    TickOnly(dialog, {QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich"),
                      QStringLiteral("(no country)"), QStringLiteral("United Kingdom")});
    total = dialog.findChild<QLabel*>(QStringLiteral("lblTotal"))->text();
    warned = dialog.findChild<QLabel*>(QStringLiteral("imgWarning"))->isVisible();
    // Another program writes the database meanwhile.
    WriteDatabase(input, 100005);
    Click(dialog, "btnWrite");
  });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QCOMPARE(total, QStringLiteral(
                      "100,001 of 100,000 chosen \u2014 more than the radio takes: it keeps the "
                      "first 100,000"));
  QVERIFY(warned);
  const QStringList lines = MemoLines(window);
  QCOMPARE(lines.at(2), QStringLiteral("Lines found: 100005"));
  QCOMPARE(lines.at(6), QStringLiteral("File written to: ") + folder_ +
                            QStringLiteral("contacts_users_100005.csv"));
  QCOMPARE(lines.last(),
           QStringLiteral("Warning: 100,005 contacts written; the radio takes the first 100,000. "
                          "Choose fewer countries or tick \"One contact per ID\" next time."));
  // The window speaks of its own controls, not of the command line's options.
  QVERIFY(!lines.join(u'\n').contains(QStringLiteral("--")));
}

void ContactChoiceWindowTest::unreadableDatabaseFailsAsARunDoes() {
  QVERIFY(QFile::copy(QStringLiteral(VELTRANO_SOURCE_DIR "/samples/UserDb.bin"), input_));
  // The count finds a folder under the name; a run after it would find the file again.
  int opens = 0;
  const std::string path = QFile::encodeName(input_).toStdString();
  veltrano::SetBeforeInputOpenHook([&opens, this](const std::string&) {
    if (++opens == 1) {
      QFile::rename(input_, input_ + QStringLiteral(".aside"));
      QDir().mkdir(input_);
    } else if (opens == 2) {
      QDir().rmdir(input_);
      QFile::rename(input_ + QStringLiteral(".aside"), input_);
    }
  });
  ContactChoiceAnswer answer([](QDialog& dialog) { dialog.reject(); });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(failures.size(), 1);
  QVERIFY2(failures[0].startsWith(QStringLiteral("Datei ") + QFile::decodeName(path.c_str()) +
                                  QString::fromUtf8(" kann nicht geöffnet werden.")),
           qPrintable(failures[0]));
  failures.clear();
  QCOMPARE(opens, 1);
  QVERIFY(!answer.Answered());
  QVERIFY(window.Memo->toPlainText().isEmpty());
  QVERIFY(window.btnWeiter->isEnabled());
  QVERIFY(NothingStored());
}

// Run also on a screen of 800 x 600 at 150 %: 533 x 400 for the dialog.
void ContactChoiceWindowTest::dialogFitsTheScreen() {
  WriteDatabase(input_, 100001);
  QRect available;
  QRect frame;
  QSize minimum;
  QStringList outside;
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    // A window manager frames the dialog a little after it shows, and the dialog then places
    // itself again where the frame stands outside the screen; without a window manager there may
    // be no frame to wait for.
    static_cast<void>(QTest::qWaitFor(
        [&dialog] {
          return dialog.frameGeometry() != dialog.geometry() &&
                 dialog.screen()->availableGeometry().contains(dialog.frameGeometry());
        },
        3000));
    available = dialog.screen()->availableGeometry();
    frame = dialog.frameGeometry();
    minimum = dialog.minimumSize();
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
      if (child->objectName().isEmpty() || child->isWindow() || !child->isVisibleTo(&dialog))
        continue;
      const QRect at(child->mapTo(&dialog, QPoint(0, 0)), child->size());
      if (at.isEmpty() || !dialog.rect().contains(at)) outside << child->objectName();
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                     .arg(frame.x())
                                                     .arg(frame.y())
                                                     .arg(frame.width())
                                                     .arg(frame.height())
                                                     .arg(available.width())
                                                     .arg(available.height())));
  QVERIFY(minimum.width() <= available.width() && minimum.height() <= available.height());
  QCOMPARE(outside, QStringList());
}

int main(int argc, char** argv) {
  veltrano::VeltranoApplication app(argc, argv);
  app.SetFailureSink([](const QString& message) { failures << message; });
  ContactChoiceWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "contact_choice_window_test.moc"
