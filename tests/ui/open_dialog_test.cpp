// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/open_dialog.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

#include "tests/support/file_dialog_answer.h"
#include "tests/support/files.h"
#include "tests/support/modal_answer.h"

using veltrano::CompleteTypedName;
using veltrano::OpenDialog;
using veltrano::OpenFileType;
using veltrano::test::ModalAnswer;

namespace {

void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Types name into the dialog's name field and confirms it.
void TypeAndOpen(QWidget& window, const QString& name) {
  QVERIFY(veltrano::test::FileNameField(window) != nullptr);
  veltrano::test::TypeFileName(window, name);
  static_cast<QDialog&>(window).accept();  // runs the file dialog's own accept
}

}  // namespace

class OpenDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void completion_data();
  void completion();
  void confirmReturnsTheCompletedPathAndSetsTheCurrentFolder();
  void listsHiddenFilesAndMatchesTypesInAnyCase();
  void cancelReturnsFalse();
  void opensInTheFolderOfTheLastPick();
  void afterAPickInAnotherFolderOpensThere();
  void selectsTheFileTypeItIsGiven_data();
  void selectsTheFileTypeItIsGiven();
  void typedNameTakesTheSelectedTypeInAnyOrder_data();
  void typedNameTakesTheSelectedTypeInAnyOrder();
  void fileTypeForAFile_data();
  void fileTypeForAFile();
  void keepsItsStateForTheCallerAndWritesNoQtSettings();

 private:
  QTemporaryDir home_;
  QTemporaryDir dir_;
  QString root_;
};

void OpenDialogTest::initTestCase() {
  // Before the first dialog: Qt's settings would go to $XDG_CONFIG_HOME/QtProject.conf.
  QVERIFY(home_.isValid());
  qputenv("HOME", QFile::encodeName(home_.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + QStringLiteral("/.config")));
}

void OpenDialogTest::init() {
  QVERIFY(dir_.isValid());
  root_ = QDir(dir_.path()).canonicalPath();
  QDir(root_).mkpath(QStringLiteral("real"));
  Touch(root_ + QStringLiteral("/UserDb.bin"));
  Touch(root_ + QStringLiteral("/real/target.bin"));
  QFile::link(root_ + QStringLiteral("/real/target.bin"), root_ + QStringLiteral("/link.Bin"));
  QFile::link(root_ + QStringLiteral("/link.Bin"), root_ + QStringLiteral("/chain.Bin"));
}

void OpenDialogTest::completion_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<OpenFileType>("type");
  QTest::addColumn<QString>("expected");  // relative to the folder shown

  QTest::newRow("no extension, BIN") << "fresh" << OpenFileType::Bin << "fresh.Bin";
  QTest::newRow("no extension, CSV") << "fresh" << OpenFileType::Csv << "fresh.Csv";
  QTest::newRow("ends in a dot") << "fresh." << OpenFileType::Bin << "fresh.Bin";
  QTest::newRow("extension of the type in any case")
      << "fresh.BIN" << OpenFileType::Bin << "fresh.BIN";
  QTest::newRow("known extension") << "fresh.txt" << OpenFileType::Bin << "fresh.txt";
  QTest::newRow("unknown extension") << "fresh.qqzz" << OpenFileType::Bin << "fresh.qqzz.Bin";
#if defined(_WIN32)
  // Names are the same in any letter case: the typed spelling stands, completed with the type.
  QTest::newRow("other letter case in the folder") << "userdb" << OpenFileType::Bin << "userdb.Bin";
  QTest::newRow("other letter case, extension typed")
      << "USERDB.BIN" << OpenFileType::Bin << "USERDB.BIN";
  QTest::newRow("subfolder") << "real/target" << OpenFileType::Bin << "real/target.Bin";
#else
  QTest::newRow("other letter case in the folder") << "userdb" << OpenFileType::Bin << "UserDb.bin";
  QTest::newRow("other letter case, extension typed")
      << "USERDB.BIN" << OpenFileType::Bin << "UserDb.bin";
  QTest::newRow("link") << "link.Bin" << OpenFileType::Bin << "real/target.bin";
  QTest::newRow("link to a link") << "chain.Bin" << OpenFileType::Bin << "real/target.bin";
  QTest::newRow("subfolder") << "real/target" << OpenFileType::Bin << "real/target.bin";
#endif
  QTest::newRow("no extension, all files") << "fresh" << OpenFileType::All << "fresh";
  QTest::newRow("unknown extension, all files")
      << "fresh.qqzz" << OpenFileType::All << "fresh.qqzz";
  QTest::newRow("wildcards are plain characters") << "a*?" << OpenFileType::Csv << "a*?.Csv";
}

void OpenDialogTest::completion() {
  QFETCH(QString, typed);
  QFETCH(OpenFileType, type);
  QFETCH(QString, expected);
  QCOMPARE(CompleteTypedName(root_, typed, type), root_ + u'/' + expected);
}

void OpenDialogTest::confirmReturnsTheCompletedPathAndSetsTheCurrentFolder() {
  OpenDialog dialog;
  dialog.InitialDir = root_ + QStringLiteral("/real");
  const veltrano::test::WorkingFolderGuard restore;  // the dialog changes it
  bool checked = false;
  ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& window) {
    auto& fileDialog = static_cast<QFileDialog&>(window);
    QCOMPARE(fileDialog.windowTitle(), QStringLiteral("Laden der USERDB.BIN"));
    QCOMPARE(fileDialog.nameFilters(),
             QStringList({"BIN (*.Bin)", "CSV (*.Csv)", "All files (*)"}));
    QCOMPARE(fileDialog.selectedNameFilter(), QStringLiteral("BIN (*.Bin)"));
    QCOMPARE(QDir(fileDialog.directory()).canonicalPath(), root_ + QStringLiteral("/real"));
    QCOMPARE(fileDialog.labelText(QFileDialog::Accept), QStringLiteral("&Open"));
    checked = true;
    TypeAndOpen(window, QStringLiteral("TARGET"));
  });
  const bool confirmed = dialog.Execute();
  QVERIFY(checked);
  QVERIFY(confirmed);
#if defined(_WIN32)
  QCOMPARE(dialog.FileName, QDir::toNativeSeparators(root_ + QStringLiteral("/real/TARGET.Bin")));
#else
  QCOMPARE(dialog.FileName, root_ + QStringLiteral("/real/target.bin"));
#endif
  QCOMPARE(QDir::currentPath(), root_ + QStringLiteral("/real"));
}

void OpenDialogTest::listsHiddenFilesAndMatchesTypesInAnyCase() {
  for (const char* name : {"a.bin", "B.BIN", ".hidden.Bin", "c.csv", "d.txt"}) {
    Touch(root_ + QStringLiteral("/real/") + QString::fromLatin1(name));
  }
  OpenDialog dialog;
  dialog.InitialDir = root_ + QStringLiteral("/real");
  QStringList listed;
  ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& window) {
    auto* view = window.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QVERIFY(view != nullptr);
    QAbstractItemModel* model = view->model();
    // The folder is read in the background; wait until its files are in.
    QTRY_VERIFY(model->rowCount(view->rootIndex()) >= 4);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      listed << model->index(row, 0, view->rootIndex()).data().toString();
    }
    static_cast<QDialog&>(window).reject();
  });
  QVERIFY(!dialog.Execute());
  listed.sort();
  QCOMPARE(listed, QStringList({".hidden.Bin", "B.BIN", "a.bin", "target.bin"}));
}

void OpenDialogTest::cancelReturnsFalse() {
  OpenDialog dialog;
  dialog.FileName = root_ + QStringLiteral("/UserDb.bin");
  ModalAnswer answer(OpenDialog::kWindowName,
                     [](QWidget& window) { static_cast<QDialog&>(window).reject(); });
  QVERIFY(!dialog.Execute());
  QVERIFY(answer.Answered());
  QCOMPARE(dialog.FileName, root_ + QStringLiteral("/UserDb.bin"));
}

void OpenDialogTest::opensInTheFolderOfTheLastPick() {
  OpenDialog dialog;
  dialog.FileName = root_ + QStringLiteral("/real/target.bin");
  QString shownFolder;
  QString shownName;
  ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& window) {
    auto& fileDialog = static_cast<QFileDialog&>(window);
    shownFolder = QDir(fileDialog.directory()).canonicalPath();
    shownName = veltrano::test::NameProposedWithFocus(fileDialog);
    fileDialog.reject();
  });
  QVERIFY(!dialog.Execute());
  QCOMPARE(shownFolder, root_ + QStringLiteral("/real"));
  QCOMPARE(shownName, QStringLiteral("target.bin"));
}

// The remembered folder is where the dialog starts; once the user has picked a file elsewhere,
// the dialog opens in that file's folder with its name in the name field, and Open gives that
// file again, not a name in the remembered folder that does not exist.
void OpenDialogTest::afterAPickInAnotherFolderOpensThere() {
  Touch(root_ + QStringLiteral("/real/user.csv"));
  OpenDialog dialog;
  dialog.InitialDir = root_;
  const veltrano::test::WorkingFolderGuard restore;
  QStringList shownFolders;
  QStringList shownNames;
  const auto answer = [&](const QString& typed) {
    return std::make_unique<ModalAnswer>(OpenDialog::kWindowName, [&, typed](QWidget& window) {
      auto& fileDialog = static_cast<QFileDialog&>(window);
      shownFolders << QDir(fileDialog.directory()).canonicalPath();
      auto* nameField = fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      shownNames << nameField->text();
      if (!typed.isEmpty()) nameField->setText(typed);
      static_cast<QDialog&>(fileDialog).accept();
    });
  };
  {
    const auto first = answer(QStringLiteral("real/user.csv"));
    QVERIFY(dialog.Execute());
  }
  QCOMPARE(dialog.FileName, QDir::toNativeSeparators(root_ + QStringLiteral("/real/user.csv")));
  // The working folder is elsewhere now, as another program may leave it.
  QVERIFY(QDir::setCurrent(root_));
  {
    const auto second = answer(QString());  // Open as the dialog shows it
    QVERIFY(dialog.Execute());
  }
  QCOMPARE(shownFolders, QStringList({root_, root_ + QStringLiteral("/real")}));
  QCOMPARE(shownNames.value(1), QStringLiteral("user.csv"));
  QCOMPARE(dialog.FileName, QDir::toNativeSeparators(root_ + QStringLiteral("/real/user.csv")));
  QVERIFY(QFile::exists(dialog.FileName));
}

void OpenDialogTest::selectsTheFileTypeItIsGiven_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("returned");  // in the folder
  QTest::newRow("BIN") << 1 << "BIN (*.Bin)"
                       << "fresh"
                       << "fresh.Bin";
  QTest::newRow("CSV") << 2 << "CSV (*.Csv)"
                       << "fresh"
                       << "fresh.Csv";
  QTest::newRow("all files") << 3 << "All files (*)"
                             << "fresh"
                             << "fresh";
  QTest::newRow("out of range: BIN") << 7 << "BIN (*.Bin)"
                                     << "fresh"
                                     << "fresh.Bin";
}

void OpenDialogTest::selectsTheFileTypeItIsGiven() {
  QFETCH(int, index);
  QFETCH(QString, shown);
  QFETCH(QString, typed);
  QFETCH(QString, returned);
  OpenDialog dialog;
  dialog.InitialDir = root_;
  dialog.FilterIndex = index;
  const veltrano::test::WorkingFolderGuard restore;
  QString selected;
  ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& window) {
    selected = static_cast<QFileDialog&>(window).selectedNameFilter();
    TypeAndOpen(window, typed);
  });
  QVERIFY(dialog.Execute());
  QCOMPARE(selected, shown);
  QCOMPARE(dialog.FileName, QDir::toNativeSeparators(root_ + u'/' + returned));
  QCOMPARE(dialog.FilterIndex, index > 3 ? 1 : index);
}

// The own contacts' dialog lists CSV first: a name typed there takes the extension of the type
// selected, whatever its place in the list.
void OpenDialogTest::typedNameTakesTheSelectedTypeInAnyOrder_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("expected");
  QTest::newRow("CSV first, CSV") << "CSV|*.Csv|BIN|*.Bin" << 1 << "friends.Csv";
  QTest::newRow("CSV first, BIN") << "CSV|*.Csv|BIN|*.Bin" << 2 << "friends.Bin";
  QTest::newRow("BIN first, CSV") << "BIN|*.Bin|CSV|*.Csv" << 2 << "friends.Csv";
  QTest::newRow("all files first") << "All files|*|CSV|*.Csv" << 1 << "friends";
}

void OpenDialogTest::typedNameTakesTheSelectedTypeInAnyOrder() {
  QFETCH(QString, filter);
  QFETCH(int, index);
  QFETCH(QString, expected);
  OpenDialog dialog;
  dialog.Filter = filter;
  dialog.FilterIndex = index;
  dialog.InitialDir = root_ + QStringLiteral("/real");
  const veltrano::test::WorkingFolderGuard restore;  // the dialog changes it
  ModalAnswer answer(OpenDialog::kWindowName,
                     [&](QWidget& window) { TypeAndOpen(window, QStringLiteral("friends")); });
  QVERIFY(dialog.Execute());
  QCOMPARE(dialog.FileName, QDir::toNativeSeparators(root_ + QStringLiteral("/real/") + expected));
}

void OpenDialogTest::fileTypeForAFile_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("index");
  QTest::newRow("csv") << "/data/user.csv" << 2;
  QTest::newRow("CSV in capitals") << "C:\\Radio\\USER.CSV" << 2;
  QTest::newRow("bin") << "/data/UserDb.bin" << 1;
  QTest::newRow("no extension") << "/data/userdb" << 1;
  QTest::newRow("csv in the folder only") << "/data.csv/UserDb.bin" << 1;
  QTest::newRow("a name that is only csv") << "/data/csv" << 1;
  QTest::newRow("nothing") << "" << 1;
}

void OpenDialogTest::fileTypeForAFile() {
  QFETCH(QString, file);
  QFETCH(int, index);
  QCOMPARE(OpenDialog::FilterIndexFor(file), index);
}

// The dialog's view comes back from the state that Execute hands the caller, whatever another
// dialog of the process did since; and no file appears in the home folder (Qt's own place for it
// is ~/.config/QtProject.conf), nor on Windows a key in the registry
// (HKEY_CURRENT_USER\Software\QtProject).
void OpenDialogTest::keepsItsStateForTheCallerAndWritesNoQtSettings() {
#ifdef _WIN32
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QtProject");
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QtProject");
#endif
  // Shows dialog once; returns the view it showed, after turning it to view.
  const auto execute = [](OpenDialog& dialog, QFileDialog::ViewMode view) {
    QFileDialog::ViewMode shown{};
    const ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& window) {
      auto& fileDialog = static_cast<QFileDialog&>(window);
      shown = fileDialog.viewMode();
      fileDialog.setViewMode(view);
      fileDialog.reject();
    });
    if (dialog.Execute() || !answer.Answered()) qFatal("the dialog was not answered");
    return shown;
  };
  OpenDialog first;
  first.InitialDir = root_;
  QCOMPARE(execute(first, QFileDialog::List), QFileDialog::Detail);  // Qt's default
  QVERIFY(!first.State.isEmpty());
  OpenDialog other;
  other.InitialDir = root_;
  execute(other, QFileDialog::Detail);
  OpenDialog again;
  again.InitialDir = root_;
  again.State = first.State;
  QCOMPARE(execute(again, QFileDialog::Detail), QFileDialog::List);

  QStringList written;
  QDirIterator files(home_.path(), QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) written << files.next();
  QCOMPARE(written.join(u' '), QString());
#ifdef _WIN32
  HKEY qtProject = nullptr;
  const LSTATUS opened =
      RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &qtProject);
  if (opened == ERROR_SUCCESS) RegCloseKey(qtProject);
  QCOMPARE(opened, static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
  // Nor is anything of the program's own left where Qt's settings were set aside.
  QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrano (Qt settings aside)", 0, KEY_READ,
                         &qtProject),
           static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
#endif
}

QTEST_MAIN(OpenDialogTest)
#include "open_dialog_test.moc"
