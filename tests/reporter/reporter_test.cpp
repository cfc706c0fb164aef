// SPDX-License-Identifier: GPL-3.0-or-later
// The reporter inside the program: which failures get which box, the box itself, the bug report
// and its file, saving and mailing. Failures are raised in a real event handler.
#if defined(_WIN32)
#include <windows.h>
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "errors/errors.h"
#include "reporter/bug_report.h"
#include "reporter/reporter_application.h"
#include "tests/support/file_dialog_answer.h"
#include "tests/support/modal_answer.h"
#include "tests/support/qt_files.h"
#include "user_folder.h"

namespace {

using veltrano::test::OnNextModal;

const QByteArray kOpenError =
    "Datei /home/eva/UserDb.bin kann nicht geöffnet werden. Zugriff verweigert";

[[gnu::noinline]] void LoadUserDb(const QByteArray& message) {
  throw veltrano::EFOpenError(message.toStdString());
}

// Raises whatever fail throws inside an event handler, so that it leaves through notify.
class FailingHandler : public QObject {
 public:
  explicit FailingHandler(std::function<void()> fail) : fail_(std::move(fail)) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    fail_();
    return true;
  }

 private:
  std::function<void()> fail_;
};

void FailInHandler(std::function<void()> fail) {
  FailingHandler handler(std::move(fail));
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&handler, &event);
}

QByteArray ReadAll(const QString& path) { return veltrano::ReadBugReportFile(path); }

// Queued, so that a button opening its own modal box does not run inside the answer.
void Click(QWidget* parent, const char* name) {
  auto* button = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
  QVERIFY2(button != nullptr, name);
  QTimer::singleShot(0, button, &QAbstractButton::click);
}

void Finish(QWidget* assistant) {
  auto* wizard = static_cast<QWizard*>(assistant);
  while (wizard->nextId() != -1) wizard->next();
  QTimer::singleShot(0, wizard, &QWizard::accept);
}

}  // namespace

class ReporterTest : public QObject {
  Q_OBJECT

 public:
  explicit ReporterTest(veltrano::ExceptionReporter& reporter) : reporter_(reporter) {}

 private:
  // The program's folder, named as users name theirs: outside ASCII.
  QString ProgramFolder() const { return dir_.filePath(QString::fromUtf8("Jürgen Müller")); }
  QString BugReportFile() const { return ProgramFolder() + "/bugreport.txt"; }

  // Writes a stand-in for xdg-email that records its arguments and attachments and ends with
  // exitCode.
  void StandInMailClient(int exitCode) {
    QDir(dir_.path()).mkpath("bin");
    QDir(dir_.path()).mkpath("mail");
    QFile script(dir_.filePath("bin/xdg-email"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
        dir_.filePath("mail/arguments").toUtf8() +
        "\"\n"
        "while [ $# -gt 0 ]; do\n"
        "  if [ \"$1\" = --attach ]; then /bin/cp \"$2\" \"" +
        dir_.filePath("mail").toUtf8() +
        "/\"; fi\n"
        "  shift\n"
        "done\n"
        "exit " +
        QByteArray::number(exitCode) + "\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
  }

  veltrano::ExceptionReporter& reporter_;
  QTemporaryDir dir_;
  QString program_;
  QByteArray path_;
  QWidget* window_ = nullptr;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // A copy of this test under the name of the classic program file: the titles follow it, and
    // it carries the version information.
    QVERIFY(QDir().mkpath(ProgramFolder()));
    program_ = ProgramFolder() + "/CONVERT.EXE";
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program_));
    reporter_.SetProgramFile(program_);
    path_ = qgetenv("PATH");
    window_ = new QWidget;
    window_->setObjectName("frmUserDb");
    window_->setWindowTitle("Transform UserDb.bin for MD9600/MD2017 usage");
    window_->resize(503, 311);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void init() {
    reporter_.SetProgramFile(program_);
    qputenv(kUserFolderVariable, dir_.filePath("state").toUtf8());
    qputenv("PATH", path_);
    QFile::remove(BugReportFile());
    QDir(dir_.filePath("mail")).removeRecursively();
  }
  void cleanupTestCase() { delete window_; }

  void classification_data() {
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("reportedClass");
    QTest::newRow("silent abort") << std::function<void()>([] { throw veltrano::EAbort("x"); })
                                  << QString() << QString() << QString() << QByteArray();
    QTest::newRow("input error") << std::function<void()>([] {
      throw veltrano::EDBEditError("Ungültiger Wert");
    }) << "ShortBox"
                                 << "CONVERT" << QString::fromUtf8("Ungültiger Wert")
                                 << QByteArray();
    QTest::newRow("file error") << std::function<void()>([] { LoadUserDb(kOpenError); })
                                << "FailureBox"
                                << "CONVERT.EXE"
                                << "In der Anwendung trat ein Fehler auf"
                                << QByteArray("veltrano::EFOpenError");
    QTest::newRow("standard library") << std::function<void()>([] {
      std::vector<int> none;
      (void)none.at(3);
    }) << "FailureBox"
                                      << "CONVERT.EXE"
                                      << "In der Anwendung trat ein Fehler auf"
                                      << QByteArray("std::out_of_range");
    QTest::newRow("not an exception class")
        << std::function<void()>([] { throw 42; }) << "FailureBox"
        << "CONVERT.EXE"
        << "In der Anwendung trat ein Fehler auf" << QByteArray("int");
  }
  void classification() {
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QByteArray, reportedClass);
    QString seenBox, seenTitle, seenText;
    QStringList buttons;
    OnNextModal([&](QWidget* modal) {
      seenBox = modal->objectName();
      seenTitle = modal->windowTitle();
      if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        seenText = message->text();
        for (QAbstractButton* button : message->buttons()) buttons << button->text();
        QTimer::singleShot(0, message->buttons().constFirst(), &QAbstractButton::click);
      } else {
        seenText = modal->findChild<QLabel*>("lblExceptMsg")->text();
        QTimer::singleShot(0, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
      }
    });
    FailInHandler(fail);
    if (box.isEmpty()) {
      // Nothing is shown: the next box to appear is the one this test opens itself.
      QMessageBox probe(QMessageBox::NoIcon, "probe", "probe");
      probe.setObjectName("probe");
      probe.exec();
    }
    QCOMPARE(seenBox, box.isEmpty() ? QString("probe") : box);
    if (!box.isEmpty()) {
      QCOMPARE(seenTitle, title);
      QCOMPARE(seenText, text);
    }
    if (box == "ShortBox") QCOMPARE(buttons, QStringList{"&OK"});
    const QByteArray reports = ReadAll(BugReportFile());
    if (reportedClass.isEmpty()) {
      QVERIFY(!QFile::exists(BugReportFile()));
    } else {
      QCOMPARE(veltrano::SplitReports(reports).size(), 1);
      QVERIFY(reports.contains("exception class    : " + reportedClass + "\n"));
    }
  }

  void failureBoxLayout() {
    bool checked = false;
    OnNextModal([&](QWidget* box) {
      // Queued first, so that a failed check below cannot leave the box open.
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
      const auto button = [box](const char* name) {
        return box->findChild<QPushButton*>(QString::fromLatin1(name));
      };
      const char* const bottom[] = {"btnSend", "btnSave", "btnShow"};
      const char* const right[] = {"btnContinue", "btnRestart", "btnClose"};
      const QStringList texts{
          "Sende einen Fehlerbericht", "Fehlerbericht speichern",
          "Fehlerbericht anzeigen",    "Anwendung fortsetzen",
          "Anwendung neu starten",     QString::fromUtf8("Anwendung schließen")};
      QStringList seen;
      for (const char* name : bottom) seen << button(name)->text();
      for (const char* name : right) seen << button(name)->text();
      QCOMPARE(seen, texts);
      QCOMPARE(box->findChildren<QPushButton*>().size(), 6);
      for (QPushButton* each : box->findChildren<QPushButton*>()) QVERIFY(each->isVisible());
      QVERIFY(button("btnSave")->isDefault());
      QCOMPARE(box->focusWidget(), button("btnSave"));
      // Tab walks the bottom row, then the right edge; the report view is hidden until shown.
      QStringList tabOrder;
      for (QWidget* next = button("btnSend")->nextInFocusChain();
           next != button("btnSend") && tabOrder.size() < 10; next = next->nextInFocusChain()) {
        if (next->isVisible() && next->focusPolicy() & Qt::TabFocus) {
          tabOrder << next->objectName();
        }
      }
      QCOMPARE(tabOrder,
               (QStringList{"btnSave", "btnShow", "btnContinue", "btnRestart", "btnClose"}));
      // Enter stays with the save button wherever the focus goes.
      button("btnShow")->setFocus(Qt::TabFocusReason);
      QCOMPARE(box->focusWidget(), button("btnShow"));
      QVERIFY(!button("btnShow")->isDefault());
      QVERIFY(button("btnSave")->isDefault());
      const QLabel* text = box->findChild<QLabel*>("lblExceptMsg");
      for (const char* name : bottom) {
        QCOMPARE(button(name)->y(), button("btnSend")->y());
        QVERIFY(button(name)->y() > text->geometry().bottom());
        QVERIFY(button(name)->y() > button("btnClose")->geometry().bottom());
      }
      for (const char* name : right) {
        QCOMPARE(button(name)->x(), button("btnContinue")->x());
        QVERIFY(button(name)->x() > text->geometry().right());
      }
      QVERIFY(button("btnSend")->x() < button("btnSave")->x());
      QVERIFY(button("btnSave")->x() < button("btnShow")->x());
      QVERIFY(button("btnContinue")->y() < button("btnRestart")->y());
      QVERIFY(button("btnRestart")->y() < button("btnClose")->y());
      QVERIFY(box->isModal());
      checked = true;
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QVERIFY(checked);
  }

  void reportContentAndRepeats() {
    QString shown;
    bool hiddenAtFirst = false;
    OnNextModal([&](QWidget* box) {
      auto* report = box->findChild<QPlainTextEdit*>("memBugReport");
      hiddenAtFirst = !report->isVisible();
      box->findChild<QPushButton*>("btnShow")->click();
      if (report->isVisible()) shown = report->toPlainText();
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QVERIFY(hiddenAtFirst);
    const QByteArray file = ReadAll(BugReportFile());
    QCOMPARE(shown.toUtf8(), file);
    // The file is UTF-8 throughout, its lines ending as the system's editors expect.
    const QByteArray raw = veltrano::test::ReadAll(BugReportFile());
    QVERIFY(raw.isValidUtf8());
#if defined(_WIN32)
    QCOMPARE(raw.count("\r\n"), file.count('\n'));
    QCOMPARE(raw.count('\n'), file.count('\n'));
#else
    QCOMPARE(raw, file);
#endif
    QVERIFY(QRegularExpression("^date/time          : \\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d:\\d\\d\n")
                .match(QString::fromUtf8(file))
                .hasMatch());
    for (const QByteArray& line : {
             "program file       : " + QDir::toNativeSeparators(program_).toUtf8() + "\n",
             QByteArray("version            : " VELTRANO_VERSION " @ " VELTRANO_ORIGINAL_FILENAME
                        "\n"),
             "operating system   : " + QSysInfo::prettyProductName().toUtf8(),
             QByteArray("exception class    : veltrano::EFOpenError\n"),
             "exception message  : " + kOpenError + "\n",
             QByteArray("count              : 1\n"),
         }) {
      QVERIFY2(file.contains(line), line.constData());
    }
    // The stack is the one where the failure was thrown, not where it was caught.
    const qsizetype place = file.indexOf("exception place    : ");
    const QByteArray placeLine = file.mid(place, file.indexOf('\n', place) - place);
    const QByteArray stack = file.mid(file.indexOf("\ncall stack:\n"));
#if defined(_WIN32)
    // Windows program files carry no symbols for the reporter: module and offset for each frame.
    // The first one lies in LoadUserDb, just after its start.
    const QByteArray prefix = "exception place    : reporter_test.exe+0x";
    QVERIFY2(placeLine.startsWith(prefix), placeLine.constData());
    bool ok = false;
    const qulonglong offset = placeLine.mid(prefix.size()).toULongLong(&ok, 16);
    QVERIFY(ok);
    const auto start =
        static_cast<qulonglong>(reinterpret_cast<std::uintptr_t>(&LoadUserDb) -
                                reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr)));
    QVERIFY2(offset > start && offset < start + 256, placeLine.constData());
    QVERIFY(stack.contains("  0# " + placeLine.mid(placeLine.indexOf("reporter_test.exe"))));
    // Every frame names its module and an offset inside it: none lies before a module's start
    // (read as a huge offset) or in no module at all.
    const QRegularExpression frame("^ *\\d+# [^+ ]+\\.(exe|dll)\\+0x([0-9a-f]+)$");
    const QList<QByteArray> frames = stack.split('\n').mid(2);
    QVERIFY(frames.size() > 3);
    for (const QByteArray& line : frames) {
      if (line.isEmpty()) continue;
      const QRegularExpressionMatch match = frame.match(QString::fromUtf8(line));
      QVERIFY2(match.hasMatch(), line.constData());
      QVERIFY2(match.captured(2).toULongLong(nullptr, 16) < 0x80000000ULL, line.constData());
    }
#else
    QVERIFY(placeLine.contains("LoadUserDb"));
    QVERIFY(stack.contains("  0# ") && stack.contains("LoadUserDb"));
#endif

    // The same failure again: its report is replaced and counted; another one is added.
    OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    FailInHandler([] { LoadUserDb(kOpenError); });
    OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    FailInHandler([] { LoadUserDb("Stream-Schreibfehler"); });
    const QList<QByteArray> reports = veltrano::SplitReports(ReadAll(BugReportFile()));
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports[0].contains("exception message  : " + kOpenError + "\n"));
    QCOMPARE(veltrano::StoredReportCount(reports[0]), 2);
    QVERIFY(reports[1].contains("exception message  : Stream-Schreibfehler\n"));
    QCOMPARE(veltrano::StoredReportCount(reports[1]), 1);
  }

  void messageInTheReportIsUtf8_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("reported");
    const QByteArray utf8 =
        "Datei C:\\Users\\J\xc3\xbcrgen M\xc3\xbcller\\UserDb.bin kann nicht "
        "ge\xc3\xb6"
        "ffnet werden.";
    QTest::newRow("UTF-8") << utf8 << utf8;
#if defined(_WIN32)
    // The system's own texts (and what the C run-time says) come in the ANSI code page; the
    // program's words and names in UTF-8, and a message may join both.
    if (GetACP() == 1252) {
      QTest::newRow("code page") << QByteArray(
                                        "Datei C:\\Users\\J\xfcrgen M\xfcller\\UserDb.bin "
                                        "kann nicht ge\xf6"
                                        "ffnet werden.")
                                 << utf8;
      QTest::newRow("both") << QByteArray(
                                   "Datei C:\\Users\\J\xc3\xbcrgen M\xc3\xbcller\\UserDb.bin "
                                   "kann nicht ge\xc3\xb6"
                                   "ffnet werden. Zugriff f\xfcr X")
                            << utf8 + " Zugriff f\xc3\xbcr X";
    }
#else
    // File names are bytes here: the report keeps them as raised.
    QTest::newRow("bytes of a name") << QByteArray("Datei /home/J\xfcrgen/UserDb.bin")
                                     << QByteArray("Datei /home/J\xfcrgen/UserDb.bin");
#endif
  }
  void messageInTheReportIsUtf8() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, reported);
    QString shown;
    OnNextModal([&](QWidget* box) {
      box->findChild<QPushButton*>("btnShow")->click();
      shown = box->findChild<QPlainTextEdit*>("memBugReport")->toPlainText();
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
    });
    FailInHandler([&] { LoadUserDb(message); });
    const QByteArray file = ReadAll(BugReportFile());
    QVERIFY2(file.contains("exception message  : " + reported + "\n"), file.constData());
    if (reported.isValidUtf8()) {
      QVERIFY(file.isValidUtf8());
      QVERIFY(shown.contains(QString::fromUtf8(reported)));
    }
  }

  void enterSavesAndTheBoxStaysOpen_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("reportsInBugReportFile");
    QTest::newRow("another file") << "saved.txt" << false << 1;
    // The report is added to what the file holds: nothing to replace, nothing to ask.
    QTest::newRow("another file holding a report") << "saved.txt" << true << 1;
    // Saved into the file the box adds to anyway: it must not be counted twice.
    QTest::newRow("the bug report file") << "bugreport.txt" << false << 1;
    QTest::newRow("the bug report file holding a report") << "bugreport.txt" << true << 2;
  }
  void enterSavesAndTheBoxStaysOpen() {
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QFETCH(int, reportsInBugReportFile);
    const QString saved = ProgramFolder() + "/" + target;
    QFile::remove(saved);
    veltrano::BugReport older;
    older.exceptionClass = "veltrano::EFCreateError";
    older.exceptionMessage = "Stream-Schreibfehler";
    older.place = "earlier";
    if (targetExists) {
      QVERIFY(
          veltrano::WriteBugReportFile(saved, veltrano::AddReport({}, older, true, true, 200000)));
    }
    QStringList pages, dialogTexts;
    QString assistantName, dialogTitle, proposed, dialogFolder, questionAsked;
    bool openAfterSaving = false;
    OnNextModal([&](QWidget* box) {
      OnNextModal([&, box](QWidget* assistant) {
        assistantName = assistant->objectName();
        auto* wizard = static_cast<QWizard*>(assistant);
        for (int id : wizard->pageIds()) pages << wizard->page(id)->objectName();
        assistant->findChild<QLineEdit*>("edtName")->setText("Eva Muster");
        assistant->findChild<QLineEdit*>("edtMail")->setText("eva@example.org");
        assistant->findChild<QPlainTextEdit*>("memDetails")->setPlainText("Transform gedrückt");
        OnNextModal([&, box](QWidget* dialog) {
          auto* files = static_cast<QFileDialog*>(dialog);
          dialogTitle = files->windowTitle();
          proposed = veltrano::test::NameProposedWithFocus(*files);
          dialogFolder = files->directory().absolutePath();
          for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            dialogTexts << files->findChild<QLabel*>(label)->text();
          }
          dialogTexts << files->findChild<QComboBox*>("fileTypeCombo")->currentText();
          // The dialog gives its save button an access key once it has looked at the name, which
          // may come before or after this look (on Windows it mostly comes before).
          for (QAbstractButton* button : files->findChild<QDialogButtonBox*>()->buttons()) {
            dialogTexts << button->text().remove(u'&');
          }
          veltrano::test::TypeFileName(*files, saved);
          // A question in the way of the save: note it and take it away.
          auto* watch = new QTimer(files);
          QObject::connect(watch, &QTimer::timeout, [&, files] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
              questionAsked = question->text();
              question->reject();
              files->reject();
            }
          });
          watch->start(5);
          QTimer::singleShot(0, files, [files] { QTest::keyClick(files, Qt::Key_Return); });
          QTimer::singleShot(0, box, [&, box] {
            openAfterSaving = box->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
          });
        });
        Finish(assistant);
      });
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QCOMPARE(assistantName, QString("SaveAssistant"));
    QCOMPARE(pages, (QStringList{"ContactForm", "DetailsForm"}));
    QCOMPARE(dialogTitle, QString("Fehlerbericht speichern"));
    QCOMPARE(dialogTexts, (QStringList{"Suchen in:", "Datei&name:", "Dateityp:", "Alle Dateien (*)",
                                       "Speichern", "Abbrechen"}));
    QCOMPARE(proposed, QString("bugreport.txt"));
    QCOMPARE(dialogFolder, QFileInfo(ProgramFolder()).absoluteFilePath());
    QCOMPARE(questionAsked, QString());
    QVERIFY(openAfterSaving);
    const QByteArray savedText = ReadAll(saved);
    QCOMPARE(veltrano::SplitReports(savedText).size(), targetExists ? 2 : 1);
    if (targetExists) QVERIFY(savedText.contains("exception message  : Stream-Schreibfehler\n"));
    QVERIFY(savedText.contains("exception message  : " + kOpenError + "\n"));
    QVERIFY(savedText.contains("user name          : Eva Muster\n"));
    QVERIFY(savedText.contains("user e-mail        : eva@example.org\n"));
    QVERIFY(savedText.contains(
        QString::fromUtf8("situation          : Transform gedrückt\n").toUtf8()));
    const QList<QByteArray> stored = veltrano::SplitReports(ReadAll(BugReportFile()));
    QCOMPARE(stored.size(), reportsInBugReportFile);
    QCOMPARE(veltrano::StoredReportCount(stored.constFirst()), 1);
  }

  void saveThatFailsIsNotCalledDone() {
    QFile plain(dir_.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString told;
    OnNextModal([&](QWidget* box) {
      OnNextModal([&, box](QWidget* assistant) {
        OnNextModal([&, box](QWidget* dialog) {
          OnNextModal(
              [&, box](QWidget* message) {
                told = static_cast<QMessageBox*>(message)->text();
                QTimer::singleShot(0, message,
                                   [message] { QTest::keyClick(message, Qt::Key_Return); });
                QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
              },
              "SaveFailBox");
          veltrano::test::TypeFileName(*dialog, dir_.filePath("plain/saved.txt"));
          QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Return); });
        });
        Finish(assistant);
      });
      Click(box, "btnSave");
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QCOMPARE(told, "Datei \"" + QDir::toNativeSeparators(dir_.filePath("plain/saved.txt")) +
                       "\" kann nicht erstellt werden.");
    // Not saved anywhere else: the box still adds it to the bug report file.
    QCOMPARE(veltrano::SplitReports(ReadAll(BugReportFile())).size(), 1);
  }

  void sendHandsTheMailToTheClient() {
#if defined(_WIN32)
    QSKIP("Mail on Windows goes through Simple MAPI and ShellExecute: tested end to end");
#endif
    StandInMailClient(0);
    qputenv("PATH", dir_.filePath("bin").toUtf8() + ":" + path_);
    QStringList pages;
    QString assistantName;
    bool attachOffered = false;
    bool openAfterSending = false;
    OnNextModal([&](QWidget* box) {
      OnNextModal([&, box](QWidget* assistant) {
        assistantName = assistant->objectName();
        auto* wizard = static_cast<QWizard*>(assistant);
        for (int id : wizard->pageIds()) pages << wizard->page(id)->objectName();
        attachOffered = assistant->findChild<QCheckBox*>("chkAttachScreenshot")->isChecked();
        QTimer::singleShot(0, box, [&, box] {
          openAfterSending = box->isVisible();
          QTest::keyClick(box, Qt::Key_Escape);
        });
        Finish(assistant);
      });
      Click(box, "btnSend");
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QCOMPARE(assistantName, QString("SendAssistant"));
    QCOMPARE(pages, (QStringList{"ContactForm", "DetailsForm", "ScrShotForm"}));
    QVERIFY(attachOffered);
    QVERIFY(openAfterSending);
    const QString mail = dir_.filePath("mail");
    const QList<QByteArray> arguments = ReadAll(mail + "/arguments").split('\n');
    QCOMPARE(arguments.size(), 11);
    QCOMPARE(arguments[10], QByteArray());
    QCOMPARE(arguments[0], QByteArray("--utf8"));
    QCOMPARE(arguments[1], QByteArray("--subject"));
    QCOMPARE(arguments[2], QByteArray("Fehlerbericht der Anwendung CONVERT.EXE"));
    QCOMPARE(arguments[3], QByteArray("--body"));
    QCOMPARE(arguments[4], QByteArray("Fehlerbericht wurde als Anlage beigefügt."));
    QCOMPARE(arguments[5], QByteArray("--attach"));
    QVERIFY(arguments[6].endsWith("/bugreport.txt"));
    QCOMPARE(arguments[7], QByteArray("--attach"));
    QVERIFY(arguments[8].endsWith("/screenshot.png"));
    QCOMPARE(arguments[9], QByteArray(veltrano::kReporterSettings.MailAddr.data(),
                                      veltrano::kReporterSettings.MailAddr.size()));
    QVERIFY(ReadAll(mail + "/bugreport.txt").contains("exception message  : " + kOpenError));
    const QImage screenshot(mail + "/screenshot.png");
    QVERIFY(!screenshot.isNull());
    QCOMPARE(screenshot.format(), QImage::Format_Indexed8);
    QVERIFY(screenshot.colorCount() <= 256);
    QVERIFY(screenshot.width() >= window_->width() && screenshot.height() >= window_->height());
    // A mailed report is not added to the file.
    QVERIFY(!QFile::exists(BugReportFile()));
  }

  void sendFallsBackToMailtoThenFails() {
#if defined(_WIN32)
    QSKIP("Mail on Windows goes through Simple MAPI and ShellExecute: tested end to end");
#endif
    StandInMailClient(3);
    qputenv("PATH", dir_.filePath("bin").toUtf8());
    QList<QUrl> opened;
    QDesktopServices::setUrlHandler("mailto", this, "openMailto");
    opened_ = &opened;
    QString failMessage;
    const auto sendOnce = [&] {
      QPointer<QTimer> waitForMessage;
      OnNextModal([&](QWidget* box) {
        failureBox_ = box;
        OnNextModal([&](QWidget* assistant) {
          waitForMessage = OnNextModal(
              [&](QWidget* message) {
                failMessage = static_cast<QMessageBox*>(message)->text();
                QTimer::singleShot(0, message,
                                   [message] { QTest::keyClick(message, Qt::Key_Return); });
                CloseFailureBoxLater();
              },
              "SendFailBox");
          Finish(assistant);
        });
        Click(box, "btnSend");
      });
      FailInHandler([] { LoadUserDb(kOpenError); });
      delete waitForMessage;
    };
    sendOnce();
    QDesktopServices::unsetUrlHandler("mailto");
    QVERIFY(ReadAll(dir_.filePath("mail/arguments")).startsWith("--utf8\n"));
    QCOMPARE(opened.size(), 1);
    const QUrl url = opened.constFirst();
    QCOMPARE(url.scheme(), QString("mailto"));
    QCOMPARE(url.path(), QString::fromUtf8(veltrano::kReporterSettings.MailAddr.data(),
                                           veltrano::kReporterSettings.MailAddr.size()));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded),
             QString("Fehlerbericht der Anwendung CONVERT.EXE"));
    QVERIFY(query.queryItemValue("body", QUrl::FullyDecoded)
                .contains(QString::fromUtf8("exception message  : " + kOpenError)));
    QVERIFY(failMessage.isEmpty());
    // A mailto link cannot tell whether the mail went: the report is kept as well.
    QList<QByteArray> stored = veltrano::SplitReports(ReadAll(BugReportFile()));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(veltrano::StoredReportCount(stored.constFirst()), 1);

    // Neither way works: the user is told, and the report goes to the file.
    sendOnce();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(failMessage,
             QString("Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!"));
    stored = veltrano::SplitReports(ReadAll(BugReportFile()));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(veltrano::StoredReportCount(stored.constFirst()), 2);
  }

  void sendWithoutMailProgramKeepsTheReport() {
#if !defined(_WIN32)
    QSKIP("Wine's bridge to the host's mail programs is a Windows matter");
#else
    // A fresh Wine prefix: its "Native Mail Client" (winemapi) answers Simple MAPI and, with no
    // mail program on the host, hands a mailto link to winebrowser, saying success.
    HKEY key = nullptr;
    wchar_t dll[MAX_PATH] = {};
    DWORD size = sizeof dll;
    const bool wineBridge =
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Clients\\Mail\\Native Mail Client", 0,
                      KEY_READ, &key) == ERROR_SUCCESS &&
        RegQueryValueExW(key, L"DLLPath", nullptr, nullptr, reinterpret_cast<BYTE*>(dll), &size) ==
            ERROR_SUCCESS &&
        QString::fromWCharArray(dll).endsWith("winemapi.dll", Qt::CaseInsensitive);
    if (key != nullptr) RegCloseKey(key);
    if (!wineBridge) QSKIP("Not in a fresh Wine prefix: no Wine mail bridge");
    QStringList shown;
    QPointer<QTimer> waitForMessage;
    OnNextModal([&](QWidget* box) {
      OnNextModal([&](QWidget* assistant) {
        waitForMessage = OnNextModal([&](QWidget* modal) {
          // Only the failure message could come here.
          shown << modal->objectName();
          QTimer::singleShot(0, modal, [modal] { QTest::keyClick(modal, Qt::Key_Return); });
        });
        // The send is over when its assistant is gone: then the box is closed.
        QPointer<QWidget> sending = assistant;
        auto* poll = new QTimer(box);
        QObject::connect(poll, &QTimer::timeout, box, [poll, sending, box] {
          if (sending) return;
          poll->stop();
          QTest::keyClick(box, Qt::Key_Escape);
        });
        poll->start(10);
        Finish(assistant);
      });
      Click(box, "btnSend");
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    delete waitForMessage;
    QCOMPARE(shown, QStringList());
    const QList<QByteArray> stored = veltrano::SplitReports(ReadAll(BugReportFile()));
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.constFirst().contains("exception message  : " + kOpenError + "\n"));
#endif
  }

  void openMailto(const QUrl& url) {
    if (opened_ != nullptr) opened_->append(url);
    // Taken: no message follows, so the box is closed from here.
    CloseFailureBoxLater();
  }

  void reportFileFallsBackOrIsSkippedQuietly() {
    // No folder beside the program: the per-user folder takes the report.
    reporter_.SetProgramFile(dir_.filePath("gone/CONVERT.EXE"));
    OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    FailInHandler([] { LoadUserDb(kOpenError); });
    const QString perUser = dir_.filePath(QString("state/%1/bugreport.txt").arg(kUserFolderName));
    QCOMPARE(veltrano::SplitReports(ReadAll(perUser)).size(), 1);
    QFile::remove(perUser);

    // Neither can be written: nothing is said and the program goes on.
    QFile plain(dir_.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    reporter_.SetProgramFile(dir_.filePath("plain/CONVERT.EXE"));
    qputenv(kUserFolderVariable, dir_.filePath("plain/state").toUtf8());
    QStringList shown;
    OnNextModal([&](QWidget* box) {
      shown << box->objectName();
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
    });
    FailInHandler([] { LoadUserDb(kOpenError); });
    QMessageBox probe(QMessageBox::NoIcon, "probe", "probe");
    probe.setObjectName("probe");
    OnNextModal([&](QWidget* box) {
      shown << box->objectName();
      QTimer::singleShot(0, box, [box] { static_cast<QDialog*>(box)->accept(); });
    });
    probe.exec();
    QCOMPARE(shown, (QStringList{"FailureBox", "probe"}));
    QVERIFY(!QFile::exists(perUser));
  }

 private:
  void CloseFailureBoxLater() {
    QWidget* box = failureBox_;
    QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
  }

  QList<QUrl>* opened_ = nullptr;
  QWidget* failureBox_ = nullptr;
};

int main(int argc, char** argv) {
  veltrano::ReporterApplication app(argc, argv);
  ReporterTest test(app.Reporter());
  return QTest::qExec(&test, argc, argv);
}

#include "reporter_test.moc"
