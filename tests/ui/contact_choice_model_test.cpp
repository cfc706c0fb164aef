// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_model.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/null_sinks.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "tests/support/files.h"
#include "ui/system_territory.h"

using veltrano::ChoiceMode;
using veltrano::ContactChoiceModel;
using veltrano::CountryCensus;
using veltrano::RunOptions;
using veltrano::StoredContactChoice;

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(std::optional<Names>)
Q_DECLARE_METATYPE(std::optional<ChoiceMode>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(ChoiceMode)

namespace {

std::string Record(int id, const std::string& country) {
  return std::to_string(id) + ",DL1ABC,Hans,Mainz,Rheinland-Pfalz,," + country + "\r\n";
}

// Repeated IDs within Germany (2620001) and across two countries (2620002); the Austrian name in
// Windows-1252, as the database of 2016 has it; a country without a name; a country that the
// region table does not abbreviate, spelt in small letters. 13 records, 11 IDs.
std::string SmallDatabase() {
  return Record(2620001, "Germany") + Record(2620002, "Germany") + Record(2620003, "Germany") +
         Record(2620001, "Germany") + Record(2320001, "\xD6sterreich") +
         Record(2320002, "\xD6sterreich") + Record(2620002, "\xD6sterreich") + Record(3100001, "") +
         Record(3100002, "") + Record(2340001, "United Kingdom") +
         Record(2340002, "United Kingdom") + Record(2620004, "Deutschland") +
         Record(2321001, "austria");
}

// A database as a file of its own, its census and runs of the engine on it.
class Database {
 public:
  explicit Database(const std::string& bytes) : path_(folder_.PathOf("UserDb.bin")) {
    veltrano::test::WriteFileBytes(path_, bytes);
    veltrano::FillRegionTable(lists_);
    census_ = veltrano::TakeCountryCensus(path_, lists_, RunOptions(), true);
  }
  const CountryCensus& Census() const { return census_; }
  // The number of contacts the run writes with options.
  std::uint64_t Run(const RunOptions& options) {
    veltrano::NullLog log;
    veltrano::NullProgress progress;
    return veltrano::RunTransform(path_, lists_, log, progress, options);
  }

 private:
  veltrano::test::TempFolder folder_;
  std::string path_;
  veltrano::ConversionLists lists_;
  CountryCensus census_;
};

std::unique_ptr<ContactChoiceModel> ModelOf(const Database& database,
                                            const StoredContactChoice& stored = {},
                                            const QString& territory = {},
                                            std::optional<QString> asciiUnavailable = {}) {
  return std::make_unique<ContactChoiceModel>(database.Census(), stored,
                                              std::move(asciiUnavailable), territory);
}

// The country of a row's text as the list shows it, without its code and number.
QString NameIn(const QString& rowText) {
  QString text = rowText.section(QStringLiteral(" \u2014 "), 0, 0);
  if (text.endsWith(u')') && !text.startsWith(u'('))
    text = text.section(QStringLiteral(" ("), 0, 0);
  return text;
}

QString NameOf(const ContactChoiceModel& model, int row) { return NameIn(model.RowText(row)); }

int RowOf(const ContactChoiceModel& model, const QString& name) {
  for (int row = 0; row < model.rowCount(); ++row) {
    if (NameOf(model, row) == name) return row;
  }
  return -1;
}

// Ticks the rows of names as the list view does, through the model's check state.
void Tick(ContactChoiceModel& model, const QStringList& names, bool ticked = true) {
  for (const QString& name : names) {
    const int row = RowOf(model, name);
    QVERIFY2(row >= 0, qPrintable(name));
    QVERIFY(
        model.setData(model.index(row), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
  }
}

// The rows whose check box the list view shows ticked.
QStringList Ticked(const ContactChoiceModel& model) {
  QStringList names;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.data(model.index(row), Qt::CheckStateRole).toInt() == Qt::Checked)
      names << NameOf(model, row);
  }
  return names;
}

// The rows that the list shows with text in the filter field, as the dialog filters them.
QStringList Shown(ContactChoiceModel& model, const QString& text) {
  veltrano::ContactChoiceFilter filter;
  filter.setSourceModel(&model);
  filter.SetText(text);
  QStringList names;
  for (int row = 0; row < filter.rowCount(); ++row)
    names << NameIn(filter.index(row, 0).data().toString());
  return names;
}

// A database of records records, all of Germany.
std::string GermanDatabase(int records) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 56);
  for (int i = 0; i < records; ++i) bytes += Record(2000000 + i, "Germany");
  return bytes;
}

}  // namespace

class ContactChoiceModelTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsInTheCensusOrder();
  void namesAsTheAsciiNamesDecodeThem_data();
  void namesAsTheAsciiNamesDecodeThem();
  void filter_data();
  void filter();
  void filterHidesRowsButKeepsTheirChoice();
  void total_data();
  void total();
  void groupsOfOneNameAreChosenTogether();
  void defaultButton_data();
  void defaultButton();
  void storedChoice_data();
  void storedChoice();
  void territory_data();
  void territory();
  void systemTerritory_data();
  void systemTerritory();
  void logLine_data();
  void logLine();
  void capacity_data();
  void capacity();
  void groupedNumber_data();
  void groupedNumber();
};

void ContactChoiceModelTest::rowsInTheCensusOrder() {
  Database database(SmallDatabase());
  const auto model = ModelOf(database);
  QStringList texts;
  for (int row = 0; row < model->rowCount(); ++row)
    texts << model->data(model->index(row)).toString();
  QCOMPARE(
      texts,
      QStringList(
          {QStringLiteral("Germany (GER) \u2014 4"), QStringLiteral("\u00D6sterreich \u2014 3"),
           QStringLiteral("(no country) \u2014 2"), QStringLiteral("United Kingdom (UK) \u2014 2"),
           QStringLiteral("Deutschland (GER) \u2014 1"), QStringLiteral("austria \u2014 1")}));
  QCOMPARE(model->HoldsText(),
           QStringLiteral("This database holds 13 contacts; the radio takes 100,000."));
  QVERIFY(model->flags(model->index(0)).testFlag(Qt::ItemIsUserCheckable));
}

void ContactChoiceModelTest::namesAsTheAsciiNamesDecodeThem_data() {
  QTest::addColumn<QByteArray>("country");  // as the database has it
  QTest::addColumn<QString>("shown");
  QTest::newRow("UTF-8") << QByteArray(
                                "Cura\xC3\xA7"
                                "ao")
                         << QString::fromUtf8("Cura\u00E7ao");
  QTest::newRow("UTF-8 whose second byte is a protected space")
      << QByteArray("Citt\xC3\xA0 del Vaticano") << QString::fromUtf8("Citt\u00E0 del Vaticano");
  QTest::newRow("Windows-1252") << QByteArray("S\xE3o Tom\xE9")
                                << QString::fromUtf8("S\u00E3o Tom\u00E9");
  QTest::newRow("a no-break space of Windows-1252")
      << QByteArray("Sri\xA0Lanka") << QStringLiteral("Sri Lanka");
}

void ContactChoiceModelTest::namesAsTheAsciiNamesDecodeThem() {
  QFETCH(QByteArray, country);
  QFETCH(QString, shown);
  Database database(Record(1000001, country.toStdString()));
  const auto model = ModelOf(database);
  QCOMPARE(model->RowText(0), shown + QStringLiteral(" \u2014 1"));
  // Chosen by the database's bytes all the same.
  Tick(*model, {shown});
  QCOMPARE(database.Run(model->OptionsFor(ChoiceMode::kCountries)), 1u);
}

void ContactChoiceModelTest::filter_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("shown");
  const QStringList all = {QStringLiteral("Germany"),      QStringLiteral("\u00D6sterreich"),
                           QStringLiteral("(no country)"), QStringLiteral("United Kingdom"),
                           QStringLiteral("Deutschland"),  QStringLiteral("austria")};
  QTest::newRow("nothing typed") << QString() << all;
  QTest::newRow("small letters") << "germ" << QStringList{QStringLiteral("Germany")};
  QTest::newRow("the code is shown too")
      << "GER" << QStringList{QStringLiteral("Germany"), QStringLiteral("Deutschland")};
  QTest::newRow("a letter beyond ASCII, small")
      << QString::fromUtf8("\u00F6sterreich") << QStringList{QStringLiteral("\u00D6sterreich")};
  QTest::newRow("a letter beyond ASCII, capital")
      << QString::fromUtf8("\u00D6STERREICH") << QStringList{QStringLiteral("\u00D6sterreich")};
  QTest::newRow("capital letters of a small name")
      << "AUSTRIA" << QStringList{QStringLiteral("austria")};
  QTest::newRow("the row without a country")
      << "(no" << QStringList{QStringLiteral("(no country)")};
  QTest::newRow("no row") << "Atlantis" << QStringList();
}

void ContactChoiceModelTest::filter() {
  QFETCH(QString, filter);
  QFETCH(QStringList, shown);
  Database database(SmallDatabase());
  const auto model = ModelOf(database);
  QCOMPARE(Shown(*model, filter), shown);
}

void ContactChoiceModelTest::filterHidesRowsButKeepsTheirChoice() {
  Database database(SmallDatabase());
  const auto model = ModelOf(database);
  Tick(*model, {QStringLiteral("Germany")});
  veltrano::ContactChoiceFilter filter;
  filter.setSourceModel(model.get());
  filter.SetText(QStringLiteral("\u00F6ST"));
  QCOMPARE(filter.rowCount(), 1);
  // Ticked through the filter, as the dialog's list ticks.
  QVERIFY(filter.setData(filter.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  QCOMPARE(model->ChosenTotal(), 7u);
  filter.SetText(QString());
  QCOMPARE(filter.rowCount(), model->rowCount());
  QCOMPARE(Ticked(*model),
           QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")}));
  QCOMPARE(model->OptionsFor(ChoiceMode::kCountries).selection.countries,
           Names({"Germany", "\xD6sterreich"}));
}

void ContactChoiceModelTest::total_data() {
  QTest::addColumn<QStringList>("ticked");
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<quint64>("total");
  const QStringList germany = {QStringLiteral("Germany")};
  const QStringList twoCountries = {QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")};
  const QStringList all = {QStringLiteral("Germany"),      QStringLiteral("\u00D6sterreich"),
                           QStringLiteral("(no country)"), QStringLiteral("United Kingdom"),
                           QStringLiteral("Deutschland"),  QStringLiteral("austria")};
  QTest::newRow("none") << QStringList() << true << quint64{0};
  QTest::newRow("one country") << germany << false << quint64{4};
  QTest::newRow("one country, an ID repeated in it") << germany << true << quint64{3};
  QTest::newRow("two countries") << twoCountries << false << quint64{7};
  QTest::newRow("two countries, an ID in both") << twoCountries << true << quint64{5};
  QTest::newRow("records without a country")
      << QStringList{QStringLiteral("(no country)")} << false << quint64{2};
  QTest::newRow("all") << all << false << quint64{13};
  QTest::newRow("all, one contact per ID") << all << true << quint64{11};
}

void ContactChoiceModelTest::total() {
  QFETCH(QStringList, ticked);
  QFETCH(bool, dedupe);
  QFETCH(quint64, total);
  Database database(SmallDatabase());
  const auto model = ModelOf(database);
  QSignalSpy changes(model.get(), &ContactChoiceModel::choiceChanged);
  Tick(*model, ticked);
  model->SetDedupe(dedupe);
  QCOMPARE(model->ChosenTotal(), total);
  QCOMPARE(model->TotalText(),
           veltrano::GroupedNumber(total) + QStringLiteral(" of 100,000 chosen"));
  QCOMPARE(changes.count(), ticked.size() + (dedupe ? 1 : 0));
  QCOMPARE(model->CanWriteChosen(), !ticked.isEmpty());
  // What Write writes is what the total said.
  if (!ticked.isEmpty()) QCOMPARE(database.Run(model->OptionsFor(ChoiceMode::kCountries)), total);
}

void ContactChoiceModelTest::groupsOfOneNameAreChosenTogether() {
  // " Germany " has no code, "Germany" has GER: two groups of one name, which the run's
  // selection by that name writes both.
  Database database(Record(2620001, "Germany") + Record(2620002, "Germany") +
                    Record(2620003, " Germany ") + Record(2080001, "France"));
  const auto model = ModelOf(database);
  QCOMPARE(model->rowCount(), 3);
  QCOMPARE(model->RowText(2), QStringLiteral("Germany \u2014 1"));
  QVERIFY(model->setData(model->index(2), Qt::Checked, Qt::CheckStateRole));
  QCOMPARE(Ticked(*model), QStringList({QStringLiteral("Germany"), QStringLiteral("Germany")}));
  QCOMPARE(model->ChosenTotal(), 3u);
  QCOMPARE(database.Run(model->OptionsFor(ChoiceMode::kCountries)), 3u);
  QVERIFY(model->setData(model->index(0), Qt::Unchecked, Qt::CheckStateRole));
  QCOMPARE(Ticked(*model), QStringList());
  QCOMPARE(model->ChosenTotal(), 0u);
  QVERIFY(!model->CanWriteChosen());
}

void ContactChoiceModelTest::defaultButton_data() {
  QTest::addColumn<std::optional<Names>>("stored");
  QTest::addColumn<std::optional<ChoiceMode>>("mode");
  QTest::addColumn<QString>("territory");
  QTest::addColumn<QStringList>("tick");    // then ticked by the user
  QTest::addColumn<QStringList>("untick");  // then unticked by the user
  QTest::addColumn<ChoiceMode>("expected");
  const std::optional<ChoiceMode> none;
  QTest::newRow("nothing stored, no territory")
      << std::optional<Names>() << none << QString() << QStringList() << QStringList()
      << ChoiceMode::kFirst;
  QTest::newRow("nothing stored, the territory's rows ticked")
      << std::optional<Names>() << none << "DE" << QStringList() << QStringList()
      << ChoiceMode::kCountries;
  QTest::newRow("countries stored")
      << std::optional<Names>(Names{"Germany"}) << std::optional(ChoiceMode::kCountries)
      << QString() << QStringList() << QStringList() << ChoiceMode::kCountries;
  QTest::newRow("the first stored, countries ticked all the same")
      << std::optional<Names>(Names{"Germany"}) << std::optional(ChoiceMode::kFirst) << QString()
      << QStringList() << QStringList() << ChoiceMode::kFirst;
  QTest::newRow("the first stored, then a country ticked")
      << std::optional<Names>(Names{}) << std::optional(ChoiceMode::kFirst) << QString()
      << QStringList{QStringLiteral("austria")} << QStringList() << ChoiceMode::kCountries;
  QTest::newRow("stored countries that the database no longer has")
      << std::optional<Names>(Names{"Atlantis"}) << std::optional(ChoiceMode::kCountries)
      << QString() << QStringList() << QStringList() << ChoiceMode::kFirst;
  QTest::newRow("every ticked row unticked")
      << std::optional<Names>() << none << "DE" << QStringList()
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Deutschland")}
      << ChoiceMode::kFirst;
}

void ContactChoiceModelTest::defaultButton() {
  QFETCH(std::optional<Names>, stored);
  QFETCH(std::optional<ChoiceMode>, mode);
  QFETCH(QString, territory);
  QFETCH(QStringList, tick);
  QFETCH(QStringList, untick);
  QFETCH(ChoiceMode, expected);
  Database database(SmallDatabase());
  StoredContactChoice choice;
  choice.countries = stored;
  choice.mode = mode;
  const auto model = ModelOf(database, choice, territory);
  Tick(*model, tick);
  Tick(*model, untick, false);
  QCOMPARE(model->DefaultMode(), expected);
  QCOMPARE(model->ChoiceToStore(expected).mode, expected);
}

void ContactChoiceModelTest::storedChoice_data() {
  QTest::addColumn<std::optional<Names>>("countries");
  QTest::addColumn<std::optional<bool>>("ascii");
  QTest::addColumn<bool>("asciiAvailable");
  QTest::addColumn<QStringList>("ticked");
  QTest::addColumn<bool>("asciiBox");
  QTest::addColumn<Names>("written");   // the countries that Write writes
  QTest::addColumn<Names>("restored");  // the countries stored again
  QTest::addColumn<bool>("asciiRestored");
  const std::optional<bool> noAscii;
  QTest::newRow("stored names the database has")
      << std::optional<Names>(Names{"\xD6sterreich", "Germany"}) << noAscii << true
      << QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")}) << false
      << Names{"Germany", "\xD6sterreich"} << Names{"Germany", "\xD6sterreich"} << false;
  QTest::newRow("a stored name the database no longer has stays stored")
      << std::optional<Names>(Names{"Atlantis", "United Kingdom"}) << noAscii << true
      << QStringList{QStringLiteral("United Kingdom")} << false << Names{"United Kingdom"}
      << Names{"United Kingdom", "Atlantis"} << false;
  QTest::newRow("a name in other letters is no group's name")
      << std::optional<Names>(Names{"GERMANY"}) << noAscii << true << QStringList() << false
      << Names{} << Names{"GERMANY"} << false;
  QTest::newRow("a name in UTF-8 is not the database's bytes")
      << std::optional<Names>(Names{"\xC3\x96sterreich"}) << noAscii << true << QStringList()
      << false << Names{} << Names{"\xC3\x96sterreich"} << false;
  QTest::newRow("the records without a country")
      << std::optional<Names>(Names{""}) << noAscii << true
      << QStringList{QStringLiteral("(no country)")} << false << Names{""} << Names{""} << false;
  QTest::newRow("ASCII stored") << std::optional<Names>(Names{"austria"}) << std::optional(true)
                                << true << QStringList{QStringLiteral("austria")} << true
                                << Names{"austria"} << Names{"austria"} << true;
  QTest::newRow("ASCII stored where there is no transliterator")
      << std::optional<Names>(Names{"austria"}) << std::optional(true) << false
      << QStringList{QStringLiteral("austria")} << false << Names{"austria"} << Names{"austria"}
      << true;
  QTest::newRow("ASCII stored off where there is no transliterator")
      << std::optional<Names>(Names{}) << std::optional(false) << false << QStringList() << false
      << Names{} << Names{} << false;
}

void ContactChoiceModelTest::storedChoice() {
  QFETCH(std::optional<Names>, countries);
  QFETCH(std::optional<bool>, ascii);
  QFETCH(bool, asciiAvailable);
  QFETCH(QStringList, ticked);
  QFETCH(bool, asciiBox);
  QFETCH(Names, written);
  QFETCH(Names, restored);
  QFETCH(bool, asciiRestored);
  Database database(SmallDatabase());
  StoredContactChoice stored;
  stored.countries = countries;
  stored.ascii = ascii;
  stored.dedupe = true;
  const std::optional<QString> unavailable =
      asciiAvailable ? std::nullopt : std::optional(QStringLiteral("no ICU here"));
  // The system's territory counts only where no countries are stored.
  const auto model = ModelOf(database, stored, QStringLiteral("DE"), unavailable);
  QCOMPARE(Ticked(*model), ticked);
  QCOMPARE(model->Ascii(), asciiBox);
  QCOMPARE(model->AsciiAvailable(), asciiAvailable);
  QCOMPARE(model->AsciiUnavailableReason(), unavailable.value_or(QString()));
  QVERIFY(model->Dedupe());
  for (const ChoiceMode mode : {ChoiceMode::kCountries, ChoiceMode::kFirst}) {
    const RunOptions options = model->OptionsFor(mode);
    QCOMPARE(options.ascii, asciiBox);
    QVERIFY(options.selection.dedupe);
    const veltrano::ContactChoice choice = model->ChoiceToStore(mode);
    QCOMPARE(choice.countries, restored);
    QCOMPARE(choice.ascii, asciiRestored);
    QVERIFY(choice.dedupe);
    QCOMPARE(choice.mode, mode);
  }
  QCOMPARE(model->OptionsFor(ChoiceMode::kCountries).selection.countries, written);
  QCOMPARE(model->OptionsFor(ChoiceMode::kCountries).selection.limit, 0u);
  QCOMPARE(model->OptionsFor(ChoiceMode::kFirst).selection.countries, Names{});
  QCOMPARE(model->OptionsFor(ChoiceMode::kFirst).selection.limit, 100000u);
}

void ContactChoiceModelTest::territory_data() {
  QTest::addColumn<QString>("territory");
  QTest::addColumn<QStringList>("ticked");
  QTest::newRow("a country of the region table by its code")
      << "DE" << QStringList({QStringLiteral("Germany"), QStringLiteral("Deutschland")});
  QTest::newRow("a code that the table spells otherwise")
      << "GB" << QStringList{QStringLiteral("United Kingdom")};
  QTest::newRow("a country outside the table by its English name, any letter case")
      << "AT" << QStringList{QStringLiteral("austria")};
  QTest::newRow("a country the database does not have") << "FR" << QStringList();
  QTest::newRow("no territory") << QString() << QStringList();
  QTest::newRow("no known territory") << "QQ" << QStringList();
}

void ContactChoiceModelTest::territory() {
  QFETCH(QString, territory);
  QFETCH(QStringList, ticked);
  Database database(SmallDatabase());
  const auto model = ModelOf(database, {}, territory);
  QCOMPARE(Ticked(*model), ticked);
}

void ContactChoiceModelTest::systemTerritory_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("ticked");
  QTest::newRow("German") << "de_DE.UTF-8"
                          << QStringList(
                                 {QStringLiteral("Germany"), QStringLiteral("Deutschland")});
  QTest::newRow("Austrian") << "de_AT.UTF-8" << QStringList{QStringLiteral("austria")};
  QTest::newRow("C") << "C" << QStringList();
}

// The territory as a program started with the locale's variables finds it.
void ContactChoiceModelTest::systemTerritory() {
#if defined(_WIN32)
  QSKIP("Windows keeps the user's country in its region settings, not in the environment");
#endif
  QFETCH(QString, locale);
  QFETCH(QStringList, ticked);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), locale);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-territory")});
  QVERIFY(child.waitForFinished());
  QCOMPARE(child.exitCode(), 0);
  const QString territory = QString::fromLatin1(child.readAllStandardOutput());
  Database database(SmallDatabase());
  const auto model = ModelOf(database, {}, territory);
  QCOMPARE(Ticked(*model), ticked);
}

void ContactChoiceModelTest::logLine_data() {
  QTest::addColumn<QStringList>("ticked");
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<bool>("ascii");
  QTest::addColumn<ChoiceMode>("mode");
  QTest::addColumn<QString>("line");
  QTest::newRow("countries in the list's order, both boxes")
      << QStringList({QStringLiteral("\u00D6sterreich"), QStringLiteral("Germany")}) << true << true
      << ChoiceMode::kCountries
      << QStringLiteral(
             "Contacts chosen: Germany, \u00D6sterreich (one contact per ID, names in ASCII)");
  QTest::newRow("the records without a country")
      << QStringList{QStringLiteral("(no country)")} << false << false << ChoiceMode::kCountries
      << QStringLiteral("Contacts chosen: (no country)");
  QTest::newRow("names in ASCII") << QStringList{QStringLiteral("austria")} << false << true
                                  << ChoiceMode::kCountries
                                  << QStringLiteral("Contacts chosen: austria (names in ASCII)");
  QTest::newRow("the first") << QStringList{QStringLiteral("austria")} << false << false
                             << ChoiceMode::kFirst
                             << QStringLiteral("Contacts chosen: the first 100,000");
  QTest::newRow("the first, one contact per ID")
      << QStringList() << true << false << ChoiceMode::kFirst
      << QStringLiteral("Contacts chosen: the first 100,000 (one contact per ID)");
}

void ContactChoiceModelTest::logLine() {
  QFETCH(QStringList, ticked);
  QFETCH(bool, dedupe);
  QFETCH(bool, ascii);
  QFETCH(ChoiceMode, mode);
  QFETCH(QString, line);
  Database database(SmallDatabase());
  const auto model = ModelOf(database);
  Tick(*model, ticked);
  model->SetDedupe(dedupe);
  model->SetAscii(ascii);
  QCOMPARE(model->LogLine(mode), line);
}

void ContactChoiceModelTest::capacity_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<QString>("holds");
  QTest::addColumn<QString>("total");
  QTest::newRow("as many as the radio takes")
      << 100000 << QStringLiteral("This database holds 100,000 contacts; the radio takes 100,000.")
      << QStringLiteral("100,000 of 100,000 chosen");
  QTest::newRow("one more")
      << 100001 << QStringLiteral("This database holds 100,001 contacts; the radio takes 100,000.")
      << QStringLiteral(
             "100,001 of 100,000 chosen \u2014 more than the radio takes: it keeps the first "
             "100,000");
}

void ContactChoiceModelTest::capacity() {
  QFETCH(int, records);
  QFETCH(QString, holds);
  QFETCH(QString, total);
  Database database(GermanDatabase(records));
  const auto model = ModelOf(database, {}, QStringLiteral("DE"));
  QCOMPARE(model->HoldsText(), holds);
  QCOMPARE(model->TotalText(), total);
  QCOMPARE(model->OverCapacity(), records > 100000);
}

void ContactChoiceModelTest::groupedNumber_data() {
  QTest::addColumn<quint64>("number");
  QTest::addColumn<QString>("text");
  QTest::newRow("0") << quint64{0} << "0";
  QTest::newRow("999") << quint64{999} << "999";
  QTest::newRow("1000") << quint64{1000} << "1,000";
  QTest::newRow("312405") << quint64{312405} << "312,405";
  QTest::newRow("1234567") << quint64{1234567} << "1,234,567";
}

void ContactChoiceModelTest::groupedNumber() {
  QFETCH(quint64, number);
  QFETCH(QString, text);
  QCOMPARE(veltrano::GroupedNumber(number), text);
}

int main(int argc, char** argv) {
  // The child of systemTerritory: tells the territory that its environment gives.
  if (argc == 2 && std::strcmp(argv[1], "--print-territory") == 0) {
    std::fputs(veltrano::SystemTerritory().toLatin1().constData(), stdout);
    return 0;
  }
  QCoreApplication app(argc, argv);
  ContactChoiceModelTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "contact_choice_model_test.moc"
