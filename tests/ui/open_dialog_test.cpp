// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/open_dialog.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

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
    QCOMPARE(fileDialog.nameFilters(), QStringList({"BIN (*.Bin)", "CSV (*.Csv)"}));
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

// The dialog's view comes back from the state that Execute hands the caller, whatever another
// dialog of the process did since; and no file appears in the home folder (Qt's own place for it
// is ~/.config/QtProject.conf).
void OpenDialogTest::keepsItsStateForTheCallerAndWritesNoQtSettings() {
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
}

QTEST_MAIN(OpenDialogTest)
#include "open_dialog_test.moc"
