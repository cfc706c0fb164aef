// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTranslator>
#include <cstring>
#include <optional>

#include "reporter/file_dialog.h"
#include "reporter/program_language.h"

namespace veltrano {

namespace {

struct GermanText {
  const char* context;
  const char* english;
  const char* german;
};

// Qt's own texts of the file dialog and of what it shows (columns, file kinds, its buttons and
// the boxes it may open), as Qt words them.
constexpr GermanText kGermanTexts[] = {
    {"QFileDialog", "Look in:", "Suchen in:"},
    {"QFileDialog", "File &name:", "Datei&name:"},
    {"QFileDialog", "Files of type:", "Dateityp:"},
    {"QFileDialog", "&Save", "&Speichern"},
    {"QFileDialog", "&Open", "Ö&ffnen"},
    {"QFileDialog", "All Files (*)", "Alle Dateien (*)"},
    {"QFileDialog", "Back", "Zurück"},
    {"QFileDialog", "Go back", "Zurück"},
    {"QFileDialog", "Forward", "Vor"},
    {"QFileDialog", "Go forward", "Vor"},
    {"QFileDialog", "Parent Directory", "Übergeordneter Ordner"},
    {"QFileDialog", "Go to the parent directory", "Zum übergeordneten Ordner wechseln"},
    {"QFileDialog", "Create New Folder", "Neuen Ordner erstellen"},
    {"QFileDialog", "Create a New Folder", "Einen neuen Ordner erstellen"},
    {"QFileDialog", "List View", "Liste"},
    {"QFileDialog", "Change to list view mode", "Zur Listenansicht wechseln"},
    {"QFileDialog", "Detail View", "Details"},
    {"QFileDialog", "Change to detail view mode", "Zur Detailansicht wechseln"},
    {"QFileDialog", "Sidebar", "Seitenleiste"},
    {"QFileDialog", "List of places and bookmarks", "Orte und Lesezeichen"},
    {"QFileDialog", "Files", "Dateien"},
    {"QFileDialog", "Recent Places", "Zuletzt besuchte Orte"},
    {"QFileDialog", "&Rename", "&Umbenennen"},
    {"QFileDialog", "&Delete", "&Löschen"},
    {"QFileDialog", "Show &hidden files", "&Versteckte Dateien anzeigen"},
    {"QFileDialog", "&New Folder", "&Neuer Ordner"},
    {"QFileDialog", "New Folder", "Neuer Ordner"},
    {"QFileDialog", "Delete", "Löschen"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Wollen Sie „%1“ wirklich löschen?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "„%1“ ist schreibgeschützt.\nWollen Sie es trotzdem löschen?"},
    {"QFileDialog", "Could not delete directory.", "Der Ordner konnte nicht gelöscht werden."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nOrdner nicht gefunden.\nBitte prüfen Sie den angegebenen Namen."},
    {"QFileSystemModel", "Name", "Name"},
    {"QFileSystemModel", "Size", "Größe"},
    {"QFileSystemModel", "Type", "Typ"},
    {"QFileSystemModel", "Kind", "Art"},
    {"QFileSystemModel", "Date Modified", "Änderungsdatum"},
    {"QFileSystemModel", "Computer", "Computer"},
    {"QFileSystemModel", "My Computer", "Arbeitsplatz"},
    {"QFileSystemModel", "Invalid filename", "Ungültiger Dateiname"},
    {"QFileSystemModel",
     "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or "
     "no punctuation marks.",
     "<b>Der Name „%1“ kann nicht verwendet werden.</b><p>Versuchen Sie einen anderen Namen, mit "
     "weniger Zeichen oder ohne Satzzeichen."},
    {"QAbstractFileIconProvider", "Folder", "Ordner"},
    {"QAbstractFileIconProvider", "File", "Datei"},
    {"QAbstractFileIconProvider", "%1 File", "%1-Datei"},
    {"QAbstractFileIconProvider", "Drive", "Laufwerk"},
    {"QAbstractFileIconProvider", "Unknown", "Unbekannt"},
    {"QPlatformTheme", "Save", "Speichern"},
    {"QPlatformTheme", "Open", "Öffnen"},
    {"QPlatformTheme", "Cancel", "Abbrechen"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "&No", "&Nein"},
};

// Gives Qt's file dialog its German texts while it is installed.
class GermanFileDialogTexts : public QTranslator {
 public:
  GermanFileDialogTexts() { QCoreApplication::installTranslator(this); }
  ~GermanFileDialogTexts() override { QCoreApplication::removeTranslator(this); }
  GermanFileDialogTexts(const GermanFileDialogTexts&) = delete;
  GermanFileDialogTexts& operator=(const GermanFileDialogTexts&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (context == nullptr || sourceText == nullptr) return {};
    for (const GermanText& text : kGermanTexts) {
      if (std::strcmp(text.context, context) == 0 && std::strcmp(text.english, sourceText) == 0) {
        return QString::fromUtf8(text.german);
      }
    }
    return {};
  }
};

}  // namespace

QString AskBugReportSavePath(QWidget* parent, const QString& title, const QString& folder,
                             const QString& fileName) {
  // Installed before the dialog is built, so that it is built with the German texts. Only the
  // program's own texts are the reporter's German: in English or German, Qt's translations speak.
  std::optional<GermanFileDialogTexts> german;
  if (CurrentLanguage() == Language::C) german.emplace();
  const OwnFileDialog own(parent, title, folder);
  QFileDialog& dialog = *own;
  SetUpOwnFileDialog(dialog, kSaveDialogName, QFileDialog::AcceptSave,
                     QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace veltrano
