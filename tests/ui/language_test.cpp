// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWizard>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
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
Q_DECLARE_METATYPE(Language)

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

// A language as a failing comparison should show it.
QString NameOf(Language language) {
  switch (language) {
    case Language::C:
      return QStringLiteral("C");
    case Language::English:
      return QStringLiteral("English");
    case Language::German:
      return QStringLiteral("German");
    case Language::French:
      return QStringLiteral("French");
    case Language::Spanish:
      return QStringLiteral("Spanish");
    case Language::Italian:
      return QStringLiteral("Italian");
    case Language::Dutch:
      return QStringLiteral("Dutch");
    case Language::Polish:
      return QStringLiteral("Polish");
    case Language::Portuguese:
      return QStringLiteral("Portuguese");
    case Language::Czech:
      return QStringLiteral("Czech");
    case Language::Swedish:
      return QStringLiteral("Swedish");
  }
  return QStringLiteral("language %1").arg(static_cast<int>(language));
}

// The letter that Alt takes to a control: the one after a single "&" of its text, in lower case.
QChar AccessKey(const QString& text) {
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != u'&') continue;
    if (text[at + 1] != u'&') return text[at + 1].toLower();
    ++at;
  }
  return {};
}

// What a user meets in one shown window: the access keys that two of its visible controls share
// (Alt and the letter reach only one of them), and the visible controls narrower than their
// text needs. A word-wrapped label breaks its text instead.
void Inspect(const QWidget& top, const QString& where, QStringList& shared, QStringList& cut) {
  QMap<QChar, QStringList> byKey;
  for (QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&top) || widget->isWindow()) continue;
    QString text;
    bool wraps = false;
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
    } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
      wraps = label->wordWrap();
    } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
      text = group->title();
    }
    if (text.isEmpty()) continue;
    if (const QChar key = AccessKey(text); !key.isNull()) byKey[key] << text;
    const int needed = widget->minimumSizeHint().width();
    if (!wraps && widget->width() < needed)
      cut << QStringLiteral("%1: %2 (%3 < %4)").arg(where, text).arg(widget->width()).arg(needed);
  }
  for (auto key = byKey.cbegin(); key != byKey.cend(); ++key) {
    if (key.value().size() > 1)
      shared << QStringLiteral("%1: %2").arg(where, key.value().join(QStringLiteral(" / ")));
  }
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
    QTest::newRow("fr_FR.UTF-8") << "fr_FR.UTF-8" << std::optional(Language::French);
    QTest::newRow("fr-CA (Windows)") << "fr-CA" << std::optional(Language::French);
    QTest::newRow("es_MX.UTF-8") << "es_MX.UTF-8" << std::optional(Language::Spanish);
    QTest::newRow("it_CH") << "it_CH" << std::optional(Language::Italian);
    QTest::newRow("nl_BE@euro") << "nl_BE@euro" << std::optional(Language::Dutch);
    QTest::newRow("pl-PL (Windows)") << "pl-PL" << std::optional(Language::Polish);
    QTest::newRow("pt_BR") << "pt_BR" << std::optional(Language::Portuguese);
    QTest::newRow("pt_PT.UTF-8") << "pt_PT.UTF-8" << std::optional(Language::Portuguese);
    QTest::newRow("PT-pt") << "PT-pt" << std::optional(Language::Portuguese);
    QTest::newRow("cs_CZ.UTF-8") << "cs_CZ.UTF-8" << std::optional(Language::Czech);
    QTest::newRow("sv_FI") << "sv_FI" << std::optional(Language::Swedish);
    QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8" << none;
    QTest::newRow("ru-RU (Windows)") << "ru-RU" << none;
    QTest::newRow("fra is no fr") << "fra" << none;
    QTest::newRow("ptx is no pt") << "ptx_BR" << none;
    QTest::newRow("deu is no de") << "deu" << none;
    QTest::newRow("Cyrillic C is no C") << "\u0421" << none;
    QTest::newRow("empty") << "" << none;
  }
  void namesOfLanguages() {
    QFETCH(QString, name);
    QFETCH(std::optional<Language>, language);
    QCOMPARE(veltrano::LanguageNamed(name), language);
  }

  // A system language that has no translation gets English; only C and POSIX get the program's
  // own texts.
  void languageForTheSystem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Language>("language");
    QTest::newRow("fr_FR") << "fr_FR" << Language::French;
    QTest::newRow("pt_BR") << "pt_BR" << Language::Portuguese;
    QTest::newRow("pt_PT") << "pt_PT" << Language::Portuguese;
    QTest::newRow("pt-PT (Windows)") << "pt-PT" << Language::Portuguese;
    QTest::newRow("pl_PL") << "pl_PL" << Language::Polish;
    QTest::newRow("sv-SE (Windows)") << "sv-SE" << Language::Swedish;
    QTest::newRow("de_DE") << "de_DE" << Language::German;
    QTest::newRow("en_US") << "en_US" << Language::English;
    QTest::newRow("ja_JP") << "ja_JP" << Language::English;
    QTest::newRow("ru-RU (Windows)") << "ru-RU" << Language::English;
    QTest::newRow("zh-Hans-CN (Windows)") << "zh-Hans-CN" << Language::English;
    QTest::newRow("no name") << "" << Language::English;
    QTest::newRow("C") << "C" << Language::C;
    QTest::newRow("POSIX") << "POSIX" << Language::C;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << Language::C;
  }
  void languageForTheSystem() {
    QFETCH(QString, name);
    QFETCH(Language, language);
    QCOMPARE(NameOf(veltrano::LanguageForSystem(name)), NameOf(language));
  }

  // The variable is read before the system's language: each of its values wins over whatever
  // the system says (here too on Windows, whose language the environment does not set), and a
  // value it does not know chooses as no value does.
  void variableChoosesTheLanguage() {
    Language unset = Language::C;
    {
      const LanguageVariable variable("");
      unset = veltrano::ChosenLanguage();
    }
    for (const auto& [value, expected] :
         {std::pair{"de", Language::German}, std::pair{"en", Language::English},
          std::pair{"C", Language::C}, std::pair{"POSIX", Language::C},
          std::pair{"fr", Language::French}, std::pair{"pt_PT", Language::Portuguese},
          std::pair{"sv-SE", Language::Swedish}, std::pair{"Klingon", unset},
          std::pair{"ja_JP", unset}}) {
      const LanguageVariable variable(value);
      QCOMPARE(NameOf(veltrano::ChosenLanguage()), NameOf(expected));
    }
  }

  // The whole choice as the program makes it at its start, in a program started with the
  // locale's variables and VELTRANO_LANGUAGE: the variable wins where it names a language, and
  // a value it does not know leaves the choice to the system.
  void languageChosenAtStart_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<Language>("language");
    const QString unset;
    QTest::newRow("fr_FR") << "fr_FR.UTF-8" << unset << Language::French;
    QTest::newRow("es_ES") << "es_ES.UTF-8" << unset << Language::Spanish;
    QTest::newRow("it_IT") << "it_IT.UTF-8" << unset << Language::Italian;
    QTest::newRow("nl_NL") << "nl_NL.UTF-8" << unset << Language::Dutch;
    QTest::newRow("pl_PL") << "pl_PL.UTF-8" << unset << Language::Polish;
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << unset << Language::Portuguese;
    QTest::newRow("pt_PT") << "pt_PT.UTF-8" << unset << Language::Portuguese;
    QTest::newRow("cs_CZ") << "cs_CZ.UTF-8" << unset << Language::Czech;
    QTest::newRow("sv_SE") << "sv_SE.UTF-8" << unset << Language::Swedish;
    QTest::newRow("de_AT") << "de_AT.UTF-8" << unset << Language::German;
    QTest::newRow("en_GB") << "en_GB.UTF-8" << unset << Language::English;
    QTest::newRow("ja_JP") << "ja_JP.UTF-8" << unset << Language::English;
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << unset << Language::English;
    QTest::newRow("C") << "C" << unset << Language::C;
    QTest::newRow("POSIX") << "POSIX" << unset << Language::C;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << unset << Language::C;
    QTest::newRow("de_DE, variable C") << "de_DE.UTF-8"
                                       << "C" << Language::C;
    QTest::newRow("ja_JP, variable pl") << "ja_JP.UTF-8"
                                        << "pl" << Language::Polish;
    QTest::newRow("fr_FR, variable de") << "fr_FR.UTF-8"
                                        << "de" << Language::German;
    QTest::newRow("C, variable pt_PT") << "C"
                                       << "pt_PT" << Language::Portuguese;
    QTest::newRow("C, variable en") << "C"
                                    << "en" << Language::English;
    QTest::newRow("fr_FR, variable Klingon") << "fr_FR.UTF-8"
                                             << "Klingon" << Language::French;
    QTest::newRow("ja_JP, variable Klingon") << "ja_JP.UTF-8"
                                             << "Klingon" << Language::English;
    QTest::newRow("C, variable empty") << "C"
                                       << "" << Language::C;
  }
  void languageChosenAtStart() {
#if defined(_WIN32)
    QSKIP("Windows keeps the user's language in its settings, not in the environment");
#endif
    QFETCH(QString, lang);
    QFETCH(QString, variable);
    QFETCH(Language, language);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "VELTRANO_LANGUAGE"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    if (!variable.isNull()) environment.insert(QStringLiteral("VELTRANO_LANGUAGE"), variable);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), NameOf(language));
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
    QTest::newRow("fr") << QByteArray("fr")
                        << QStringList{"Convertir UserDb.bin pour MD9600/MD2017",
                                       "Choisissez d'abord UserDb.bin", "Convertir", "Opération",
                                       "Charger USERDB.BIN"}
                        << QStringList{"Une erreur s'est produite dans l'application",
                                       "Envoyer le rapport",
                                       "Enregistrer le rapport",
                                       "Afficher le rapport",
                                       "Continuer l'application",
                                       "Redémarrer l'application",
                                       "Fermer l'application"}
                        << QStringList{"Coordonnées", "&Suivant >", "Annuler"}
                        << "&Nom de fichier :";
    QTest::newRow("es") << QByteArray("es")
                        << QStringList{"Convertir UserDb.bin para MD9600/MD2017",
                                       "Elija primero UserDb.bin", "Convertir", "Proceso",
                                       "Cargar USERDB.BIN"}
                        << QStringList{"Se ha producido un error en la aplicación",
                                       "Enviar informe de error",
                                       "Guardar informe de error",
                                       "Mostrar informe de error",
                                       "Continuar la aplicación",
                                       "Reiniciar la aplicación",
                                       "Cerrar la aplicación"}
                        << QStringList{"Datos de contacto", "Siguie&nte >", "Cancelar"}
                        << "&Nombre de fichero:";
    QTest::newRow("it") << QByteArray("it")
                        << QStringList{"Converti UserDb.bin per MD9600/MD2017",
                                       "Scegli prima UserDb.bin", "Converti", "Operazione",
                                       "Carica USERDB.BIN"}
                        << QStringList{"Si è verificato un errore nell'applicazione",
                                       "Invia il rapporto",
                                       "Salva il rapporto",
                                       "Mostra il rapporto",
                                       "Continua l'applicazione",
                                       "Riavvia l'applicazione",
                                       "Chiudi l'applicazione"}
                        << QStringList{"Dati di contatto", "&Successivo >", "Annulla"}
                        << "&Nome del file:";
    QTest::newRow("nl") << QByteArray("nl")
                        << QStringList{"UserDb.bin converteren voor MD9600/MD2017",
                                       "Kies eerst UserDb.bin", "Converteren", "Verloop",
                                       "USERDB.BIN laden"}
                        << QStringList{"Er is een fout opgetreden in de toepassing",
                                       "Foutrapport verzenden",
                                       "Foutrapport opslaan",
                                       "Foutrapport tonen",
                                       "Toepassing voortzetten",
                                       "Toepassing opnieuw starten",
                                       "Toepassing sluiten"}
                        << QStringList{"Contactgegevens", "&Volgende >", "Annuleren"}
                        << "Bestands&naam:";
    QTest::newRow("pl") << QByteArray("pl")
                        << QStringList{"Konwersja UserDb.bin dla MD9600/MD2017",
                                       "Najpierw wybierz UserDb.bin", "Konwertuj", "Przebieg",
                                       "Wczytaj USERDB.BIN"}
                        << QStringList{"W aplikacji wystąpił błąd",
                                       "Wyślij raport o błędzie",
                                       "Zachowaj raport o błędzie",
                                       "Pokaż raport o błędzie",
                                       "Kontynuuj działanie aplikacji",
                                       "Uruchom ponownie aplikację",
                                       "Zamknij aplikację"}
                        << QStringList{"Dane kontaktowe", "&Dalej >", "Anuluj"} << "Nazwa &pliku:";
    QTest::newRow("pt_BR") << QByteArray("pt_BR")
                           << QStringList{"Converter UserDb.bin para MD9600/MD2017",
                                          "Escolha primeiro UserDb.bin", "Converter", "Processo",
                                          "Carregar USERDB.BIN"}
                           << QStringList{"Ocorreu um erro no aplicativo",
                                          "Enviar relatório de erro",
                                          "Salvar relatório de erro",
                                          "Mostrar relatório de erro",
                                          "Continuar o aplicativo",
                                          "Reiniciar o aplicativo",
                                          "Fechar o aplicativo"}
                           << QStringList{"Dados de contato", "&Próximo >", "Cancelar"}
                           << "&Nome do arquivo:";
    QTest::newRow("cs") << QByteArray("cs")
                        << QStringList{"Převod UserDb.bin pro MD9600/MD2017",
                                       "Nejprve vyberte UserDb.bin", "Převést", "Operace",
                                       "Načíst USERDB.BIN"}
                        << QStringList{"V aplikaci došlo k chybě", "Odeslat hlášení o chybě",
                                       "Uložit hlášení o chybě",   "Zobrazit hlášení o chybě",
                                       "Pokračovat v aplikaci",    "Restartovat aplikaci",
                                       "Zavřít aplikaci"}
                        << QStringList{"Kontaktní údaje", "&Další >", "Zrušit"}
                        << "Název &souboru:";
    QTest::newRow("sv") << QByteArray("sv")
                        << QStringList{"Konvertera UserDb.bin för MD9600/MD2017",
                                       "Välj först UserDb.bin", "Konvertera", "Åtgärd",
                                       "Läs in USERDB.BIN"}
                        << QStringList{"Ett fel uppstod i programmet",
                                       "Skicka en felrapport",
                                       "Spara felrapporten",
                                       "Visa felrapporten",
                                       "Fortsätt programmet",
                                       "Starta om programmet",
                                       "Stäng programmet"}
                        << QStringList{"Kontaktuppgifter", "&Nästa >", "Avbryt"} << "Fil&namn:";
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
    QTest::newRow("fr") << QByteArray("fr")
                        << QStringList{"Nom", "Taille", "Type", "Dernière modification"};
    QTest::newRow("es") << QByteArray("es")
                        << QStringList{"Nombre", "Tamaño", "Tipo", "Última modificación"};
    QTest::newRow("it") << QByteArray("it")
                        << QStringList{"Nome", "Dimensione", "Tipo", "Data di modifica"};
    QTest::newRow("nl") << QByteArray("nl")
                        << QStringList{"Naam", "Grootte", "Type", "Datum gewijzigd"};
    QTest::newRow("pl") << QByteArray("pl")
                        << QStringList{"Nazwa", "Rozmiar", "Rodzaj", "Data modyfikacji"};
    QTest::newRow("pt_BR") << QByteArray("pt_BR")
                           << QStringList{"Nome", "Tamanho", "Tipo", "Data de modificação"};
    QTest::newRow("cs") << QByteArray("cs")
                        << QStringList{"Název", "Velikost", "Typ", "Datum změny"};
    QTest::newRow("sv") << QByteArray("sv")
                        << QStringList{"Namn", "Storlek", "Typ", "Ändringsdatum"};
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
    QTest::newRow("fr")
        << QByteArray("fr")
        << QStringList{
               "Choisir les contacts pour la radio",
               "Cette base de données contient 3 contacts ; la radio en accepte 100\u202F000.",
               "Pays", "É&crire", "&Remplir la radio"};
    QTest::newRow("es") << QByteArray("es")
                        << QStringList{
                               "Elegir los contactos para la radio",
                               "Esta base de datos contiene 3 contactos; la radio admite 100.000.",
                               "Países", "&Escribir", "&Llenar la radio"};
    QTest::newRow("it") << QByteArray("it")
                        << QStringList{
                               "Scegli i contatti per la radio",
                               "Questo database contiene 3 contatti; la radio ne accetta 100.000.",
                               "Paesi", "Scr&ivi", "&Riempi la radio"};
    QTest::newRow("nl") << QByteArray("nl")
                        << QStringList{
                               "Contacten voor de radio kiezen",
                               "Deze database bevat 3 contacten; de radio kan er 100.000 opslaan.",
                               "Landen", "&Schrijven", "De radio &vullen"};
    QTest::newRow("pl") << QByteArray("pl")
                        << QStringList{
                               "Wybierz kontakty do radia",
                               "Kontakty w tej bazie danych: 3; radio przyjmuje 100\u00A0000.",
                               "Kraje", "&Zapisz", "&Wypełnij radio"};
    QTest::newRow("pt_BR") << QByteArray("pt_BR")
                           << QStringList{
                                  "Escolher os contatos para o rádio",
                                  "Este banco de dados contém 3 contatos; o rádio aceita 100.000.",
                                  "Países", "&Gravar", "Preencher o &rádio"};
    QTest::newRow("cs") << QByteArray("cs")
                        << QStringList{
                               "Vybrat kontakty pro radiostanici",
                               "Kontakty v této databázi: 3; radiostanice pojme 100\u00A0000.",
                               "Země", "Zap&sat", "Naplnit &radiostanici"};
    QTest::newRow("sv")
        << QByteArray("sv")
        << QStringList{"Välj kontakter för radion",
                       "Den här databasen innehåller 3 kontakter; radion rymmer 100\u00A0000.",
                       "Länder", "&Skriv", "&Fyll radion"};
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

  // In every language each dialog's access keys differ and every text fits its control, at the
  // size each dialog opens with: the contact choice, the failure box, each page of the report
  // assistant and the open dialog with Qt's own texts beside the program's.
  void dialogsKeepKeysApartAndTextsWhole_data() {
    QTest::addColumn<QByteArray>("variable");
    for (const char* code : {"C", "en", "de", "fr", "es", "it", "nl", "pl", "pt_BR", "cs", "sv"})
      QTest::newRow(code) << QByteArray(code);
  }
  void dialogsKeepKeysApartAndTextsWhole() {
    QFETCH(QByteArray, variable);
    const LanguageVariable chosen(variable);
    const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());
    QStringList shared;
    QStringList cut;

    veltrano::test::TempFolder folder;
    const std::string path = folder.PathOf("UserDb.bin");
    veltrano::test::WriteFileBytes(path,
                                   "2620001,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\r\n"
                                   "3100001,W1AW,Hiram,Newington,Connecticut,,\r\n");
    veltrano::ConversionLists lists;
    veltrano::FillRegionTable(lists);
    const veltrano::CountryCensus census =
        veltrano::TakeCountryCensus(path, lists, veltrano::RunOptions(), true);
    veltrano::ContactChoiceModel model(census, {}, std::nullopt, QString());
    veltrano::ContactChoiceDialog contacts(model);
    contacts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contacts));
    Inspect(contacts, QStringLiteral("contact choice"), shared, cut);
    contacts.hide();

    veltrano::FailureBox box(veltrano::kReporterSettings, QStringLiteral("Veltrano.exe"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Inspect(box, QStringLiteral("failure box"), shared, cut);
#if !defined(_WIN32)
    // Its buttons side by side still fit the smallest screen, 800 x 600 at 150 %, as the contact
    // choice does (Wine's offscreen fonts are wider, see above).
    const QSize smallest = box.minimumSizeHint();
    QVERIFY2(smallest.width() <= 533 && smallest.height() <= 400,
             qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
#endif
    box.hide();

    QImage screenshot(40, 30, QImage::Format_RGB32);
    screenshot.fill(Qt::gray);
    veltrano::ReportAssistant wizard(QStringLiteral("SendAssistant"),
                                     veltrano::ShownText(veltrano::kReporterSettings.SendBtnTxt),
                                     {}, screenshot);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    for (int page = 0; page < wizard.pageIds().size(); ++page) {
      QCoreApplication::processEvents();
      Inspect(wizard, QStringLiteral("assistant, page %1").arg(wizard.currentId()), shared, cut);
      wizard.next();
    }
    wizard.hide();

    veltrano::OpenDialog dialog;
    QTemporaryDir empty;
    dialog.InitialDir = empty.path();
    veltrano::test::ModalAnswer answer(veltrano::OpenDialog::kWindowName, [&](QWidget& window) {
      QCoreApplication::processEvents();
      Inspect(window, QStringLiteral("open dialog"), shared, cut);
      static_cast<QDialog&>(window).reject();
    });
    QVERIFY(!dialog.Execute());
    QVERIFY(answer.Answered());

    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
#if !defined(_WIN32)
    // Qt's offscreen platform under Wine draws with a wider font than Windows' own, and the
    // contact choice keeps to the screen: its buttons come out narrower than that font needs.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
#endif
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
    QTest::newRow("fr") << QByteArray("fr") << 70;
    QTest::newRow("es") << QByteArray("es") << 70;
    QTest::newRow("it") << QByteArray("it") << 70;
    QTest::newRow("nl") << QByteArray("nl") << 70;
    QTest::newRow("pl") << QByteArray("pl") << 70;
    QTest::newRow("pt_BR") << QByteArray("pt_BR") << 70;
    QTest::newRow("cs") << QByteArray("cs") << 70;
    QTest::newRow("sv") << QByteArray("sv") << 70;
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
    // The buttons beside and above the path field, each in the width the layout gives it.
    for (const auto& [name, width] : {std::pair{"btnFetch", 150}, std::pair{"btnOpenFolder", 95},
                                      std::pair{"btnOwnContacts", 100}}) {
      const auto* other = form.findChild<QPushButton*>(QLatin1String(name));
      QVERIFY2(other != nullptr, name);
      const QString caption = QString(other->text()).remove(u'&');
      QVERIFY2(QFontMetrics(other->font()).horizontalAdvance(caption) <= CaptionRoom(*other, width),
               qPrintable(caption));
    }
    // The label reaches no further than where the progress bar begins.
    QVERIFY(form.lblAction->geometry().right() < form.ProgressBar->geometry().left());
  }

 private:
  QTemporaryDir config_;
};

int main(int argc, char** argv) {
  // The choice of a program started as languageChosenAtStart starts it.
  if (argc == 2 && std::strcmp(argv[1], "--print-language") == 0) {
    std::fputs(qPrintable(NameOf(veltrano::ChosenLanguage())), stdout);
    return 0;
  }
  veltrano::VeltranoApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
