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
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/file_io.h"
#include "conversion/null_sinks.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "settings/contact_choice.h"
#include "tests/support/contact_choice_answer.h"
#include "tests/support/qt_files.h"
#include "ui/button_edit.h"
#include "ui/contact_choice_dialog.h"
#include "ui/contact_choice_model.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

using veltrano::ChoiceMode;
using veltrano::RunOptions;
using veltrano::TfrmUserDb;
using veltrano::test::Click;
using veltrano::test::ContactChoiceAnswer;
using veltrano::test::SetBox;
using veltrano::test::Tick;
using veltrano::test::TickOnly;

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

namespace {

// What reached the application's failure handling, in order.
QStringList failures;

const QString kDone = QStringLiteral("=====> Done <======");

// What record i of Database() is.
enum class Kind { kAustria, kNoCountry, kUnitedKingdom, kBavaria, kPalatinate };
Kind KindOf(int i) {
  switch (i % 10) {
    case 0:
      return Kind::kAustria;
    case 1:
      return Kind::kNoCountry;
    case 2:
      return Kind::kUnitedKingdom;
    case 3:
      return Kind::kBavaria;
    default:
      return Kind::kPalatinate;
  }
}

// Every seventh record repeats the ID before it; every ID begins with 100.
int IdOf(int i) { return 1000000 + (i % 7 == 6 ? i - 1 : i); }

// records records, most of Germany (in Rheinland-Pfalz, every tenth in Bayern); every tenth of
// Austria in Windows-1252 ("\xD6sterreich"), every tenth without a country, every tenth of the
// United Kingdom.
QByteArray Database(int records) {
  QByteArray bytes;
  bytes.reserve(records * 60);
  for (int i = 0; i < records; ++i) {
    const Kind kind = KindOf(i);
    const char* country = kind == Kind::kAustria         ? "\xD6sterreich"
                          : kind == Kind::kNoCountry     ? ""
                          : kind == Kind::kUnitedKingdom ? "United Kingdom"
                                                         : "Germany";
    const char* region = kind == Kind::kBavaria ? "Bayern" : "Rheinland-Pfalz";
    bytes +=
        QByteArray::number(IdOf(i)) + ",DL1ABC,M\xFCller,Mainz," + region + ",," + country + "\r\n";
  }
  return bytes;
}

// The kinds of records that a row of the dialog's list holds ("Germany", "Germany/Bayern").
std::vector<Kind> KindsOf(const QString& row) {
  if (row == QStringLiteral("\u00D6sterreich")) return {Kind::kAustria};
  if (row == QStringLiteral("(no country)")) return {Kind::kNoCountry};
  if (row == QStringLiteral("United Kingdom")) return {Kind::kUnitedKingdom};
  if (row == QStringLiteral("Germany/Bayern")) return {Kind::kBavaria};
  if (row == QStringLiteral("Germany/Rheinland-Pfalz")) return {Kind::kPalatinate};
  if (row == QStringLiteral("Germany")) return {Kind::kBavaria, Kind::kPalatinate};
  return {};
}

// The places of the records of Database(records) that fill a radio of capacity places with
// rows, worked out by hand for this database, whose IDs all begin with 100 and so are all as near
// as each other: the rows in their order, each in the database's order; then, with fill, the
// rest of a country of which a region was chosen, then every other record in the database's
// order. With dedupe, each ID once, for its first record in that order.
std::vector<bool> FilledPlaces(int records, const QStringList& rows, bool fill, bool dedupe,
                               int capacity) {
  std::vector<int> order;
  std::vector<bool> placed(static_cast<std::size_t>(records), false);
  const auto take = [&](const std::vector<Kind>& kinds) {
    for (int i = 0; i < records; ++i) {
      if (placed[static_cast<std::size_t>(i)] ||
          std::find(kinds.begin(), kinds.end(), KindOf(i)) == kinds.end())
        continue;
      placed[static_cast<std::size_t>(i)] = true;
      order.push_back(i);
    }
  };
  for (const QString& row : rows) take(KindsOf(row));
  if (fill) {
    if (rows.contains(QStringLiteral("Germany/Bayern")) ||
        rows.contains(QStringLiteral("Germany/Rheinland-Pfalz")))
      take(KindsOf(QStringLiteral("Germany")));
    take({Kind::kAustria, Kind::kNoCountry, Kind::kUnitedKingdom, Kind::kBavaria,
          Kind::kPalatinate});
  }
  std::vector<bool> kept(static_cast<std::size_t>(records), false);
  std::set<int> ids;
  int taken = 0;
  for (const int i : order) {
    if (taken == capacity) break;
    if (dedupe && !ids.insert(IdOf(i)).second) continue;
    kept[static_cast<std::size_t>(i)] = true;
    ++taken;
  }
  return kept;
}

// The lines of contacts, one for each record, at the places kept.
QByteArray LinesAt(const QByteArray& contacts, const std::vector<bool>& kept) {
  QByteArray bytes;
  qsizetype at = 0;
  for (const bool keep : kept) {
    const qsizetype end = contacts.indexOf("\r\n", at) + 2;
    if (end < 2) return {};
    if (keep) bytes += contacts.mid(at, end - at);
    at = end;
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
  void keyboardAlone_data();
  void keyboardAlone();
  void enterInTheFilterNeverWrites();
  void filterKeepsTheCurrentRowOrTakesTheFirstShown_data();
  void filterKeepsTheCurrentRowOrTakesTheFirstShown();
  void theFirstChosenRowInSight();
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
  QTest::addColumn<QStringList>("tick");  // in this order, after unticking all
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<bool>("ascii");
  QTest::addColumn<bool>("fill");
  QTest::addColumn<Names>("stored");        // as the command line's --country takes them
  QTest::addColumn<QString>("chosenLine");  // or its beginning, ending in "…"
  QTest::newRow("two countries, both boxes, filled")
      << QStringList({QStringLiteral("\u00D6sterreich"), QStringLiteral("Germany")}) << true << true
      << true << Names{"\xD6sterreich", "Germany"}  // Every ID, once: fewer than the radio takes.
      << QStringLiteral(
             "Contacts chosen: 85,723 of 100,000: \u00D6sterreich 10,001 \u00B7 Germany 60,006 "
             "\u00B7 then the nearest 15,716 ((no country), United Kingdom) (one contact per ID, "
             "names in ASCII)");
  QTest::newRow("the records without a country, not filled")
      << QStringList{QStringLiteral("(no country)")} << false << false << false << Names{""}
      << QStringLiteral("Contacts chosen: 10,001 of 100,000: (no country) 10,001");
  QTest::newRow("a region, then a country, filled")
      << QStringList{QStringLiteral("Germany/Bayern"), QStringLiteral("United Kingdom")} << false
      << false << true << Names{"Germany/Bayern", "United Kingdom"}
      << QStringLiteral(
             "Contacts chosen: 100,000 of 100,000: Bayern (BAY), Germany 10,001 \u00B7 United "
             "Kingdom 10,001 \u00B7 then the nearest 79,998 (Germany, \u2026");
  QTest::newRow("more than the radio takes, not filled: the last row cut")
      << QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich"),
                      QStringLiteral("(no country)"), QStringLiteral("United Kingdom")})
      // The records without a country are stored apart, after the others (NoCountry).
      << false << false << false << Names{"Germany", "\xD6sterreich", "United Kingdom", ""}
      << QStringLiteral(
             "Contacts chosen: 100,000 of 100,000: Germany 70,007 \u00B7 \u00D6sterreich 10,001 "
             "\u00B7 (no country) 10,001 \u00B7 United Kingdom 9,991 of 10,001");
  QTest::newRow("nothing ticked, filled, one contact per ID")
      << QStringList() << true << false << true << Names{}
      << QStringLiteral(
             "Contacts chosen: 85,723 of 100,000: the first 85,723 of the database (one contact "
             "per ID)");
}

void ContactChoiceWindowTest::writeGivesTheEnginesBytes() {
  QFETCH(QStringList, tick);
  QFETCH(bool, dedupe);
  QFETCH(bool, ascii);
  QFETCH(bool, fill);
  QFETCH(Names, stored);
  QFETCH(QString, chosenLine);
  constexpr int kRecords = 100010;
  WriteDatabase(input_, kRecords);
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    TickOnly(dialog, {});
    Tick(dialog, tick);
    SetBox(dialog, "chkDedupe", dedupe);
    SetBox(dialog, "chkAscii", ascii);
    SetBox(dialog, "chkFill", fill);
    Click(dialog, "btnWrite");
  });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  if (ascii && !answer.seen.asciiEnabled) QSKIP("no transliterator for ASCII names here");

  RunOptions plain;
  plain.ascii = ascii;
  const QByteArray expected =
      LinesAt(EngineBytes(input_, plain), FilledPlaces(kRecords, tick, fill, dedupe, 100000));
  const QStringList lines = MemoLines(window);
  QCOMPARE(lines.size(), 8);
  if (chosenLine.endsWith(u'\u2026')) {
    QVERIFY2(lines.first().startsWith(chosenLine.chopped(1)), qPrintable(lines.first()));
  } else {
    QCOMPARE(lines.first(), chosenLine);
  }
  const qsizetype written = expected.count("\r\n");
  QVERIFY(written <= 100000);
  QCOMPARE(lines.at(5), QStringLiteral("Lines filtered : ") + QString::number(kRecords - written));
  QCOMPARE(lines.last(), kDone);
  QCOMPARE(WrittenBytes(lines), expected);

  const veltrano::StoredContactChoice choice = veltrano::ReadContactChoice();
  QCOMPARE(choice.mode, std::optional(ChoiceMode::kCountries));
  QCOMPARE(choice.countries, std::optional(stored));
  QCOMPARE(choice.dedupe, std::optional(dedupe));
  QCOMPARE(choice.ascii, std::optional(ascii));
  QCOMPARE(choice.fill, std::optional(fill));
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

  QStringList moves;  // what Up and Down offer: at the start, with the last row current, after Up
  const auto offered = [&moves](QDialog& dialog) {
    moves << QStringLiteral("%1 %2").arg(
        dialog.findChild<QPushButton*>(QStringLiteral("btnUp"))->isEnabled() ? "up" : "-",
        dialog.findChild<QPushButton*>(QStringLiteral("btnDown"))->isEnabled() ? "down" : "-");
  };
  transform([&offered](QDialog& dialog) {
    offered(dialog);
    TickOnly(dialog, {});
    Tick(dialog, {QStringLiteral("United Kingdom"), QStringLiteral("Germany/Bayern")});
    // Bayern first: the list's button moves the current row up.
    QAbstractItemView& order = veltrano::test::OrderList(dialog);
    order.setCurrentIndex(order.model()->index(1, 0));
    offered(dialog);
    Click(dialog, "btnUp");
    offered(dialog);
    SetBox(dialog, "chkDedupe", true);
    SetBox(dialog, "chkFill", false);
    Click(dialog, "btnWrite");
  });
  const QByteArray first = WrittenBytes(MemoLines(window));
  QVERIFY(!first.isEmpty());
  QCOMPARE(moves,
           QStringList({QStringLiteral("- -"), QStringLiteral("up -"), QStringLiteral("- down")}));
  window.Memo->clear();
  const veltrano::test::ContactChoiceSeen seen = transform(enter);
  // Every seventh record repeats the ID of the one before: 1,429 British records have the ID of
  // a Bavarian one, which the first row counted.
  QCOMPARE(seen.order,
           QStringList({QStringLiteral("Bayern (BAY), Germany \u2014 10,000 \u00B7 10,000"),
                        QStringLiteral("United Kingdom \u2014 8,571 \u00B7 18,571")}));
  QVERIFY(!seen.fill);
  QCOMPARE(seen.defaultButton, QStringLiteral("btnWrite"));
  QCOMPARE(MemoLines(window).first(),
           QStringLiteral("Contacts chosen: 18,571 of 100,000: Bayern (BAY), Germany 10,000 \u00B7 "
                          "United Kingdom 8,571 (one contact per ID)"));
  QCOMPARE(WrittenBytes(MemoLines(window)), first);
}

void ContactChoiceWindowTest::keyboardAlone_data() {
  QTest::addColumn<int>("leave");  // the key that leaves the filter field
  QTest::newRow("Tab") << int{Qt::Key_Tab};
  QTest::newRow("Enter goes on to the rows found") << int{Qt::Key_Return};
}

void ContactChoiceWindowTest::keyboardAlone() {
  QFETCH(int, leave);
  WriteDatabase(input_, 100001);
  // Nothing ticked to begin with, whatever the system's country.
  veltrano::WriteContactChoice({{}, ChoiceMode::kCountries, false, false});
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.edtUserdbauswahl->setText(input_);
  QString focusAfterFilter;
  bool openAfterFilter = false;
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    // The filter has the focus; the list's first row shown takes Space.
    if (QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\u00D6STER"));
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(leave));
      openAfterFilter = dialog.isVisible();
      if (openAfterFilter) {
        focusAfterFilter = QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
    }
    if (dialog.isVisible()) dialog.reject();
  });
  window.btnWeiter->setFocus();
  QTest::keyClick(window.btnWeiter, Qt::Key_Space);
  QVERIFY(answer.Answered());
  QVERIFY(openAfterFilter);
  QCOMPARE(focusAfterFilter, QStringLiteral("tvwCountries"));
  QCOMPARE(answer.seen.defaultButton, QStringLiteral("btnWrite"));
  QVERIFY(answer.seen.writeEnabled);
  QVERIFY(answer.seen.fill);
  const QString chosen = MemoLines(window).first();
  QVERIFY2(chosen.startsWith(QStringLiteral(
               "Contacts chosen: 100,000 of 100,000: \u00D6sterreich 10,001 \u00B7 then the "
               "nearest 89,999 (")),
           qPrintable(chosen));
  QCOMPARE(MemoLines(window).last(), kDone);
}

void ContactChoiceWindowTest::enterInTheFilterNeverWrites() {
  WriteDatabase(input_, 100001);
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.edtUserdbauswahl->setText(input_);
  QStringList steps;
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) return;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("king"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      if (!dialog.isVisible()) break;
      QWidget* field = dialog.findChild<QWidget*>(QStringLiteral("edtFilter"));
      field->setFocus();
      QTest::keyClick(field, key);
      const QModelIndex current = veltrano::test::CountryList(dialog).currentIndex();
      const QWidget* focus = QApplication::focusWidget();
      steps << QStringLiteral("%1 %2 %3")
                   .arg(dialog.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
                        focus != nullptr ? focus->objectName() : QStringLiteral("nothing"),
                        veltrano::test::RowCountry(current.data().toString()));
    }
    if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QCOMPARE(steps, QStringList({QStringLiteral("open tvwCountries United Kingdom"),
                               QStringLiteral("open tvwCountries United Kingdom")}));
  QCOMPARE(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}), QStringList());
}

void ContactChoiceWindowTest::filterKeepsTheCurrentRowOrTakesTheFirstShown_data() {
  QTest::addColumn<QString>("before");  // the current row before the filter, or none
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("after");
  // "o" finds "(no country)" and "United Kingdom", neither of them the first row.
  QTest::newRow("none current: the first found") << QString() << "o"
                                                 << "(no country)";
  QTest::newRow("the current row hidden: the first found") << "Germany"
                                                           << "o"
                                                           << "(no country)";
  QTest::newRow("the current row found: it stays") << "United Kingdom"
                                                   << "o"
                                                   << "United Kingdom";
  QTest::newRow("the filter emptied: the current row stays") << "United Kingdom"
                                                             << ""
                                                             << "United Kingdom";
}

void ContactChoiceWindowTest::filterKeepsTheCurrentRowOrTakesTheFirstShown() {
  QFETCH(QString, before);
  QFETCH(QString, filter);
  QFETCH(QString, after);
  WriteDatabase(input_, 30);
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  const veltrano::CountryCensus census = veltrano::TakeCountryCensus(
      QFile::encodeName(input_).toStdString(), lists, RunOptions(), true);
  veltrano::ContactChoiceModel model(census, {}, std::nullopt, QString());
  veltrano::ContactChoiceDialog dialog(model);
  QAbstractItemView& list = veltrano::test::CountryList(dialog);
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    const QModelIndex index = list.model()->index(row, 0);
    if (veltrano::test::RowCountry(index.data().toString()) == before) list.setCurrentIndex(index);
  }
  dialog.findChild<QLineEdit*>(QStringLiteral("edtFilter"))->setText(filter);
  QCOMPARE(veltrano::test::RowCountry(list.currentIndex().data().toString()), after);
}

// Under ru_RU Russia was ticked below the rows in sight, and only the total told of it.
void ContactChoiceWindowTest::theFirstChosenRowInSight() {
  QByteArray bytes;
  for (int country = 0; country < 80; ++country) {
    for (int i = 0; i < 3; ++i)
      bytes += QByteArray::number(2000000 + country * 10 + i) + ",X,Y,Z,,,Land" +
               QByteArray::number(country) + "\r\n";
  }
  bytes += "2500001,R1AB,Ivan,Moskva,,,Russia\r\n";
  QFile file(input_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  const veltrano::CountryCensus census = veltrano::TakeCountryCensus(
      QFile::encodeName(input_).toStdString(), lists, RunOptions(), true);
  veltrano::ContactChoiceModel model(census, {}, std::nullopt, QStringLiteral("RU"));
  veltrano::ContactChoiceDialog dialog(model);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QAbstractItemView& list = veltrano::test::CountryList(dialog);
  const QAbstractItemModel& rows = *list.model();
  const QModelIndex russia = rows.index(rows.rowCount() - 1, 0);
  QCOMPARE(veltrano::test::RowCountry(russia.data().toString()), QStringLiteral("Russia"));
  QCOMPARE(russia.data(Qt::CheckStateRole).toInt(), int{Qt::Checked});
  QTRY_VERIFY(list.viewport()->rect().contains(list.visualRect(russia)));
  QCOMPARE(list.currentIndex(), russia);
}

void ContactChoiceWindowTest::moreThanTheRadioTakesWrittenAsTheFileIsThen() {
  WriteDatabase(input_, 100001);
  QString total;
  bool warned = false;
  const QString input = input_;
  ContactChoiceAnswer answer([&](QDialog& dialog) {
    TickOnly(dialog, {QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich"),
                      QStringLiteral("(no country)"), QStringLiteral("United Kingdom")});
    SetBox(dialog, "chkFill", false);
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
  QCOMPARE(total,
           QStringLiteral("100,000 of 100,000: Germany 70,000 \u00B7 \u00D6sterreich 10,001 \u00B7 "
                          "(no country) 10,000 \u00B7 United Kingdom 9,999 of 10,000"));
  QVERIFY(warned);
  const QStringList lines = MemoLines(window);
  QCOMPARE(lines.at(2), QStringLiteral("Lines found: 100005"));
  // The records that the count saw, as it chose them; the radio's places, never more.
  QCOMPARE(lines.at(6), QStringLiteral("File written to: ") + folder_ +
                            QStringLiteral("contacts_users_100000.csv"));
  QCOMPARE(lines.last(), kDone);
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
  // The log says only what to do: the folder is still in the file's place.
  QCOMPARE(window.Memo->toPlainText(),
           input_ + QStringLiteral(" is a folder, not a file: choose the database file in it and "
                                   "press Transform again."));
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
