// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWizard>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <optional>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/region_table.h"
#include "conversion/run_options.h"
#include "reporter/failure_box.h"
#include "reporter/program_language.h"
#include "reporter/report_assistant.h"
#include "reporter/reporter_settings.h"
#include "reporter/setting_text.h"
#include "tests/support/files.h"
#include "tests/support/modal_answer.h"
#include "ui/button_edit.h"
#include "ui/contact_choice_dialog.h"
#include "ui/contact_choice_model.h"
#include "ui/gradient_progress_bar.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

using veltrano::Language;

Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// Sets VELTRANO_LANGUAGE for as long as it lives and puts the earlier value back.
class LanguageVariable {
 public:
  explicit LanguageVariable(const QByteArray& value)
      : had_(qEnvironmentVariableIsSet("VELTRANO_LANGUAGE")), old_(qgetenv("VELTRANO_LANGUAGE")) {
    qputenv("VELTRANO_LANGUAGE", value);
  }
  ~LanguageVariable() {
    if (had_) {
      qputenv("VELTRANO_LANGUAGE", old_);
    } else {
      qunsetenv("VELTRANO_LANGUAGE");
    }
  }
  LanguageVariable(const LanguageVariable&) = delete;
  LanguageVariable& operator=(const LanguageVariable&) = delete;

 private:
  bool had_;
  QByteArray old_;
};

QString ButtonText(const QDialog& box, const char* name) {
  const auto* button = box.findChild<QPushButton*>(QLatin1String(name));
  return button == nullptr ? QStringLiteral("<no %1>").arg(QLatin1String(name)) : button->text();
}

// The prefixes that name the controls of the forms by their kind.
constexpr const char* kControlKinds[] = {"btn", "lbl", "img", "mem", "edt", "chk", "lvw", "tvw"};

// The room a push button leaves its caption: the designed width less the style's frame and
// margins on both sides.
int CaptionRoom(const QPushButton& button, int designedWidth) {
  const QStyle& style = *button.style();
  return designedWidth - style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) -
         2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    // The window reads the remembered folder; no test may touch the user's.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }

  void namesOfLanguages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Language>>("language");
    const std::optional<Language> none;
    QTest::newRow("C") << "C" << std::optional(Language::C);
    QTest::newRow("POSIX") << "POSIX" << std::optional(Language::C);
    QTest::newRow("C.UTF-8") << "C.UTF-8" << std::optional(Language::C);
    QTest::newRow("en") << "en" << std::optional(Language::English);
    QTest::newRow("EN upper case") << "EN" << std::optional(Language::English);
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << std::optional(Language::English);
    QTest::newRow("en-GB (Windows)") << "en-GB" << std::optional(Language::English);
    QTest::newRow("de") << "de" << std::optional(Language::German);
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << std::optional(Language::German);
    QTest::newRow("de_AT@euro") << "de_AT@euro" << std::optional(Language::German);
    QTest::newRow("de-CH (Windows)") << "de-CH" << std::optional(Language::German);
    QTest::newRow("French") << "fr_FR.UTF-8" << none;
    QTest::newRow("deu is no de") << "deu" << none;
    QTest::newRow("Cyrillic C is no C") << "\u0421" << none;
    QTest::newRow("empty") << "" << none;
  }
  void namesOfLanguages() {
    QFETCH(QString, name);
    QFETCH(std::optional<Language>, language);
    QCOMPARE(veltrano::LanguageNamed(name), language);
  }

  // The variable is read before the system's language: each of its values wins over whatever
  // the system says, and a value it does not know leaves the choice to the system.
  void variableChoosesTheLanguage() {
    const Language system =
        veltrano::LanguageNamed(veltrano::SystemLanguageName()).value_or(Language::C);
    for (const auto& [value, expected] :
         {std::pair{"de", Language::German}, std::pair{"en", Language::English},
          std::pair{"C", Language::C}, std::pair{"Klingon", system}, std::pair{"", system}}) {
      const LanguageVariable variable(value);
      QCOMPARE(veltrano::ChosenLanguage(), expected);
    }
  }

  void textsOfTheLanguage_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QStringList>("window");
    QTest::addColumn<QStringList>("failureBox");
    QTest::addColumn<QStringList>("assistant");
    QTest::addColumn<QString>("qtFileName");
    // The program's own texts, as they are without a translation.
    QTest::newRow("C") << QByteArray("C")
                       << QStringList{"Transform UserDb.bin for MD9600/MD2017 usage",
                                      "Select UserDb.bin first", "Transform", "Process action",
                                      "Laden der USERDB.BIN"}
                       << QStringList{"In der Anwendung trat ein Fehler auf",
                                      "Sende einen Fehlerbericht",
                                      "Fehlerbericht speichern",
                                      "Fehlerbericht anzeigen",
                                      "Anwendung fortsetzen",
                                      "Anwendung neu starten",
                                      "Anwendung schließen"}
                       << QStringList{"Kontaktdaten", "&Weiter >", "Abbrechen"} << "File &name:";
    QTest::newRow("en") << QByteArray("en")
                        << QStringList{"Transform UserDb.bin for MD9600/MD2017 usage",
                                       "Select UserDb.bin first", "Transform", "Process action",
                                       "Load USERDB.BIN"}
                        << QStringList{"An error occurred in the application",
                                       "Send a bug report",
                                       "Save the bug report",
                                       "Show the bug report",
                                       "Continue the application",
                                       "Restart the application",
                                       "Close the application"}
                        << QStringList{"Contact details", "&Next >", "Cancel"} << "File &name:";
    QTest::newRow("de") << QByteArray("de")
                        << QStringList{"UserDb.bin für MD9600/MD2017 umwandeln",
                                       "Zuerst UserDb.bin wählen", "Umwandeln", "Vorgang",
                                       "Laden der USERDB.BIN"}
                        << QStringList{"In der Anwendung trat ein Fehler auf",
                                       "Sende einen Fehlerbericht",
                                       "Fehlerbericht speichern",
                                       "Fehlerbericht anzeigen",
                                       "Anwendung fortsetzen",
                                       "Anwendung neu starten",
                                       "Anwendung schließen"}
                        << QStringList{"Kontaktdaten", "&Weiter >", "Abbrechen"} << "Datei&name:";
  }
  void textsOfTheLanguage() {
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, window);
    QFETCH(QStringList, failureBox);
    QFETCH(QStringList, assistant);
    QFETCH(QString, qtFileName);
    const LanguageVariable chosen(variable);
    const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());

    const veltrano::TfrmUserDb form;
    QCOMPARE((QStringList{form.windowTitle(), form.lblUserdbauswahl->text(), form.btnWeiter->text(),
                          form.lblAction->text(), form.RzOpenDialog.Title}),
             window);
    // The version label's caption is the same in every language.
    QVERIFY2(form.lblVersion->text().startsWith(QStringLiteral("Ver.: ")),
             qPrintable(form.lblVersion->text()));

    // The failure box's title is the program's name, whatever the language.
    const veltrano::FailureBox box(veltrano::kReporterSettings, QStringLiteral("Veltrano.exe"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Veltrano.exe"));
    const auto* message = box.findChild<QLabel*>(QStringLiteral("lblExceptMsg"));
    QVERIFY(message != nullptr);
    QCOMPARE((QStringList{message->text(), ButtonText(box, "btnSend"), ButtonText(box, "btnSave"),
                          ButtonText(box, "btnShow"), ButtonText(box, "btnContinue"),
                          ButtonText(box, "btnRestart"), ButtonText(box, "btnClose")}),
             failureBox);

    const veltrano::ReportAssistant wizard(
        QStringLiteral("SaveAssistant"),
        veltrano::ShownText(veltrano::kReporterSettings.SaveBtnTxt), {}, QImage());
    QCOMPARE(wizard.windowTitle(), failureBox[2]);
    QCOMPARE(
        (QStringList{wizard.page(wizard.startId())->title(), wizard.buttonText(QWizard::NextButton),
                     wizard.buttonText(QWizard::CancelButton)}),
        assistant);

    // Qt's own texts (its file dialog's) come from Qt's translations.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), qtFileName);
  }

  // The open dialog's columns show their whole headings and the whole size, kind and date of a
  // file at the size the dialog opens with.
  void openDialogShowsWholeWords_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("C") << QByteArray("C") << QStringList{"Name", "Size", "Type", "Date Modified"};
    QTest::newRow("en") << QByteArray("en") << QStringList{"Name", "Size", "Type", "Date Modified"};
    QTest::newRow("de") << QByteArray("de")
                        << QStringList{"Name", "Größe", "Typ", "Änderungsdatum"};
  }
  void openDialogShowsWholeWords() {
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, headings);
    const LanguageVariable chosen(variable);
    const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("UserDb.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(824, 'x'));
    file.close();
    veltrano::OpenDialog dialog;
    dialog.InitialDir = folder.path();
    QStringList shown;
    QStringList cut;
    veltrano::test::ModalAnswer answer(veltrano::OpenDialog::kWindowName, [&](QWidget& window) {
      auto* view = window.findChild<QTreeView*>(QStringLiteral("treeView"));
      if (view != nullptr && QTest::qWaitFor([view] {
            return view->model()->rowCount(view->rootIndex()) == 1 &&
                   !view->model()->index(0, 3, view->rootIndex()).data().toString().isEmpty();
          })) {
        QTest::qWait(100);  // the widening follows the folder's reading at once
        const QHeaderView& header = *view->header();
        const QStyle& style = *header.style();
        const QFontMetrics metrics(header.font());
        for (int section = 0; section < header.count(); ++section) {
          const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
          shown << text;
          // The heading's text with the style's margins, and the sort arrow's room where it shows.
          int needed = metrics.horizontalAdvance(text) +
                       2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
          if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
            needed += style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
          // The file's row as the view would draw it whole.
          needed =
              std::max(needed, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(section));
          if (header.sectionSize(section) < needed)
            cut << QStringLiteral("%1 (%2 < %3)")
                       .arg(text)
                       .arg(header.sectionSize(section))
                       .arg(needed);
        }
      }
      static_cast<QDialog&>(window).reject();
    });
    QVERIFY(!dialog.Execute());
    QVERIFY(answer.Answered());
    QCOMPARE(shown, headings);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
  }

  // The dialogs' texts and names: every control of the contact choice and of the reporter's
  // boxes has a name that a screen reader reads, in every language (their texts, or names of
  // their own for the pictures, the list and the report).
  void dialogsNameEveryControl_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QStringList>("choice");
    QTest::newRow("C") << QByteArray("C")
                       << QStringList{"Choose contacts for the radio",
                                      "This database holds 3 contacts; the radio takes 100,000.",
                                      "Countries", "&Write", "&Fill the radio"};
    QTest::newRow("de") << QByteArray("de")
                        << QStringList{"Kontakte für das Funkgerät wählen",
                                       "Diese Datenbank enthält 3 Kontakte; das Funkgerät nimmt "
                                       "100.000.",
                                       "Länder", "&Schreiben", "Funkgerät &füllen"};
    QTest::newRow("en") << QByteArray("en")
                        << QStringList{"Choose contacts for the radio",
                                       "This database holds 3 contacts; the radio takes 100,000.",
                                       "Countries", "&Write", "&Fill the radio"};
  }
  void dialogsNameEveryControl() {
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, choice);
    const LanguageVariable chosen(variable);
    const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());

    veltrano::test::TempFolder folder;
    const std::string path = folder.PathOf("UserDb.bin");
    veltrano::test::WriteFileBytes(path,
                                   "2620001,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\r\n"
                                   "2620002,DL1ABD,Jo,Mainz,Rheinland-Pfalz,,Germany\r\n"
                                   "3100001,W1AW,Hiram,Newington,Connecticut,,\r\n");
    veltrano::ConversionLists lists;
    veltrano::FillRegionTable(lists);
    const veltrano::CountryCensus census =
        veltrano::TakeCountryCensus(path, lists, veltrano::RunOptions(), true);
    veltrano::ContactChoiceModel model(census, {}, std::nullopt, QString());
    const veltrano::ContactChoiceDialog contacts(model);
    const auto* holds = contacts.findChild<QLabel*>(QStringLiteral("lblHolds"));
    const auto* list = contacts.findChild<QWidget*>(QStringLiteral("tvwCountries"));
    const auto* fill = contacts.findChild<QAbstractButton*>(QStringLiteral("chkFill"));
    QVERIFY(holds != nullptr && list != nullptr && fill != nullptr);
    QCOMPARE((QStringList{contacts.windowTitle(), holds->text(), list->accessibleName(),
                          ButtonText(contacts, "btnWrite"), fill->text()}),
             choice);
    // Each access key once: Alt and a letter reach one control.
    QStringList keys;
    for (const QWidget* control : contacts.findChildren<QWidget*>()) {
      QString text;
      if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
      const qsizetype at = text.indexOf(u'&');
      if (at >= 0 && at + 1 < text.size()) keys << text.mid(at + 1, 1).toLower();
    }
    QCOMPARE(keys.size(), 8);
    QCOMPARE(keys.size(), QSet<QString>(keys.begin(), keys.end()).size());
#if !defined(_WIN32)
    // The longer words still fit the smallest screen the dialog is made for: 800 x 600 at 150 %.
    // (Qt's offscreen platform under Wine draws with a wider font than Windows' own, as the
    // dialog's own test of that screen knows.)
    const QSize smallest = contacts.minimumSizeHint();
    QVERIFY2(smallest.width() <= 533 && smallest.height() <= 400,
             qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
#endif

    const veltrano::FailureBox box(veltrano::kReporterSettings, QStringLiteral("Veltrano.exe"));
    QImage screenshot(40, 30, QImage::Format_RGB32);
    screenshot.fill(Qt::gray);
    const veltrano::ReportAssistant wizard(QStringLiteral("SendAssistant"), QStringLiteral("Send"),
                                           {}, screenshot);
    QStringList nameless;
    for (const QWidget* top :
         {static_cast<const QWidget*>(&contacts), static_cast<const QWidget*>(&box),
          static_cast<const QWidget*>(&wizard)}) {
      for (QWidget* widget : top->findChildren<QWidget*>()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        // The forms' own controls, named by their kind; the containers and Qt's own parts of
        // the wizard (its frame, its page headers) are left to Qt.
        const QString name = widget->objectName();
        const bool ours =
            std::any_of(std::begin(kControlKinds), std::end(kControlKinds),
                        [&name](const char* kind) { return name.startsWith(QLatin1String(kind)); });
        if (control == nullptr || !ours) continue;
        if (control->text(QAccessible::Name).isEmpty()) nameless << name;
      }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
  }

  // Every caption fits where the window's fixed layout puts it, at the designed font: the
  // translated label before the progress bar in its 70 pixels, the button's caption inside its
  // 75. The program's own "Process action" was laid out for the narrower bitmap font; in Arial's
  // widths it takes 72 pixels, and the label grows to it without reaching the bar.
  void captionsFitTheDesignedLayout_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("actionWidth");
    QTest::newRow("C") << QByteArray("C") << 88;
    QTest::newRow("en") << QByteArray("en") << 88;
    QTest::newRow("de") << QByteArray("de") << 70;
  }
  void captionsFitTheDesignedLayout() {
    QFETCH(QByteArray, variable);
    QFETCH(int, actionWidth);
    const LanguageVariable chosen(variable);
    const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());
    const veltrano::TfrmUserDb form;
    // Widths of some other font say nothing about the layout (Qt's offscreen platform under Wine
    // has none of these).
    // Fontconfig adds the foundry: "Nimbus Sans [urw]".
    const QString family =
        QFontInfo(form.lblAction->font()).family().section(QStringLiteral(" ["), 0, 0);
    const QStringList designed = {"MS Sans Serif", "Microsoft Sans Serif",
                                  "Arial",         "Liberation Sans",
                                  "Arimo",         "Nimbus Sans"};
    if (!designed.contains(family, Qt::CaseInsensitive))
      QSKIP(qPrintable(QStringLiteral("no font of the designed widths here, only ") + family));
    const QFontMetrics action(form.lblAction->font());
    QVERIFY2(action.horizontalAdvance(form.lblAction->text()) <= actionWidth,
             qPrintable(form.lblAction->text()));
    const QFontMetrics button(form.btnWeiter->font());
    QVERIFY2(button.horizontalAdvance(form.btnWeiter->text()) <= CaptionRoom(*form.btnWeiter, 75),
             qPrintable(form.btnWeiter->text()));
    // The label reaches no further than where the progress bar begins.
    QVERIFY(form.lblAction->geometry().right() < form.ProgressBar->geometry().left());
  }

 private:
  QTemporaryDir config_;
};

int main(int argc, char** argv) {
  veltrano::VeltranoApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
