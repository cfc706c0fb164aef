// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_model.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/null_sinks.h"
#include "conversion/own_contacts.h"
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

std::string Record(int id, const std::string& country,
                   const std::string& region = "Rheinland-Pfalz") {
  return std::to_string(id) + ",DL1ABC,Hans,Mainz," + region + ",," + country + "\r\n";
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

// Countries with regions, and ID numbers that tell the nearest apart (Germany 262, Poland 260,
// Austria 232, Italy 222, the United States 310). 18 records; in the census's order: Germany 6
// (Bayern 3, Rheinland-Pfalz 2, none 1), United States 5 (Texas 3, North Carolina 2), Austria 4,
// Poland 3, Italy 2.
std::string RegionDatabase() {
  std::string bytes;
  const auto add = [&bytes](int first, int count, const std::string& country,
                            const std::string& region) {
    for (int id = first; id < first + count; ++id) bytes += Record(id, country, region);
  };
  add(2620001, 3, "Germany", "Bayern");
  add(3100001, 2, "United States", "North Carolina");
  add(2620004, 2, "Germany", "Rheinland-Pfalz");
  add(2320001, 4, "Austria", "Wien");
  add(2620006, 1, "Germany", "");
  add(2600001, 3, "Poland", "");
  add(3100003, 3, "United States", "Texas");
  add(2220001, 2, "Italy", "");
  return bytes;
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
                                            std::optional<QString> asciiUnavailable = {},
                                            std::size_t capacity = 100000) {
  return std::make_unique<ContactChoiceModel>(database.Census(), stored,
                                              std::move(asciiUnavailable), territory, capacity);
}

// A model of database for a radio of capacity places, nothing chosen, the fill as given.
std::unique_ptr<ContactChoiceModel> SmallRadio(const Database& database, std::size_t capacity,
                                               bool fill) {
  StoredContactChoice stored;
  stored.countries = Names{};
  stored.fill = fill;
  return ModelOf(database, stored, {}, {}, capacity);
}

// The country of a row's text as the list shows it, without its code and number.
QString NameIn(const QString& rowText) {
  QString text = rowText.section(QStringLiteral(" \u2014 "), 0, 0);
  if (text.endsWith(u')') && !text.startsWith(u'('))
    text = text.section(QStringLiteral(" ("), 0, 0);
  return text;
}

QString NameOf(const ContactChoiceModel& model, int row) { return NameIn(model.RowText(row)); }

// The row of a country ("Germany") or of one of its regions ("Germany/Bayern"), as the list
// names them.
QModelIndex IndexOf(const ContactChoiceModel& model, const QString& path) {
  const QString country = path.section(u'/', 0, 0);
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row, 0);
    if (NameOf(model, row) != country) continue;
    if (!path.contains(u'/')) return index;
    const QString region = path.section(u'/', 1);
    for (int child = 0; child < model.rowCount(index); ++child) {
      const QModelIndex below = model.index(child, 0, index);
      if (NameIn(below.data().toString()) == region) return below;
    }
  }
  return {};
}

// Ticks the rows of names as the list view does, through the model's check state.
void Tick(ContactChoiceModel& model, const QStringList& names, bool ticked = true) {
  for (const QString& name : names) {
    const QModelIndex index = IndexOf(model, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    QVERIFY(model.setData(index, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
  }
}

// The countries whose check box the list view shows ticked (state: Checked or PartiallyChecked).
QStringList Ticked(const ContactChoiceModel& model, Qt::CheckState state = Qt::Checked) {
  QStringList names;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.data(model.index(row, 0), Qt::CheckStateRole).toInt() == state)
      names << NameOf(model, row);
  }
  return names;
}

// The regions of country ticked.
QStringList TickedRegions(const ContactChoiceModel& model, const QString& country) {
  const QModelIndex parent = IndexOf(model, country);
  QStringList names;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
      names << NameIn(index.data().toString());
  }
  return names;
}

// The list "Most wanted first" as it reads.
QStringList Order(ContactChoiceModel& model) {
  QStringList rows;
  for (int row = 0; row < model.Order().rowCount(); ++row)
    rows << model.Order().index(row).data().toString();
  return rows;
}

// The rows that the list shows with text in the filter field, as the dialog filters them: the
// countries, and after each its regions shown where it has some ("Germany: Bayern").
QStringList Shown(ContactChoiceModel& model, const QString& text) {
  veltrano::ContactChoiceFilter filter;
  filter.setSourceModel(&model);
  filter.SetText(text);
  QStringList names;
  for (int row = 0; row < filter.rowCount(); ++row) {
    const QModelIndex country = filter.index(row, 0);
    QString name = NameIn(country.data().toString());
    QStringList regions;
    for (int child = 0; child < filter.rowCount(country); ++child)
      regions << NameIn(filter.index(child, 0, country).data().toString());
    // A country of one region says nothing more.
    if (model.rowCount(filter.mapToSource(country)) > 1)
      name += QStringLiteral(": ") + regions.join(QStringLiteral(", "));
    names << name;
  }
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
  void regionsBelowTheirCountry();
  void namesAsTheAsciiNamesDecodeThem_data();
  void namesAsTheAsciiNamesDecodeThem();
  void filter_data();
  void filter();
  void filterHidesRowsButKeepsTheirChoice();
  void total_data();
  void total();
  void groupsOfOneNameAreChosenTogether();
  void regionTicks_data();
  void regionTicks();
  void orderOfTheRows();
  void rowsDraggedToAnotherPlace_data();
  void rowsDraggedToAnotherPlace();
  void totalLine_data();
  void totalLine();
  void ownContactsTakeTheFirstPlaces();
  void whatWriteWrites_data();
  void whatWriteWrites();
  void storedChoice_data();
  void storedChoice();
  void storedRowsAsTheCommandLineFindsThem_data();
  void storedRowsAsTheCommandLineFindsThem();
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
    texts << model->data(model->index(row, 0)).toString();
  QCOMPARE(
      texts,
      QStringList(
          {QStringLiteral("Germany (GER) \u2014 4"), QStringLiteral("\u00D6sterreich \u2014 3"),
           QStringLiteral("(no country) \u2014 2"), QStringLiteral("United Kingdom (UK) \u2014 2"),
           QStringLiteral("Deutschland (GER) \u2014 1"), QStringLiteral("austria \u2014 1")}));
  QCOMPARE(model->HoldsText(),
           QStringLiteral("This database holds 13 contacts; the radio takes 100,000."));
  QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));

  // With one contact per ID every number beside a country and a region is of distinct IDs:
  // Germany's 2620001 twice, and 2620002 in Germany and in Austria, counting for each.
  QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
  model->SetDedupe(true);
  QVERIFY(!changed.isEmpty());
  QStringList distinct;
  for (int row = 0; row < model->rowCount(); ++row)
    distinct << model->data(model->index(row, 0)).toString();
  QCOMPARE(distinct.mid(0, 2), QStringList({QStringLiteral("Germany (GER) \u2014 3"),
                                            QStringLiteral("\u00D6sterreich \u2014 3")}));
  QCOMPARE(texts.mid(2), distinct.mid(2));
  const QModelIndex germany = model->index(0, 0);
  QCOMPARE(model->rowCount(germany), 1);
  QCOMPARE(model->index(0, 0, germany).data().toString(),
           QStringLiteral("Rheinland-Pfalz (RLP) \u2014 3"));
  model->SetDedupe(false);
  QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Germany (GER) \u2014 4"));
}

void ContactChoiceModelTest::regionsBelowTheirCountry() {
  Database database(RegionDatabase());
  const auto model = ModelOf(database);
  const QModelIndex germany = IndexOf(*model, QStringLiteral("Germany"));
  QVERIFY(germany.isValid());
  QStringList regions;
  for (int row = 0; row < model->rowCount(germany); ++row) {
    const QModelIndex region = model->index(row, 0, germany);
    QCOMPARE(model->parent(region), germany);
    QVERIFY(model->flags(region).testFlag(Qt::ItemIsUserCheckable));
    QCOMPARE(model->rowCount(region), 0);
    regions << region.data().toString();
  }
  QCOMPARE(regions, QStringList({QStringLiteral("Bayern (BAY) \u2014 3"),
                                 QStringLiteral("Rheinland-Pfalz (RLP) \u2014 2"),
                                 QStringLiteral("(no region) \u2014 1")}));
  QVERIFY(!model->parent(germany).isValid());
  QCOMPARE(model->rowCount(IndexOf(*model, QStringLiteral("Italy"))), 1);
}

void ContactChoiceModelTest::namesAsTheAsciiNamesDecodeThem_data() {
  QTest::addColumn<QByteArray>("country");  // as the database has it
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QByteArray>("stored");  // as the census names it: its spaces restored
  QTest::newRow("UTF-8") << QByteArray(
                                "Cura\xC3\xA7"
                                "ao")
                         << QString::fromUtf8("Cura\u00E7ao")
                         << QByteArray(
                                "Cura\xC3\xA7"
                                "ao");
  QTest::newRow("UTF-8 whose second byte is a protected space")
      << QByteArray("Citt\xC3\xA0 del Vaticano") << QString::fromUtf8("Citt\u00E0 del Vaticano")
      << QByteArray("Citt\xC3  del Vaticano");
  QTest::newRow("Windows-1252") << QByteArray("S\xE3o Tom\xE9")
                                << QString::fromUtf8("S\u00E3o Tom\u00E9")
                                << QByteArray("S\xE3o Tom\xE9");
  QTest::newRow("a no-break space of Windows-1252")
      << QByteArray("Sri\xA0Lanka") << QStringLiteral("Sri Lanka") << QByteArray("Sri Lanka");
}

void ContactChoiceModelTest::namesAsTheAsciiNamesDecodeThem() {
  QFETCH(QByteArray, country);
  QFETCH(QString, shown);
  QFETCH(QByteArray, stored);
  Database database(Record(1000001, country.toStdString()) +
                    Record(1000002, country.toStdString()) + Record(1000003, "Other"));
  const auto model = SmallRadio(database, 100, false);
  QCOMPARE(model->RowText(0), shown + QStringLiteral(" \u2014 2"));
  // Chosen by the database's bytes all the same.
  Tick(*model, {shown});
  QCOMPARE(database.Run(model->Options()), 2u);
  QCOMPARE(model->ChoiceToStore().countries, Names{stored.toStdString()});
}

void ContactChoiceModelTest::filter_data() {
  QTest::addColumn<bool>("regions");  // the database of regions, not the small one
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("shown");
  const QStringList all = {QStringLiteral("Germany"),      QStringLiteral("\u00D6sterreich"),
                           QStringLiteral("(no country)"), QStringLiteral("United Kingdom"),
                           QStringLiteral("Deutschland"),  QStringLiteral("austria")};
  QTest::newRow("nothing typed") << false << QString() << all;
  QTest::newRow("small letters") << false << "germ" << QStringList{QStringLiteral("Germany")};
  QTest::newRow("the code is shown too")
      << false << "GER" << QStringList{QStringLiteral("Germany"), QStringLiteral("Deutschland")};
  QTest::newRow("a letter beyond ASCII, small") << false << QString::fromUtf8("\u00F6sterreich")
                                                << QStringList{QStringLiteral("\u00D6sterreich")};
  QTest::newRow("a letter beyond ASCII, capital") << false << QString::fromUtf8("\u00D6STERREICH")
                                                  << QStringList{QStringLiteral("\u00D6sterreich")};
  QTest::newRow("capital letters of a small name")
      << false << "AUSTRIA" << QStringList{QStringLiteral("austria")};
  QTest::newRow("the row without a country")
      << false << "(no c" << QStringList{QStringLiteral("(no country)")};
  QTest::newRow("no row") << false << "Atlantis" << QStringList();
  QTest::newRow("a region shows its country, without the other regions")
      << true << "bay" << QStringList{QStringLiteral("Germany: Bayern")};
  QTest::newRow("a region's code")
      << true << "(RLP)" << QStringList{QStringLiteral("Germany: Rheinland-Pfalz")};
  QTest::newRow("a country shows all its regions")
      << true << "united" << QStringList{QStringLiteral("United States: Texas, North Carolina")};
  QTest::newRow("regions of two countries")
      << true << "(no region"
      << QStringList({QStringLiteral("Germany: (no region)"), QStringLiteral("Poland"),
                      QStringLiteral("Italy")});
}

void ContactChoiceModelTest::filter() {
  QFETCH(bool, regions);
  QFETCH(QString, filter);
  QFETCH(QStringList, shown);
  Database database(regions ? RegionDatabase() : SmallDatabase());
  const auto model = ModelOf(database);
  QCOMPARE(Shown(*model, filter), shown);
}

void ContactChoiceModelTest::filterHidesRowsButKeepsTheirChoice() {
  Database database(SmallDatabase());
  const auto model = SmallRadio(database, 100000, false);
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
  QCOMPARE(model->ChoiceToStore().countries, Names({"Germany", "\xD6sterreich"}));
}

void ContactChoiceModelTest::total_data() {
  QTest::addColumn<QStringList>("ticked");
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<bool>("fill");
  QTest::addColumn<quint64>("total");
  QTest::addColumn<QString>("line");
  const QStringList germany = {QStringLiteral("Germany")};
  const QStringList twoCountries = {QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")};
  const QStringList all = {QStringLiteral("Germany"),      QStringLiteral("\u00D6sterreich"),
                           QStringLiteral("(no country)"), QStringLiteral("United Kingdom"),
                           QStringLiteral("Deutschland"),  QStringLiteral("austria")};
  QTest::newRow("none") << QStringList() << true << false << quint64{0}
                        << QStringLiteral("0 of 100,000");
  QTest::newRow("none, filled") << QStringList() << false << true << quint64{13}
                                << QStringLiteral("13 of 100,000: the first 13 of the database");
  QTest::newRow("one country") << germany << false << false << quint64{4}
                               << QStringLiteral("4 of 100,000: Germany 4");
  QTest::newRow("one country, an ID repeated in it")
      << germany << true << false << quint64{3} << QStringLiteral("3 of 100,000: Germany 3");
  QTest::newRow("two countries") << twoCountries << false << false << quint64{7}
                                 << QStringLiteral(
                                        "7 of 100,000: Germany 4 \u00B7 \u00D6sterreich 3");
  // 2620002 is Austrian and German: the second row counts only what the first has not.
  QTest::newRow("two countries, an ID in both")
      << twoCountries << true << false << quint64{5}
      << QStringLiteral("5 of 100,000: Germany 3 \u00B7 \u00D6sterreich 2");
  QTest::newRow("records without a country")
      << QStringList{QStringLiteral("(no country)")} << false << false << quint64{2}
      << QStringLiteral("2 of 100,000: (no country) 2");
  QTest::newRow("all") << all << false << false << quint64{13}
                       << QStringLiteral(
                              "13 of 100,000: Germany 4 \u00B7 \u00D6sterreich 3 \u00B7 (no "
                              "country) 2 \u00B7 United Kingdom 2 \u00B7 Deutschland 1 \u00B7 "
                              "austria 1");
  QTest::newRow("all, one contact per ID, filled")
      << all << true << true << quint64{11}
      << QStringLiteral(
             "11 of 100,000: Germany 3 \u00B7 \u00D6sterreich 2 \u00B7 (no country) 2 \u00B7 "
             "United Kingdom 2 \u00B7 Deutschland 1 \u00B7 austria 1");
}

void ContactChoiceModelTest::total() {
  QFETCH(QStringList, ticked);
  QFETCH(bool, dedupe);
  QFETCH(bool, fill);
  QFETCH(quint64, total);
  QFETCH(QString, line);
  Database database(SmallDatabase());
  const auto model = SmallRadio(database, 100000, fill);
  QSignalSpy changes(model.get(), &ContactChoiceModel::choiceChanged);
  Tick(*model, ticked);
  model->SetDedupe(dedupe);
  QCOMPARE(model->ChosenTotal(), total);
  QCOMPARE(model->TotalText(), line);
  QCOMPARE(changes.count(), ticked.size() + (dedupe ? 1 : 0));
  QCOMPARE(model->CanWriteChosen(), total > 0);
  QVERIFY(!model->OverCapacity());
  // What Write writes is what the total said.
  if (total > 0) QCOMPARE(database.Run(model->Options()), total);
}

void ContactChoiceModelTest::groupsOfOneNameAreChosenTogether() {
  // " Germany " has no code, "Germany" has GER: two groups of one name, which the run's
  // selection by that name writes both.
  Database database(Record(2620001, "Germany") + Record(2620002, "Germany") +
                    Record(2620003, " Germany ") + Record(2080001, "France"));
  const auto model = SmallRadio(database, 100, false);
  QCOMPARE(model->rowCount(), 3);
  QCOMPARE(model->RowText(2), QStringLiteral("Germany \u2014 1"));
  QVERIFY(model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole));
  QCOMPARE(Ticked(*model), QStringList({QStringLiteral("Germany"), QStringLiteral("Germany")}));
  QCOMPARE(model->ChosenTotal(), 3u);
  QCOMPARE(Order(*model), QStringList{QStringLiteral("Germany \u2014 3 \u00B7 3")});
  QCOMPARE(database.Run(model->Options()), 3u);
  QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
  QCOMPARE(Ticked(*model), QStringList());
  QCOMPARE(Order(*model), QStringList());
  QCOMPARE(model->ChosenTotal(), 0u);
  QVERIFY(!model->CanWriteChosen());
}

void ContactChoiceModelTest::regionTicks_data() {
  QTest::addColumn<QStringList>("tick");
  QTest::addColumn<QStringList>("untick");
  QTest::addColumn<QString>("germany");  // its check state: "" none, "-" partly, "x" whole
  QTest::addColumn<QStringList>("regions");
  QTest::addColumn<Names>("stored");
  QTest::addColumn<quint64>("total");
  const QString bayern = QStringLiteral("Germany/Bayern");
  const QString pfalz = QStringLiteral("Germany/Rheinland-Pfalz");
  const QString none = QStringLiteral("Germany/(no region)");
  const QStringList allRegions = {QStringLiteral("Bayern"), QStringLiteral("Rheinland-Pfalz"),
                                  QStringLiteral("(no region)")};
  QTest::newRow("a region") << QStringList{bayern} << QStringList() << "-"
                            << QStringList{QStringLiteral("Bayern")} << Names{"Germany/Bayern"}
                            << quint64{3};
  QTest::newRow("every region ticks the country")
      << QStringList{bayern, pfalz, none} << QStringList() << "x" << allRegions
      << Names{"Germany/Bayern", "Germany/Rheinland-Pfalz", "Germany/"} << quint64{6};
  QTest::newRow("the country ticks its regions")
      << QStringList{QStringLiteral("Germany")} << QStringList() << "x" << allRegions
      << Names{"Germany"} << quint64{6};
  QTest::newRow("a partly ticked country ticked")
      << QStringList{pfalz, QStringLiteral("Germany")} << QStringList() << "x" << allRegions
      << Names{"Germany/Rheinland-Pfalz", "Germany"} << quint64{6};
  QTest::newRow("a region of a ticked country unticked: the others in its place")
      << QStringList{QStringLiteral("Austria"), QStringLiteral("Germany"), QStringLiteral("Poland")}
      << QStringList{pfalz} << "-"
      << QStringList{QStringLiteral("Bayern"), QStringLiteral("(no region)")}
      << Names{"Austria", "Germany/Bayern", "Germany/", "Poland"} << quint64{11};
  QTest::newRow("a country unticked with its regions")
      << QStringList{bayern, QStringLiteral("Austria"), QStringLiteral("Germany")}
      << QStringList{QStringLiteral("Germany")} << "" << QStringList() << Names{"Austria"}
      << quint64{4};
  QTest::newRow("the last region unticked")
      << QStringList{bayern} << QStringList{bayern} << "" << QStringList() << Names{} << quint64{0};
}

void ContactChoiceModelTest::regionTicks() {
  QFETCH(QStringList, tick);
  QFETCH(QStringList, untick);
  QFETCH(QString, germany);
  QFETCH(QStringList, regions);
  QFETCH(Names, stored);
  QFETCH(quint64, total);
  Database database(RegionDatabase());
  const auto model = SmallRadio(database, 100, false);
  Tick(*model, tick);
  Tick(*model, untick, false);
  const int state = IndexOf(*model, QStringLiteral("Germany")).data(Qt::CheckStateRole).toInt();
  QCOMPARE(state, germany == QStringLiteral("x")   ? int{Qt::Checked}
                  : germany == QStringLiteral("-") ? int{Qt::PartiallyChecked}
                                                   : int{Qt::Unchecked});
  QCOMPARE(TickedRegions(*model, QStringLiteral("Germany")), regions);
  QCOMPARE(model->ChoiceToStore().countries, stored);
  QCOMPARE(model->ChosenTotal(), total);
  QCOMPARE(database.Run(model->Options()), total);
}

void ContactChoiceModelTest::orderOfTheRows() {
  Database database(RegionDatabase());
  const auto model = SmallRadio(database, 100, false);
  QSignalSpy changes(model.get(), &ContactChoiceModel::choiceChanged);
  // A new choice goes last, whatever its place in the list.
  Tick(*model, {QStringLiteral("Poland"), QStringLiteral("United States/North Carolina"),
                QStringLiteral("Germany"), QStringLiteral("United States")});
  QCOMPARE(Order(*model),
           QStringList({QStringLiteral("Poland \u2014 3 \u00B7 3"),
                        QStringLiteral("North Carolina, United States \u2014 2 \u00B7 5"),
                        QStringLiteral("Germany \u2014 6 \u00B7 11"),
                        // The rest of the United States: North Carolina is counted before.
                        QStringLiteral("United States \u2014 3 \u00B7 14")}));
  model->Move(3, 0);
  QCOMPARE(Order(*model),
           QStringList({QStringLiteral("United States \u2014 5 \u00B7 5"),
                        QStringLiteral("Poland \u2014 3 \u00B7 8"),
                        QStringLiteral("North Carolina, United States \u2014 0 \u00B7 8"),
                        QStringLiteral("Germany \u2014 6 \u00B7 14")}));
  model->Move(1, 3);
  QCOMPARE(model->ChoiceToStore().countries,
           Names({"United States", "United States/North Carolina", "Germany", "Poland"}));
  QCOMPARE(changes.count(), 6);
  // Places that do not exist move nothing.
  model->Move(0, 4);
  model->Move(-1, 0);
  QCOMPARE(changes.count(), 6);
}

void ContactChoiceModelTest::rowsDraggedToAnotherPlace_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("row");   // the drop's place between rows, or -1 on a row
  QTest::addColumn<int>("onto");  // the row dropped on, or -1 between rows
  QTest::addColumn<QString>("order");
  QTest::newRow("up, before a row") << 2 << 0 << -1 << "Poland Austria Italy";
  QTest::newRow("down, before a row") << 0 << 2 << -1 << "Italy Austria Poland";
  QTest::newRow("below the last") << 0 << -1 << -1 << "Italy Poland Austria";
  QTest::newRow("onto a row above") << 2 << -1 << 1 << "Austria Poland Italy";
  QTest::newRow("onto itself") << 1 << -1 << 1 << "Austria Italy Poland";
}

void ContactChoiceModelTest::rowsDraggedToAnotherPlace() {
  QFETCH(int, from);
  QFETCH(int, row);
  QFETCH(int, onto);
  QFETCH(QString, order);
  Database database(RegionDatabase());
  const auto model = SmallRadio(database, 100, false);
  Tick(*model, {QStringLiteral("Austria"), QStringLiteral("Italy"), QStringLiteral("Poland")});
  veltrano::ContactChoiceOrder& list = model->Order();
  QVERIFY(list.flags(list.index(from)).testFlag(Qt::ItemIsDragEnabled));
  // A row takes a drop on it, and so does the space between rows.
  QVERIFY(list.flags(list.index(0)).testFlag(Qt::ItemIsDropEnabled));
  QVERIFY(list.flags({}).testFlag(Qt::ItemIsDropEnabled));
  QVERIFY(list.supportedDropActions().testFlag(Qt::MoveAction));
  std::unique_ptr<QMimeData> dragged(list.mimeData({list.index(from)}));
  QVERIFY(dragged != nullptr);
  const QModelIndex parent = onto < 0 ? QModelIndex() : list.index(onto);
  // The move is the model's own: the view must not remove the dragged row after it.
  QVERIFY(!list.dropMimeData(dragged.get(), Qt::MoveAction, row, 0, parent));
  QStringList names;
  for (const QString& text : Order(*model)) names << text.section(u' ', 0, 0);
  QCOMPARE(names.join(u' '), order);

  // The list view's own move of a dropped row, before the row it is dropped on or at the end.
  const auto fresh = SmallRadio(database, 100, false);
  Tick(*fresh, {QStringLiteral("Austria"), QStringLiteral("Italy"), QStringLiteral("Poland")});
  const int before = onto >= 0 ? onto : (row < 0 ? fresh->ChosenRows() : row);
  if (before != from && before != from + 1) QVERIFY(fresh->Order().moveRow({}, from, {}, before));
  names.clear();
  for (const QString& text : Order(*fresh)) names << text.section(u' ', 0, 0);
  QCOMPARE(names.join(u' '), order);
}

void ContactChoiceModelTest::totalLine_data() {
  QTest::addColumn<QStringList>("tick");
  QTest::addColumn<int>("capacity");
  QTest::addColumn<bool>("fill");
  QTest::addColumn<bool>("dedupe");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("log");
  QTest::addColumn<bool>("over");
  const QString bayern = QStringLiteral("Germany/Bayern");
  QTest::newRow("the rows fit, then the nearest, one in part")
      << QStringList{bayern} << 10 << true << false
      << QStringLiteral(
             "10 of 10: Bayern (BAY), Germany 3 \u00B7 then the nearest 7 (Germany, Poland, "
             "Austria in part)")
      << QStringLiteral(
             "Contacts chosen: 10 of 10: Bayern (BAY), Germany 3 \u00B7 then the nearest 7 "
             "(Germany, Poland, Austria in part)")
      << false;
  QTest::newRow("more than three nearest")
      << QStringList{QStringLiteral("Germany/Rheinland-Pfalz")} << 16 << true << false
      << QStringLiteral(
             "16 of 16: Rheinland-Pfalz (RLP), Germany 2 \u00B7 then the nearest 14 (Germany, "
             "Poland, Austria, \u2026 United States in part)")
      << QStringLiteral(
             "Contacts chosen: 16 of 16: Rheinland-Pfalz (RLP), Germany 2 \u00B7 then the "
             "nearest 14 (Germany, Poland, Austria, \u2026 United States in part)")
      << false;
  QTest::newRow("the rows fill the radio exactly")
      << QStringList{QStringLiteral("Austria"), QStringLiteral("Germany")} << 10 << true << false
      << QStringLiteral("10 of 10: Austria 4 \u00B7 Germany 6")
      << QStringLiteral("Contacts chosen: 10 of 10: Austria 4 \u00B7 Germany 6") << false;
  QTest::newRow("without the fill, a row cut")
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Austria")} << 8 << false << false
      << QStringLiteral("8 of 8: Germany 6 \u00B7 Austria 2 of 4")
      << QStringLiteral("Contacts chosen: 8 of 8: Germany 6 \u00B7 Austria 2 of 4") << true;
  QTest::newRow("a row cut, one left out")
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Austria"), QStringLiteral("Poland")}
      << 8 << true << false
      << QStringLiteral("8 of 8: Germany 6 \u00B7 Austria 2 of 4 \u00B7 Poland left out")
      << QStringLiteral(
             "Contacts chosen: 8 of 8: Germany 6 \u00B7 Austria 2 of 4 \u00B7 Poland left "
             "out")
      << true;
  QTest::newRow("a row cut, more left out")
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Austria"), QStringLiteral("Poland"),
                     QStringLiteral("Italy")}
      << 4 << false << false << QStringLiteral("4 of 4: Germany 4 of 6 \u00B7 3 more rows left out")
      << QStringLiteral("Contacts chosen: 4 of 4: Germany 4 of 6 \u00B7 3 more rows left out")
      << true;
  QTest::newRow("nothing chosen: the database's order")
      << QStringList() << 5 << true << true << QStringLiteral("5 of 5: the first 5 of the database")
      << QStringLiteral("Contacts chosen: 5 of 5: the first 5 of the database (one contact per ID)")
      << false;
}

void ContactChoiceModelTest::totalLine() {
  QFETCH(QStringList, tick);
  QFETCH(int, capacity);
  QFETCH(bool, fill);
  QFETCH(bool, dedupe);
  QFETCH(QString, line);
  QFETCH(QString, log);
  QFETCH(bool, over);
  Database database(RegionDatabase());
  const auto model = SmallRadio(database, static_cast<std::size_t>(capacity), fill);
  Tick(*model, tick);
  model->SetDedupe(dedupe);
  QCOMPARE(model->TotalText(), line);
  QCOMPARE(model->LogLine(), log);
  QCOMPARE(model->OverCapacity(), over);
  QCOMPARE(model->ChosenTotal(), static_cast<quint64>(capacity));
  // Write stays available with a row cut, and writes as many as the radio takes.
  QVERIFY(model->CanWriteChosen());
}

// The user's own contacts go in first and take the places of the database's records of their
// IDs: a new one and one of Bayern's (2620001).
void ContactChoiceModelTest::ownContactsTakeTheFirstPlaces() {
  Database database(RegionDatabase());
  veltrano::test::TempFolder folder;
  const std::string ownPath = folder.PathOf("own.csv");
  veltrano::test::WriteFileBytes(
      ownPath, Record(9990001, "Germany", "Bayern") + Record(2620001, "Germany", "Bayern"));
  veltrano::ConversionLists lists;
  veltrano::FillRegionTable(lists);
  auto own = std::make_shared<const veltrano::OwnContacts>(
      veltrano::ReadOwnContacts({ownPath}, lists, RunOptions(), 10));
  const auto model = SmallRadio(database, 10, true);
  Tick(*model, {QStringLiteral("Germany/Bayern")});
  model->SetOwnContacts(own);
  QCOMPARE(
      model->TotalText(),
      QStringLiteral("10 of 10: your own contacts 2 \u00B7 Bayern (BAY), Germany 2 \u00B7 then "
                     "the nearest 6 (Germany, Poland)"));
  // The own contacts head "Most wanted first", a row that cannot be dragged or moved.
  QCOMPARE(Order(*model), QStringList({QStringLiteral("Your own contacts 2"),
                                       QStringLiteral("Bayern (BAY), Germany \u2014 2 \u00B7 4")}));
  veltrano::ContactChoiceOrder& order = model->Order();
  QVERIFY(!order.flags(order.index(0)).testFlag(Qt::ItemIsDragEnabled));
  QVERIFY(!order.flags(order.index(0)).testFlag(Qt::ItemIsSelectable));
  QVERIFY(!order.moveRows({}, 1, 1, {}, 0));
  Tick(*model, {QStringLiteral("Austria")});
  QVERIFY(order.moveRows({}, 2, 1, {}, 1));
  QCOMPARE(Order(*model).mid(0, 2), QStringList({QStringLiteral("Your own contacts 2"),
                                                 QStringLiteral("Austria \u2014 4 \u00B7 6")}));
  QVERIFY(order.moveRows({}, 1, 1, {}, 3));
  const RunOptions options = model->Options();
  QCOMPARE(options.own, own);
  QCOMPARE(options.ownLimit, 2u);
  // The database's 8 and the own 2.
  QCOMPARE(database.Run(options), 10u);

  // An own file that holds an ID twice: one contact per ID counts and writes it once, as
  // veltrano-convert --add --dedupe does, and the place it leaves goes to the database.
  veltrano::test::WriteFileBytes(
      ownPath, Record(9990001, "Germany", "Bayern") + Record(9990001, "Germany", "Bayern"));
  RunOptions once;
  once.selection.dedupe = true;
  model->SetOwnContacts(std::make_shared<const veltrano::OwnContacts>(
                            veltrano::ReadOwnContacts({ownPath}, lists, RunOptions(), 10)),
                        std::make_shared<const veltrano::OwnContacts>(
                            veltrano::ReadOwnContacts({ownPath}, lists, once, 10)));
  QCOMPARE(Order(*model).front(), QStringLiteral("Your own contacts 2"));
  model->SetDedupe(true);
  QCOMPARE(Order(*model).front(), QStringLiteral("Your own contacts 1"));
  const RunOptions deduped = model->Options();
  QCOMPARE(deduped.ownLimit, 1u);
  QCOMPARE(database.Run(deduped), 10u);
}

void ContactChoiceModelTest::whatWriteWrites_data() {
  QTest::addColumn<std::optional<Names>>("stored");
  QTest::addColumn<std::optional<bool>>("fill");
  QTest::addColumn<QString>("territory");
  QTest::addColumn<QStringList>("untick");  // then unticked by the user
  QTest::addColumn<QStringList>("order");   // the rows chosen, as the list names them
  QTest::addColumn<quint64>("written");
  const std::optional<bool> unset;
  QTest::newRow("nothing stored, no territory: the box fills the radio")
      << std::optional<Names>() << unset << QString() << QStringList() << QStringList()
      << quint64{13};
  QTest::newRow("nothing stored, the territory's rows first")
      << std::optional<Names>() << unset << "DE" << QStringList()
      << QStringList({QStringLiteral("Germany"), QStringLiteral("Deutschland")}) << quint64{13};
  QTest::newRow("rows stored, their order kept")
      << std::optional<Names>(Names{"United Kingdom", "Germany"}) << unset << "DE" << QStringList()
      << QStringList({QStringLiteral("United Kingdom"), QStringLiteral("Germany")}) << quint64{13};
  QTest::newRow("rows stored without the fill")
      << std::optional<Names>(Names{"United Kingdom", "Germany"}) << std::optional(false)
      << QString() << QStringList()
      << QStringList({QStringLiteral("United Kingdom"), QStringLiteral("Germany")}) << quint64{6};
  QTest::newRow("stored rows that the database no longer has")
      << std::optional<Names>(Names{"Atlantis"}) << std::optional(false) << QString()
      << QStringList() << QStringList() << quint64{0};
  QTest::newRow("every ticked row unticked, without the fill")
      << std::optional<Names>() << std::optional(false) << "DE"
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Deutschland")} << QStringList()
      << quint64{0};
}

void ContactChoiceModelTest::whatWriteWrites() {
  QFETCH(std::optional<Names>, stored);
  QFETCH(std::optional<bool>, fill);
  QFETCH(QString, territory);
  QFETCH(QStringList, untick);
  QFETCH(QStringList, order);
  QFETCH(quint64, written);
  Database database(SmallDatabase());
  StoredContactChoice choice;
  choice.countries = stored;
  choice.fill = fill;
  const auto model = ModelOf(database, choice, territory);
  Tick(*model, untick, false);
  QCOMPARE(model->Fill(), fill.value_or(true));
  QStringList names;
  for (const QString& text : Order(*model))
    names << NameIn(text.section(QStringLiteral(" \u00B7 "), 0, 0));
  QCOMPARE(names, order);
  QCOMPARE(model->ChosenTotal(), written);
  QCOMPARE(model->CanWriteChosen(), written > 0);
  if (written > 0) QCOMPARE(database.Run(model->Options()), written);
  QCOMPARE(model->ChoiceToStore().fill, fill.value_or(true));
  QCOMPARE(model->ChoiceToStore().mode, ChoiceMode::kCountries);
}

void ContactChoiceModelTest::storedChoice_data() {
  QTest::addColumn<std::optional<Names>>("countries");
  QTest::addColumn<std::optional<bool>>("ascii");
  QTest::addColumn<bool>("asciiAvailable");
  QTest::addColumn<QStringList>("ticked");
  QTest::addColumn<bool>("asciiBox");
  QTest::addColumn<quint64>("written");  // the contacts that Write writes, without the fill
  QTest::addColumn<Names>("restored");   // the rows stored again
  QTest::addColumn<bool>("asciiRestored");
  const std::optional<bool> noAscii;
  QTest::newRow("stored names the database has, in their order")
      << std::optional<Names>(Names{"\xD6sterreich", "Germany"}) << noAscii << true
      << QStringList({QStringLiteral("Germany"), QStringLiteral("\u00D6sterreich")}) << false
      << quint64{5} << Names{"\xD6sterreich", "Germany"} << false;
  QTest::newRow("a stored name the database no longer has stays stored")
      << std::optional<Names>(Names{"Atlantis", "United Kingdom"}) << noAscii << true
      << QStringList{QStringLiteral("United Kingdom")} << false << quint64{2}
      << Names{"United Kingdom", "Atlantis"} << false;
  QTest::newRow("a region the database no longer has stays stored")
      << std::optional<Names>(Names{"Germany/Bayern", "Germany/Rheinland-Pfalz"}) << noAscii << true
      << QStringList{QStringLiteral("Germany")} << false << quint64{3}
      << Names{"Germany/Rheinland-Pfalz", "Germany/Bayern"} << false;
  QTest::newRow("a name in other ASCII letters, as --country takes it")
      << std::optional<Names>(Names{"GERMANY"}) << noAscii << true
      << QStringList{QStringLiteral("Germany")} << false << quint64{3} << Names{"GERMANY"} << false;
  QTest::newRow("a code, as --country takes it")
      << std::optional<Names>(Names{"GER"}) << noAscii << true
      << QStringList{QStringLiteral("Germany"), QStringLiteral("Deutschland")} << false
      << quint64{4} << Names{"GER"} << false;
  QTest::newRow("a name in UTF-8 is not the database's bytes")
      << std::optional<Names>(Names{"\xC3\x96sterreich"}) << noAscii << true << QStringList()
      << false << quint64{0} << Names{"\xC3\x96sterreich"} << false;
  QTest::newRow("a stored row that does not read stays stored")
      << std::optional<Names>(Names{"Germany/a/b", "austria"}) << noAscii << true
      << QStringList{QStringLiteral("austria")} << false << quint64{1}
      << Names{"austria", "Germany/a/b"} << false;
  QTest::newRow("the records without a country")
      << std::optional<Names>(Names{""}) << noAscii << true
      << QStringList{QStringLiteral("(no country)")} << false << quint64{2} << Names{""} << false;
  QTest::newRow("ASCII stored") << std::optional<Names>(Names{"austria"}) << std::optional(true)
                                << true << QStringList{QStringLiteral("austria")} << true
                                << quint64{1} << Names{"austria"} << true;
  QTest::newRow("ASCII stored where there is no transliterator")
      << std::optional<Names>(Names{"austria"}) << std::optional(true) << false
      << QStringList{QStringLiteral("austria")} << false << quint64{1} << Names{"austria"} << true;
  QTest::newRow("ASCII stored off where there is no transliterator")
      << std::optional<Names>(Names{}) << std::optional(false) << false << QStringList() << false
      << quint64{0} << Names{} << false;
}

void ContactChoiceModelTest::storedChoice() {
  QFETCH(std::optional<Names>, countries);
  QFETCH(std::optional<bool>, ascii);
  QFETCH(bool, asciiAvailable);
  QFETCH(QStringList, ticked);
  QFETCH(bool, asciiBox);
  QFETCH(quint64, written);
  QFETCH(Names, restored);
  QFETCH(bool, asciiRestored);
  Database database(SmallDatabase());
  StoredContactChoice stored;
  stored.countries = countries;
  stored.ascii = ascii;
  stored.dedupe = true;
  stored.fill = false;
  const std::optional<QString> unavailable =
      asciiAvailable ? std::nullopt : std::optional(QStringLiteral("no ICU here"));
  // The system's territory counts only where no countries are stored.
  const auto model = ModelOf(database, stored, QStringLiteral("DE"), unavailable);
  QCOMPARE(Ticked(*model), ticked);
  QCOMPARE(model->Ascii(), asciiBox);
  QCOMPARE(model->AsciiAvailable(), asciiAvailable);
  QCOMPARE(model->AsciiUnavailableReason(), unavailable.value_or(QString()));
  QVERIFY(model->Dedupe());
  QVERIFY(!model->Fill());
  const RunOptions options = model->Options();
  QCOMPARE(options.ascii, asciiBox);
  QCOMPARE(model->ChosenTotal(), written);
  // Counted without the ASCII names: a system without a transliterator cannot write them.
  RunOptions counted = options;
  counted.ascii = false;
  if (written > 0) QCOMPARE(database.Run(counted), written);
  const veltrano::ContactChoice choice = model->ChoiceToStore();
  QCOMPARE(choice.countries, restored);
  QCOMPARE(choice.ascii, asciiRestored);
  QVERIFY(choice.dedupe);
  QVERIFY(!choice.fill);
}

void ContactChoiceModelTest::storedRowsAsTheCommandLineFindsThem_data() {
  QTest::addColumn<QByteArray>("item");  // as the store and --country hold it
  QTest::addColumn<bool>("found");
  for (const char* item : {"germany", " Germany ", "GER", "usa", "GER/bayern", "Germany/ BAYERN ",
                           "Germany/", "United States/north carolina", "USA/Texas"})
    QTest::newRow(item) << QByteArray(item) << true;
  for (const char* item : {"Atlantis", "Germany/Atlantis", "Italy/Bayern", "GE"})
    QTest::newRow(item) << QByteArray(item) << false;
}

// The dialog looks stored rows up in an index of its own; what it finds is what the command
// line's rule (FindRow) finds.
void ContactChoiceModelTest::storedRowsAsTheCommandLineFindsThem() {
  QFETCH(QByteArray, item);
  QFETCH(bool, found);
  Database database(RegionDatabase());
  StoredContactChoice stored;
  stored.countries = Names{item.toStdString()};
  stored.fill = false;
  const auto model = ModelOf(database, stored);
  const std::optional<veltrano::RowItem> parsed = veltrano::ParseRowItem(item.toStdString());
  QVERIFY(parsed.has_value());
  const std::optional<veltrano::FillRow> row = veltrano::FindRow(database.Census(), *parsed);
  QCOMPARE(row.has_value(), found);
  QCOMPARE(model->ChosenRows(), found ? 1 : 0);
  if (!found) return;
  veltrano::FillRequest request;
  request.rows = {*row};
  request.fill = false;
  QCOMPARE(model->ChosenTotal(), veltrano::PlanFill(database.Census(), request).total);
  QVERIFY(model->ChosenTotal() > 0);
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
  QTest::addColumn<QString>("line");
  QTest::newRow("countries in the order ticked, both boxes")
      << QStringList({QStringLiteral("\u00D6sterreich"), QStringLiteral("Germany")}) << true << true
      << QStringLiteral(
             "Contacts chosen: 5 of 100,000: \u00D6sterreich 3 \u00B7 Germany 2 (one contact per "
             "ID, names in ASCII)");
  QTest::newRow("the records without a country")
      << QStringList{QStringLiteral("(no country)")} << false << false
      << QStringLiteral("Contacts chosen: 2 of 100,000: (no country) 2");
  QTest::newRow("names in ASCII")
      << QStringList{QStringLiteral("austria")} << false << true
      << QStringLiteral("Contacts chosen: 1 of 100,000: austria 1 (names in ASCII)");
  QTest::newRow("nothing chosen, one contact per ID")
      << QStringList() << true << false
      << QStringLiteral("Contacts chosen: 0 of 100,000 (one contact per ID)");
}

void ContactChoiceModelTest::logLine() {
  QFETCH(QStringList, ticked);
  QFETCH(bool, dedupe);
  QFETCH(bool, ascii);
  QFETCH(QString, line);
  Database database(SmallDatabase());
  const auto model = SmallRadio(database, 100000, false);
  Tick(*model, ticked);
  model->SetDedupe(dedupe);
  model->SetAscii(ascii);
  QCOMPARE(model->LogLine(), line);
}

void ContactChoiceModelTest::capacity_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<bool>("fill");
  QTest::addColumn<QString>("holds");
  QTest::addColumn<QString>("total");
  QTest::newRow("as many as the radio takes")
      << 100000 << false
      << QStringLiteral("This database holds 100,000 contacts; the radio takes 100,000.")
      << QStringLiteral("100,000 of 100,000: Germany 100,000");
  QTest::newRow("one more") << 100001 << false
                            << QStringLiteral(
                                   "This database holds 100,001 contacts; the radio takes 100,000.")
                            << QStringLiteral("100,000 of 100,000: Germany 100,000 of 100,001");
  QTest::newRow("one more, filled")
      << 100001 << true
      << QStringLiteral("This database holds 100,001 contacts; the radio takes 100,000.")
      << QStringLiteral("100,000 of 100,000: Germany 100,000 of 100,001");
}

void ContactChoiceModelTest::capacity() {
  QFETCH(int, records);
  QFETCH(bool, fill);
  QFETCH(QString, holds);
  QFETCH(QString, total);
  Database database(GermanDatabase(records));
  StoredContactChoice stored;
  stored.fill = fill;
  const auto model = ModelOf(database, stored, QStringLiteral("DE"));
  QCOMPARE(model->HoldsText(), holds);
  QCOMPARE(model->TotalText(), total);
  QCOMPARE(model->OverCapacity(), records > 100000);
  // The radio's places, never more.
  QCOMPARE(database.Run(model->Options()), 100000u);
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
