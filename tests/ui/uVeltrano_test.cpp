// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uVeltrano.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <filesystem>
#include <optional>

#include "conversion/conversion_lists.h"
#include "settings/open_dialog_state.h"
#include "settings/own_contacts_path.h"
#include "settings/reg_ini_file.h"
#include "settings/userbin_path.h"
#include "tests/support/contact_choice_answer.h"
#include "tests/support/file_dialog_answer.h"
#include "tests/support/modal_answer.h"
#include "tests/support/qt_files.h"
#include "ui/button_edit.h"
#include "ui/engine_names.h"
#include "ui/gradient_progress_bar.h"
#include "ui/start_arguments.h"
#include "ui/veltrano_application.h"

using veltrano::OpenDialog;
using veltrano::RegIniFile;
using veltrano::TfrmUserDb;
using veltrano::test::ModalAnswer;

namespace {

// What reached the application's failure handling, in order.
QStringList failures;

// A copy of what a message box showed, taken while the box is open. The tests compare it after the
// box has been answered, when the box itself can no longer be relied on.
struct BoxSeen {
  QString caption;
  QString text;
  QStringList buttons;
  // Starts as an icon that no test here expects: the missing-file box must show NoIcon and the
  // save error Critical. A record that was not filled in therefore cannot pass the icon check.
  QMessageBox::Icon icon = QMessageBox::Question;
};

// Answers the next "File not exists or blocked" box with key and tells what it showed.
class MissingFileBoxAnswer : public ModalAnswer {
 public:
  // The handler is given to the base class before the member seen is constructed, so it must not
  // run during construction; it runs when a window with the box's name comes up. It keeps a
  // pointer to this object, which has to outlive the click that opens the box.
  explicit MissingFileBoxAnswer(Qt::Key key = Qt::Key_Return)
      : ModalAnswer(TfrmUserDb::kMissingFileBoxName, [this, key](QWidget& window) {
          // The cast is unchecked: it relies on the window found under kMissingFileBoxName being a
          // QMessageBox.
          auto& box = static_cast<QMessageBox&>(window);
          seen.caption = box.windowTitle();
          seen.text = box.text();
          seen.icon = box.icon();
          for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
          // The key comes last because it closes the box; the caption, text, icon and buttons must
          // have been read by then. Sending a real key also shows that the box can be closed from
          // the keyboard with Return and with Escape.
          QTest::keyClick(&box, key);
        }) {}
  BoxSeen seen;
};

// Splitting an empty text gives one empty string, not an empty list, so that case is turned into
// no lines at all. Empty lines in a longer text do count: a Return typed at the end of a 24-line
// log makes 25 lines.
QStringList MemoLines(const TfrmUserDb& window) {
  QStringList lines = window.Memo->toPlainText().split(u'\n');
  if (lines == QStringList{QString()}) lines.clear();
  return lines;
}

#if defined(_WIN32)
// On Windows the store is the registry itself, under HKEY_CURRENT_USER\Software\TYT; the helpers
// show and fill it in the .reg notation of the POSIX store file.
constexpr wchar_t kStoreKey[] = L"Software\\TYT";

// Appends the header of the key, then its values, then calls itself for each subkey, so a parent's
// section stands before its children's. The caller keeps ownership of the key and closes it; only
// the subkeys opened here are closed here.
void ExportKey(HKEY key, const QString& path, QString& text) {
  text += QStringLiteral("[HKEY_CURRENT_USER\\") + path + QStringLiteral("]\r\n");
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    // Both sizes go in as the room in the buffer and come back as the length used. They are
    // declared inside the loop so that each call starts with the full room again; otherwise a
    // short value would leave too little for the next one.
    DWORD nameSize = 256;
    BYTE data[1024];
    DWORD dataSize = sizeof data;
    DWORD kind = 0;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &kind, data, &dataSize) != ERROR_SUCCESS) {
      break;
    }
    text += u'"' + QString::fromWCharArray(name, nameSize) + QStringLiteral("\"=");
    if (kind == REG_SZ) {
      text += u'"' + QString::fromWCharArray(reinterpret_cast<const wchar_t*>(data)) + u'"';
    } else if (kind == REG_DWORD) {
      DWORD number = 0;
      // Copied out of the byte buffer instead of read through a cast pointer, since the buffer
      // need not be aligned for a DWORD.
      std::memcpy(&number, data, sizeof number);
      // Padded to eight hexadecimal digits, so 1 appears as dword:00000001, the same notation
      // WriteStore takes.
      text += QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    } else {
      text += QStringLiteral("hex:") +
              QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(dataSize))
                  .toHex(',');
    }
    text += QStringLiteral("\r\n");
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameSize = 256;
    if (RegEnumKeyExW(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    HKEY sub = nullptr;
    // A subkey that cannot be opened is left out and the loop goes on with its neighbours.
    if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
    ExportKey(sub, path + u'\\' + QString::fromWCharArray(name, nameSize), text);
    RegCloseKey(sub);
  }
}

// Gives an empty text when the key does not exist. A key that exists without values still gives
// its header line, which is how the first-start test tells a created base location from a missing
// one.
QString StoreText() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  QString text;
  ExportKey(key, QStringLiteral("Software\\TYT"), text);
  RegCloseKey(key);
  return text;
}

// The registry does not follow XDG_CONFIG_HOME, so a fresh temporary folder does not give a fresh
// store here; the key has to be deleted between tests. The result is not looked at, because a key
// that is already gone is just as good.
void ResetStore() { RegDeleteTreeW(HKEY_CURRENT_USER, kStoreKey); }

// Takes the lines of a .reg body: [HKEY_CURRENT_USER\...] keys, "name"="text",
// "name"=dword:... and "name"=hex:... values.
void WriteStore(const QByteArray& body) {
  HKEY key = nullptr;
  // Trimming takes off the \r left by splitting at \n. Blank lines and lines that start with
  // neither [ nor a quote are passed over.
  for (const QByteArray& raw : body.split('\n')) {
    const QString line = QString::fromLatin1(raw.trimmed());
    if (line.startsWith(u'[')) {
      // One key is open at a time: a new header closes the one before it, and the last one is
      // closed after the loop.
      if (key != nullptr) RegCloseKey(key);
      // The prefix has 19 characters and the closing bracket is one more, hence the 20.
      // "[HKEY_CURRENT_USER\Software\TYT]" has 32 characters, which leaves the 12 of
      // "Software\TYT".
      const QString path = line.mid(19, line.size() - 20);  // after "[HKEY_CURRENT_USER\"
      QVERIFY(RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                              nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS);
    } else if (line.startsWith(u'"') && key != nullptr) {
      // The closing quote together with the equals sign ends the name. In "Path"=dword:00000001 it
      // is found at 5, so the name is the 4 characters from 1 and the value starts at 7.
      const qsizetype equals = line.indexOf(QStringLiteral("\"="));
      const std::wstring name = line.mid(1, equals - 1).toStdWString();
      const QString value = line.mid(equals + 2);
      if (value.startsWith(QStringLiteral("dword:"))) {
        const DWORD number = value.mid(6).toUInt(nullptr, 16);
        RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
      } else if (value.startsWith(QStringLiteral("hex:"))) {
        // The commas are taken out before decoding: hex:01,02 becomes 0102 and then two bytes.
        const QByteArray bytes = QByteArray::fromHex(value.mid(4).remove(u',').toLatin1());
        RegSetValueExW(key, name.c_str(), 0, REG_BINARY,
                       reinterpret_cast<const BYTE*>(bytes.constData()),
                       static_cast<DWORD>(bytes.size()));
      } else {
        const std::wstring text = value.mid(1, value.size() - 2).toStdWString();
        // The size of a REG_SZ value is counted in bytes and includes the terminating zero: the
        // text "1" takes (1 + 1) * 2 = 4 bytes. ExportKey reads the text back up to that zero.
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
      }
    }
  }
  if (key != nullptr) RegCloseKey(key);
}

// Makes the store's location one that holds no lasting keys: a volatile key takes no
// non-volatile key below it, so every section and location the program creates fails.
void BlockStore() {
  // The key has to be gone first: RegCreateKeyExW opens a key that already exists and then ignores
  // the volatile option, which would leave the store writable.
  ResetStore();
  HKEY key = nullptr;
  QVERIFY(RegCreateKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE,
                          nullptr, &key, nullptr) == ERROR_SUCCESS);
  // Closing the handle does not remove the volatile key, so it goes on blocking the store until
  // the next init deletes it.
  RegCloseKey(key);
}
#else
// Reads the whole settings file under the test's own XDG_CONFIG_HOME. Latin-1 maps each byte to
// one character, so the tests can search for ASCII sections and values whatever other bytes the
// file holds.
QString StoreText() {
  return QString::fromLatin1(veltrano::test::ReadAll(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                                     QStringLiteral("/veltrano/user.reg")));
}

// Nothing to do: init points XDG_CONFIG_HOME at a new, empty folder before it calls this. The
// function exists so that init reads the same on both systems.
void ResetStore() {}

// Replaces the whole settings file and puts the format's header line in front, so callers pass the
// same body as on Windows. The file is closed when the function returns, and the tests create
// their window after that, so the window reads complete settings.
void WriteStore(const QByteArray& body) {
  const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/veltrano");
  QVERIFY(QDir().mkpath(folder));
  QFile file(folder + QStringLiteral("/user.reg"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("REGEDIT4\r\n\r\n" + body);
}

// A file where the store's folder should be: no section or location can be created.
void BlockStore() {
  const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/veltrano");
  // A file cannot be opened for writing where a folder stands, so the folder goes first. A folder
  // that does not exist counts as removed, which lets this run before any window has made one.
  QVERIFY(QDir(folder).removeRecursively());
  QFile blocker(folder);
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
}

// The store's lock, held as another program holds it (an open file of its own) until the object
// ends.
class HeldStoreLock {
 public:
  // O_CREAT makes the lock file but not its folder, so the store's folder must exist by now; the
  // test that uses this creates its window first. A failed open leaves -1, which Take reports as
  // false.
  HeldStoreLock()
      : fd_(::open(QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                     QStringLiteral("/veltrano/user.reg.lock"))
                       .constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
  ~HeldStoreLock() {
    // Closing the descriptor releases the lock. O_CLOEXEC keeps it from being inherited by a
    // started program, which could otherwise hold the lock longer than this object lives.
    if (fd_ >= 0) ::close(fd_);
  }
  // Not copyable, because two objects with one descriptor would both close it.
  HeldStoreLock(const HeldStoreLock&) = delete;
  HeldStoreLock& operator=(const HeldStoreLock&) = delete;
  // flock belongs to the open file, not to the process, so this lock also stands against the
  // window under test, although both live in the same program. LOCK_NB makes a lock that is
  // already taken a failed check instead of a hanging test.
  bool Take() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};
#endif

// The six log lines of one run over the sample database, which gives 13 accepted contacts. The
// same 13 appears in the name contacts_users_13.csv. The first four lines are logged before the
// contacts file is created, so a run that fails there leaves exactly those.
QStringList RunBlock(const QString& input, const QString& output) {
  return {QStringLiteral("File name read: ") + input,   QStringLiteral("Lines found: 16"),
          QStringLiteral("Lines accepted : 13"),        QStringLiteral("Lines ignored  : 1"),
          QStringLiteral("File written to: ") + output, QStringLiteral("=====> Done <======")};
}

}  // namespace

class UVeltranoTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void firstStartOnAnEmptyStore();
  void controlsAsDesigned_data();
  void controlsAsDesigned();
  void missingInputFile_data();
  void missingInputFile();
  void inputFileFound_data();
  void inputFileFound();
  void transformRunsAndTheNextStartRemembersTheFolder();
  void folderOutsideTheCodePage_data();
  void folderOutsideTheCodePage();
  void neverMoreContactsThanTheRadioTakes_data();
  void neverMoreContactsThanTheRadioTakes();
  void failingRunEnablesTransformAgain();
  void failureIsSaidInTheLog_data();
  void failureIsSaidInTheLog();
  void fullDiskIsSaidInTheLog();
  void failingStoreLeavesTheInputUnread();
  void ownContactsThatCannotBeReadStopTheRun_data();
  void ownContactsThatCannotBeReadStopTheRun();
  void unreadableStoredFolderSkipsTheRestOfTheCreation();
  void failingPlacementReadSkipsTheCreation();
  void unreadableSettingsFileIsKeptAsideAndNamedOnce();
  void dialogPickAndCancel();
  void dialogLooksForTheKindOfFileInTheField();
  void fileDrop_data();
  void fileDrop();
  void startFileFromTheCommandLine_data();
  void startFileFromTheCommandLine();
#ifndef _WIN32
  void nameThatIsNoUtf8Converts_data();
  void nameThatIsNoUtf8Converts();
#endif
  void placementKeptAcrossStarts();
  void maximizedWindowKeepsItsNormalRectangle();
  void placementOffEveryMonitorGoesToTheCorner();
  void firstStartStandsInsideASmallScreen();
  void closeWithoutAKnownPositionKeepsTheStoredCorner_data();
  void closeWithoutAKnownPositionKeepsTheStoredCorner();
  void failingPlacementSaveShowsTheErrorAndCloses_data();
  void failingPlacementSaveShowsTheErrorAndCloses();
  void nulByteAndAFileOfNoRecordsAreSaidInTheLog();

 private:
  // Holds the settings: XDG_CONFIG_HOME points here during a test.
  QTemporaryDir config_;
  // Holds the input and output files of a test, apart from the settings.
  QTemporaryDir data_;
  // Full path of the test's own copy of the sample database, so a test may overwrite it.
  QString input_;
  // The data folder with its symbolic links resolved and a separator at its end, so that names can
  // be appended directly. The program shows and stores folders in the same form, which makes the
  // plain string comparisons work.
  QString folder_;
  // The working folder from before the test, for cleanup to go back to.
  QString startFolder_;
};

void UVeltranoTest::init() {
  // One test object serves all tests, so the members are ended and built anew in place. Ending a
  // QTemporaryDir deletes its folder with everything in it, and the new object makes another empty
  // one.
  config_.~QTemporaryDir();
  new (&config_) QTemporaryDir();
  data_.~QTemporaryDir();
  new (&data_) QTemporaryDir();
  QVERIFY(config_.isValid() && data_.isValid());
  // Must be set before the test creates a window or touches the store, since the store's place is
  // looked up through it.
  qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  ResetStore();
  // Paths as the user's system writes them: the folder of a path ends at its last \ on Windows.
  folder_ = QDir::toNativeSeparators(QDir(data_.path()).canonicalPath() + u'/');
  input_ = folder_ + QStringLiteral("UserDb.bin");
  QVERIFY(QFile::copy(QStringLiteral(VELTRANO_SOURCE_DIR "/samples/UserDb.bin"), input_));
  startFolder_ = QDir::currentPath();
  failures.clear();
}

void UVeltranoTest::cleanup() {
  // Some tests and the file dialog move the working folder into the data folder. The next init
  // deletes that folder, so the program must have left it by then.
  QDir::setCurrent(startFolder_);
  // An error nobody expected fails the test and is shown in full. After a test has already failed,
  // the list may still hold an expected error that the test did not get to clear, so it is not
  // reported a second time.
  QVERIFY2(failures.isEmpty() || QTest::currentTestFailed(), qPrintable(failures.join(u'\n')));
}

void UVeltranoTest::firstStartOnAnEmptyStore() {
  TfrmUserDb window;
  QCOMPARE(window.windowTitle(), QStringLiteral("Transform UserDb.bin for MD9600/MD2017 usage"));
  QCOMPARE(window.edtUserdbauswahl->text(), QString());
  QCOMPARE(window.RzOpenDialog.InitialDir, QString());
  QCOMPARE(window.lblVersion->text(),
           QStringLiteral("Ver.: " VELTRANO_VERSION " @ " VELTRANO_ORIGINAL_FILENAME));
  QVERIFY(window.Memo->toPlainText().isEmpty());
  QVERIFY(window.Lists() != nullptr);
  QCOMPARE(window.Lists()->slRegionNames.Count(), 62u);
  QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(window.font().pointSize(), 8);

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.frameGeometry().topLeft(), QPoint(286, 242));
  QCOMPARE(window.size(), QSize(503, 311));
  // The settings file's base location exists from the creation on, with nothing in it yet.
  QVERIFY(StoreText().contains(QStringLiteral("[HKEY_CURRENT_USER\\Software\\TYT]")));
  QVERIFY(!StoreText().contains(QStringLiteral("FormPosAndSize")));

  // Only the path field, the buttons and the log take the focus, in this order; the folder's
  // button only once a Transform has written a file.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(window.focusWidget(), window.edtUserdbauswahl);
  QVERIFY(!window.btnOpenFolder->isEnabled());
  for (QWidget* next :
       {static_cast<QWidget*>(window.btnWeiter), static_cast<QWidget*>(window.btnFetch),
        static_cast<QWidget*>(window.btnOwnContacts), static_cast<QWidget*>(window.Memo),
        static_cast<QWidget*>(window.edtUserdbauswahl)}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  for (QWidget* passive :
       {static_cast<QWidget*>(window.lblUserdbauswahl), static_cast<QWidget*>(window.lblVersion),
        static_cast<QWidget*>(window.lblAction), static_cast<QWidget*>(window.ProgressBar),
        static_cast<QWidget*>(window.edtUserdbauswahl->Button())}) {
    QCOMPARE(passive->focusPolicy(), Qt::NoFocus);
  }

  window.close();
  QVERIFY(
      StoreText().contains(QStringLiteral("[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]")));
}

void UVeltranoTest::controlsAsDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("designed");
  QTest::addColumn<QSize>("growth");  // what enlarging the window by 100 x 50 adds to the size
  QTest::addColumn<QPoint>("shift");  // and how far it moves the control

  QTest::newRow("lblUserdbauswahl")
      << "lblUserdbauswahl" << QRect(16, 8, 0, 0) << QSize(0, 0) << QPoint(0, 0);
  QTest::newRow("edtUserdbauswahl")
      << "edtUserdbauswahl" << QRect(16, 24, 473, 21) << QSize(100, 0) << QPoint(0, 0);
  QTest::newRow("btnWeiter") << "btnWeiter" << QRect(16, 56, 75, 25) << QSize(0, 0) << QPoint(0, 0);
  QTest::newRow("btnFetch") << "btnFetch" << QRect(99, 56, 150, 25) << QSize(0, 0) << QPoint(0, 0);
  QTest::newRow("btnOpenFolder") << "btnOpenFolder" << QRect(257, 56, 95, 25) << QSize(0, 0)
                                 << QPoint(0, 0);
  QTest::newRow("btnOwnContacts") << "btnOwnContacts" << QRect(389, 2, 100, 20) << QSize(0, 0)
                                  << QPoint(100, 0);
  QTest::newRow("lblVersion") << "lblVersion" << QRect(360, 64, 0, 0) << QSize(100, 0)
                              << QPoint(0, 0);
  QTest::newRow("lblAction") << "lblAction" << QRect(16, 96, 0, 0) << QSize(0, 0) << QPoint(0, 0);
  QTest::newRow("ProgressBar") << "ProgressBar" << QRect(104, 100, 373, 9) << QSize(100, 0)
                               << QPoint(0, 0);
  QTest::newRow("Memo") << "Memo" << QRect(16, 112, 474, 186) << QSize(100, 50) << QPoint(0, 0);
}

void UVeltranoTest::controlsAsDesigned() {
  QFETCH(QString, name);
  QFETCH(QRect, designed);
  QFETCH(QSize, growth);
  QFETCH(QPoint, shift);

  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* control = window.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  const QRect before = control->geometry();
  QCOMPARE(before.topLeft(), designed.topLeft());
  // Labels take the size of their text; the rest have their designed size.
  if (!designed.size().isEmpty()) QCOMPARE(before.size(), designed.size());

  window.resize(window.width() + 100, window.height() + 50);
  QTRY_COMPARE(window.size(), QSize(603, 361));
  QCOMPARE(control->geometry(), QRect(before.topLeft() + shift, before.size() + growth));
  window.resize(503, 311);
  QTRY_COMPARE(control->geometry(), before);
}

void UVeltranoTest::missingInputFile_data() {
  QTest::addColumn<QString>("path");  // relative to the data folder
  QTest::addColumn<Qt::Key>("key");

  QTest::newRow("empty") << "" << Qt::Key_Return;
  QTest::newRow("folder") << "." << Qt::Key_Escape;
  QTest::newRow("no such file") << "nothing.bin" << Qt::Key_Return;
#if !defined(_WIN32)
  QTest::newRow("link to nothing") << "dangling.bin" << Qt::Key_Escape;
#endif
#if !defined(_WIN32)
  // Opening a pipe for reading would wait for a writer that never comes, so the program has to
  // refuse it before it tries to open it.
  QTest::newRow("fifo") << "pipe.bin" << Qt::Key_Return;
#endif
  // The pattern matches UserDb.bin in the same folder, but the name must be taken literally, and
  // no file is called that.
  QTest::newRow("wildcard matching a file") << "User*.bin" << Qt::Key_Escape;
}

void UVeltranoTest::missingInputFile() {
  QFETCH(QString, path);
  QFETCH(Qt::Key, key);
#if !defined(_WIN32)
  // Both are made for every row, though a single row uses each. The link's target is never
  // created.
  QFile::link(folder_ + QStringLiteral("gone.bin"), folder_ + QStringLiteral("dangling.bin"));
  QCOMPARE(mkfifo(QFile::encodeName(folder_ + QStringLiteral("pipe.bin")).constData(), 0600), 0);
#endif

  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The empty row needs an empty field; appending to folder_ would give the folder itself, which
  // is the case of another row.
  window.edtUserdbauswahl->setText(path.isEmpty() ? QString() : folder_ + path);
  MissingFileBoxAnswer answer(key);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.text, QStringLiteral("File not exists or blocked"));
  // The program's title: this program file's name, first character kept, the rest lower case.
  QCOMPARE(answer.seen.caption, QStringLiteral("uveltrano_test"));
  QCOMPARE(answer.seen.icon, QMessageBox::NoIcon);
  QCOMPARE(answer.seen.buttons, QStringList{QStringLiteral("OK")});
  // A refused file must leave no trace: the button can be pressed again, the log is empty, no
  // folder is remembered and no contacts file is written.
  QVERIFY(window.btnWeiter->isEnabled());
  QVERIFY(window.Memo->toPlainText().isEmpty());
  QVERIFY(!StoreText().contains(QStringLiteral("DefaultUserbinPath")));
  QVERIFY(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}).isEmpty());
}

void UVeltranoTest::inputFileFound_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("written before 1980") << "old.bin";
#if !defined(_WIN32)
  // Neither a name with * or ? nor a symbolic link can be made on Windows.
  QTest::newRow("wildcard characters are plain characters") << "db*?.bin";
  QTest::newRow("link to the file") << "link.bin";
#endif
}

void UVeltranoTest::inputFileFound() {
  QFETCH(QString, name);
  const QString path = folder_ + name;
  if (name == QStringLiteral("link.bin")) {
    QVERIFY(QFile::link(input_, path));
  } else {
    QVERIFY(QFile::copy(input_, path));
  }
  if (name == QStringLiteral("old.bin")) {
    QFile old(path);
    // Setting the time needs an open file. ReadWrite keeps the contents, where WriteOnly alone
    // would empty the file.
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime(QDate(1975, 6, 1), QTime(12, 0), Qt::UTC),
                            QFileDevice::FileModificationTime));
  }
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(path);
  // No box is expected. If one does come up, it is answered and the check after the click fails,
  // instead of the click waiting forever in the box.
  MissingFileBoxAnswer answer;
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(!answer.Answered());
  QCOMPARE(MemoLines(window), RunBlock(path, folder_ + QStringLiteral("contacts_users_13.csv")));
}

void UVeltranoTest::transformRunsAndTheNextStartRemembersTheFolder() {
  const QString output = folder_ + QStringLiteral("contacts_users_13.csv");
  {
    TfrmUserDb window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.edtUserdbauswahl->setText(input_);
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    QCOMPARE(MemoLines(window), RunBlock(input_, output));
    QVERIFY(window.btnWeiter->isEnabled());
    QCOMPARE(window.ProgressBar->Percent(), 100);
    QFile contacts(output);
    QVERIFY(contacts.open(QIODevice::ReadOnly));
    const QByteArray bytes = contacts.readAll();
    // Windows replaces no file that is open.
    contacts.close();
    QCOMPARE(bytes.count("\r\n"), 13);
    // The region table is in place: names became codes.
    QVERIFY(bytes.startsWith("1234567,DL1ABC Hans,Mainz|RLP|GER\r\n"));
    // A run remembers the folder of the file, not the file itself.
    QCOMPARE(QString::fromLocal8Bit(veltrano::ReadDefaultUserbinPath()), folder_);

    // More runs, by the mouse and by Space and Return on the focused button: one block each,
    // one after the other.
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    window.btnWeiter->setFocus();
    QTest::keyClick(window.btnWeiter, Qt::Key_Space);
    QCOMPARE(window.focusWidget(), window.btnWeiter);
    QTest::keyClick(window.btnWeiter, Qt::Key_Return);
    QStringList blocks;
    // Four runs by now: two clicks, one Space and one Return. That makes 4 * 6 = 24 lines.
    for (int run = 0; run < 4; ++run) blocks += RunBlock(input_, output);
    QCOMPARE(MemoLines(window), blocks);
    QCOMPARE(window.focusWidget(), window.btnWeiter);
    // Return elsewhere starts nothing; in the log it breaks the line, as typing there does.
    window.edtUserdbauswahl->setFocus();
    QTest::keyClick(window.edtUserdbauswahl, Qt::Key_Return);
    window.Memo->setFocus();
    QTest::keyClick(window.Memo, Qt::Key_Return);
    QCOMPARE(MemoLines(window).count(QStringLiteral("=====> Done <======")), 4);
    // The Return typed in the log adds one line, so 25, while the count of finished runs above
    // stays at 4.
    QCOMPARE(MemoLines(window).size(), blocks.size() + 1);
  }

  // The path field of the next start holds a folder and no file name, so Transform straight away
  // must show the missing-file box.
  TfrmUserDb next;
  QCOMPARE(next.edtUserdbauswahl->text(), folder_);
  QCOMPARE(next.RzOpenDialog.InitialDir, folder_);
  QVERIFY(next.Memo->toPlainText().isEmpty());
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  MissingFileBoxAnswer answer;
  QTest::mouseClick(next.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.text, QStringLiteral("File not exists or blocked"));
}

void UVeltranoTest::folderOutsideTheCodePage_data() {
  QTest::addColumn<QString>("name");
  // Greek, Cyrillic and Chinese user and folder names, which no single code page holds; and a
  // path longer than Windows' 260 characters, though its folders are short enough.
  QTest::newRow("greek") << QStringLiteral("Ελένη");
  QTest::newRow("cyrillic and chinese") << QStringLiteral("Радио 李明");
  QTest::newRow("umlauts") << QStringLiteral("Jürgen Müller");
  // arg replaces every %1 at once, so three folders of 90 characters follow the name. That is 5 +
  // 3 * 91 = 278 characters even before the data folder in front is counted, and each folder name
  // stays short enough for the file system.
  QTest::newRow("longer than 260") << QStringLiteral("Ελένη/%1/%1/%1").arg(QString(90, u'x'));
}

void UVeltranoTest::folderOutsideTheCodePage() {
  QFETCH(QString, name);
  QVERIFY(QDir(folder_).mkpath(name));
  const QString folder = QDir::toNativeSeparators(folder_ + name + u'/');
  const QString input = folder + QStringLiteral("UserDb.bin");
  const QString output = folder + QStringLiteral("contacts_users_13.csv");
  QVERIFY(QFile::copy(input_, input));
  // Makes sure that the row really tests what its name says.
  if (QTest::currentDataTag() == QByteArray("longer than 260")) QVERIFY(input.size() > 260);
  const QString plainOutput = folder_ + QStringLiteral("contacts_users_13.csv");
  {
    TfrmUserDb window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The same database in the plain folder first: the file to compare with.
    window.edtUserdbauswahl->setText(input_);
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    // Drops the lines of the first run, so that the comparison below sees the second run's block
    // alone.
    window.Memo->clear();
    window.edtUserdbauswahl->setText(input);
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    // The log names the files as they are called.
    QCOMPARE(MemoLines(window), RunBlock(input, output));
  }
  const QByteArray written = veltrano::test::ReadAll(output);
  QCOMPARE(written.count("\r\n"), 13);
  // The folder's name must not change the result: both runs read the same database and must write
  // the same bytes.
  QCOMPARE(written, veltrano::test::ReadAll(plainOutput));
  // The store holds the folder's UTF-8, and the next start shows it in the path field.
  QCOMPARE(veltrano::ReadDefaultUserbinPath(), folder.toUtf8().toStdString());
  TfrmUserDb next;
  QCOMPARE(next.edtUserdbauswahl->text(), folder);
  QCOMPARE(next.RzOpenDialog.InitialDir, folder);

  // A failure's message names the file as it is called too: a folder in the way of the file.
  QVERIFY(QFile::remove(output));
  QVERIFY(QDir().mkdir(output));
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  next.edtUserdbauswahl->setText(input);
  QTest::mouseClick(next.btnWeiter, Qt::LeftButton);
  QCOMPARE(failures.size(), 1);
  QVERIFY2(failures[0].startsWith(QStringLiteral("Datei \"") + output +
                                  QStringLiteral("\" kann nicht erstellt werden. ")),
           qPrintable(failures[0]));
  failures.clear();
}

void UVeltranoTest::neverMoreContactsThanTheRadioTakes_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<bool>("asked");
  QTest::newRow("as many as the radio takes") << 100000 << false;
  QTest::newRow("one more, all of them chosen") << 100001 << true;
}

void UVeltranoTest::neverMoreContactsThanTheRadioTakes() {
  QFETCH(int, records);
  QFETCH(bool, asked);
  QByteArray bytes;
  for (int i = 0; i < records; ++i)
    bytes += QByteArray::number(1000000 + i) + ",DL1ABC,Hans,Mainz,Hessen,,Germany\n";
  QFile file(input_);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();

  // More than the radio takes asks first which contacts to write.
  veltrano::test::ContactChoiceAnswer choice([](QDialog& dialog) {
    veltrano::test::TickOnly(dialog, {QStringLiteral("Germany")});
    veltrano::test::Click(dialog, "btnWrite");
  });
  TfrmUserDb window;
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(choice.Answered(), asked);
  const QStringList lines = MemoLines(window);
  // With the choice: its line, and the records it left out.
  QCOMPARE(lines.size(), asked ? 8 : 6);
  QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("File written to: ") + folder_ +
                                           QStringLiteral("contacts_users_100000.csv"));
  QCOMPARE(lines.last(), QStringLiteral("=====> Done <======"));
}

void UVeltranoTest::failingRunEnablesTransformAgain() {
  // A folder in the way of the contacts file: it cannot be created, whoever runs the test.
  const QString output = folder_ + QStringLiteral("contacts_users_13.csv");
  QVERIFY(QDir().mkdir(output));
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(failures.size(), 1);
  QVERIFY2(failures[0].startsWith(QStringLiteral("Datei \"") + output +
                                  QStringLiteral("\" kann nicht erstellt werden. ")),
           qPrintable(failures[0]));
  failures.clear();
  QVERIFY(window.btnWeiter->isEnabled());
  // The log keeps what the run wrote before it failed, and says what to do.
  QCOMPARE(MemoLines(window),
           RunBlock(input_, output).mid(0, 4)
               << QStringLiteral("The contacts file ") + output +
                      QStringLiteral(" cannot be written: a folder of that name stands in its "
                                     "place. Rename or move that folder, or choose the database "
                                     "in another folder."));
  QCOMPARE(QString::fromLocal8Bit(veltrano::ReadDefaultUserbinPath()), folder_);

  // The window stays usable for another try.
  QVERIFY(QDir().rmdir(output));
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(failures.isEmpty());
  QVERIFY(QFileInfo(output).isFile());
  QCOMPARE(MemoLines(window).last(), QStringLiteral("=====> Done <======"));
}

// The user reads in the window what to do, the failure box showing the failure's own message.
void UVeltranoTest::failureIsSaidInTheLog_data() {
  QTest::addColumn<QString>("staged");
  QTest::addColumn<QString>("failure");  // the start of the box's message; {output} as below
  QTest::addColumn<QString>("line");     // {input}, {output}: the run's files

  QTest::newRow("write-protected contacts file")
      << "write-protected"
      << "Datei \"{output}\" kann nicht erstellt werden. "
      << "The contacts file {output} is write-protected: remove its protection, or copy the "
         "database into another folder and choose it there, and press Transform again.";
  QTest::newRow("UTF-16") << "utf-16"
                          << "UTF-16 text is not read"
                          << "{input} is UTF-16 text (\"Unicode\"): open it in an editor, save it "
                             "as UTF-8 or ANSI, and press Transform again.";
}

void UVeltranoTest::failureIsSaidInTheLog() {
  QFETCH(QString, staged);
  QFETCH(QString, failure);
  QFETCH(QString, line);
  const QString output = folder_ + QStringLiteral("contacts_users_13.csv");
  QFile contacts(output);
  if (staged == QStringLiteral("write-protected")) {
    QVERIFY(contacts.open(QIODevice::WriteOnly));
    contacts.write("earlier\r\n");
    contacts.close();
    QVERIFY(contacts.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  } else {
    QFile input(input_);
    QVERIFY(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // "1234567,DL1ABC" in UTF-16, little-endian with its byte order mark, as Notepad saves it.
    const char16_t text[] = u"1234567,DL1ABC";
    input.write(QByteArray("\xff\xfe") +
                QByteArray(reinterpret_cast<const char*>(text), sizeof text - sizeof text[0]));
    input.close();
  }
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  contacts.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  failure.replace(QStringLiteral("{output}"), output);
  line.replace(QStringLiteral("{output}"), output).replace(QStringLiteral("{input}"), input_);
  QCOMPARE(failures.size(), 1);
  QVERIFY2(failures[0].startsWith(failure), qPrintable(failures[0]));
  failures.clear();
  QCOMPARE(MemoLines(window).last(), line);
  QVERIFY(window.btnWeiter->isEnabled());
}

// A disk with no room left: a small tmpfs that with_small_disk.sh mounts for this test alone
// (uVeltrano_test_full_disk), which needs root; under Wine the tmpfs is a drive of a Wine prefix
// of the test's own (full_drive_windows.sh).
void UVeltranoTest::fullDiskIsSaidInTheLog() {
  const QString disk = qEnvironmentVariable("VELTRANO_SMALL_DISK");
  if (disk.isEmpty()) QSKIP("runs on a disk of its own as uVeltrano_test_full_disk");
  const QString input = QDir::toNativeSeparators(disk + QStringLiteral("/UserDb.bin"));
  const QString output = QDir::toNativeSeparators(disk + QStringLiteral("/contacts_users_13.csv"));
#ifdef _WIN32
  // The database itself on the disk, before it is filled.
  QVERIFY(QFile::copy(input_, input));
#else
  // The database itself lies elsewhere; a link to it puts the contacts file on the disk.
  QVERIFY(QFile::link(input_, input));
#endif
  {
    QFile filler(disk + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
  }
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(failures, QStringList{QStringLiteral("Stream-Schreibfehler")});
  failures.clear();
  QCOMPARE(MemoLines(window).last(),
           QStringLiteral("The disk is full: the contacts file ") + output +
               QStringLiteral(" could not be written (0 bytes free). Free some space there, or "
                              "copy the database to another drive and choose it there; an "
                              "earlier contacts file of that name is unchanged."));
  QVERIFY(!QFile::exists(output));
  QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
  QVERIFY(QFile::remove(input));
}

void UVeltranoTest::ownContactsThatCannotBeReadStopTheRun_data() {
  QTest::addColumn<QString>("name");  // in the data folder
  QTest::addColumn<QString>("words");
  QTest::newRow("missing") << "gone.csv"
                           << "does not exist or is blocked";
  QTest::newRow("a folder") << "folder.csv"
                            << "does not exist or is blocked";
  QTest::newRow("UTF-16") << "utf16.csv"
                          << "utf16.csv";
}

void UVeltranoTest::ownContactsThatCannotBeReadStopTheRun() {
  QFETCH(QString, name);
  QFETCH(QString, words);
  const QString own = folder_ + name;
  QVERIFY(QDir().mkdir(folder_ + QStringLiteral("folder.csv")));
  QFile utf16(folder_ + QStringLiteral("utf16.csv"));
  QVERIFY(utf16.open(QIODevice::WriteOnly));
  utf16.write(QByteArray("\xFF\xFE") +
              QByteArray(reinterpret_cast<const char*>(u"1234567,DL1ABC,Hans,Mainz,RP,,Germany\n"),
                         39 * 2));
  utf16.close();
  veltrano::WriteOwnContactsPath(veltrano::EngineName(own));
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QString shown;
  ModalAnswer answer("OwnContactsFailedBox", [&shown](QWidget& modal) {
    shown = static_cast<QMessageBox&>(modal).text();
    QTest::keyClick(&modal, Qt::Key_Return);
  });
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  QVERIFY2(shown.contains(words), qPrintable(shown));
  QVERIFY(failures.isEmpty());
  // Nothing was written, and the window is ready for another try.
  QVERIFY(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}, QDir::Files).isEmpty());
  QVERIFY(window.btnWeiter->isEnabled());
  veltrano::WriteOwnContactsPath(std::string());
}

void UVeltranoTest::failingStoreLeavesTheInputUnread() {
  // The folder cannot be stored.
  BlockStore();
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  // Exactly one error, from the run: creating the window on the blocked store reports nothing. The
  // folder is stored before the file is read, so the failure stops the run with an empty log and
  // no contacts file.
  QCOMPARE(failures, QStringList{QStringLiteral("Fehler beim Setzen der Daten für 'Path'")});
  failures.clear();
  QVERIFY(window.btnWeiter->isEnabled());
  QVERIFY(window.Memo->toPlainText().isEmpty());
  QVERIFY(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}).isEmpty());
}

void UVeltranoTest::unreadableStoredFolderSkipsTheRestOfTheCreation() {
  // The folder is expected as text, so a number in its place makes the read fail with a type
  // error.
  WriteStore(
      "[HKEY_CURRENT_USER\\Software\\TYT\\DefaultUserbinPath]\r\n\"Path\"=dword:00000001\r\n");
  TfrmUserDb window;
  QCOMPARE(failures, QStringList{QString::fromUtf8("Ungültiger Datentyp für 'Path'")});
  failures.clear();
  // Shows how far the creation came: the version label is set and the lists exist, but the region
  // table, which is loaded after the folder has been read, is empty.
  QCOMPARE(window.lblVersion->text(),
           QStringLiteral("Ver.: " VELTRANO_VERSION " @ " VELTRANO_ORIGINAL_FILENAME));
  QCOMPARE(window.edtUserdbauswahl->text(), QString());
  QCOMPARE(window.RzOpenDialog.InitialDir, QString());
  QCOMPARE(window.Lists()->slRegionNames.Count(), 0u);

  // The run still works, but without the region table no name becomes a code.
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(failures.isEmpty());
  QFile contacts(folder_ + QStringLiteral("contacts_users_13.csv"));
  QVERIFY(contacts.open(QIODevice::ReadOnly));
  // The place keeps its full region name, where a run with the table in place writes RLP.
  QVERIFY(contacts.readLine().contains("Rheinland-Pfalz"));
}

void UVeltranoTest::failingPlacementReadSkipsTheCreation() {
  // Bytes where the flag is expected as text. The placement is read before the other steps of the
  // creation, so the label keeps its designed text and the lists are not made.
  WriteStore("[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n\"Saved\"=hex:01,02\r\n");
  TfrmUserDb window;
  QCOMPARE(failures, QStringList{QString::fromUtf8("Ungültiger Datentyp für 'Saved'")});
  failures.clear();
  QCOMPARE(window.lblVersion->text(), QStringLiteral("Ver.: "));
  QVERIFY(window.Lists() == nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Transform finds the file, then stops silently: there are no lists to convert into.
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(failures.isEmpty());
  QVERIFY(window.btnWeiter->isEnabled());
  QVERIFY(window.Memo->toPlainText().isEmpty());
  // The run stops before it stores the folder, so the missing lists leave the settings untouched
  // as well.
  QVERIFY(!StoreText().contains(QStringLiteral("DefaultUserbinPath")));
}

void UVeltranoTest::unreadableSettingsFileIsKeptAsideAndNamedOnce() {
#if defined(_WIN32)
  QSKIP("The registry is no file that could be unreadable");
#endif
  const QString folder = config_.path() + QStringLiteral("/veltrano");
  QVERIFY(QDir().mkpath(folder));
  // The section header lacks its closing bracket, which makes the file unreadable as settings.
  const QByteArray broken = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\TYT\r\n";
  {
    QFile file(folder + QStringLiteral("/user.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken);
  }
  const QString settings = QFileInfo(folder + QStringLiteral("/user.reg")).absoluteFilePath();
  {
    TfrmUserDb window;
    const QStringList aside =
        QDir(folder).entryList({QStringLiteral("user.reg.unreadable-*")}, QDir::Files);
    // The file is set aside while the window is created. Its new name ends in eight digits, a dash
    // and six digits, and its contents must be kept byte for byte.
    QCOMPARE(aside.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^user\\.reg\\.unreadable-\\d{8}-\\d{6}$"))
                .match(aside.front())
                .hasMatch());
    QFile kept(folder + u'/' + aside.front());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), broken);
    // The notice goes to the log and not to the failures, since the program carries on with
    // defaults.
    QCOMPARE(MemoLines(window),
             QStringList{QStringLiteral("Settings file ") + settings +
                         QStringLiteral(" could not be read; kept as ") + folder + u'/' +
                         aside.front() + QStringLiteral("; starting with defaults")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.edtUserdbauswahl->setText(input_);
    QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
    QVERIFY(failures.isEmpty());
    // The notice and the six lines of the run.
    QCOMPARE(MemoLines(window).size(), 7);
    QCOMPARE(MemoLines(window).last(), QStringLiteral("=====> Done <======"));
    // The run's lines are in view, not scrolled off to the left by the long notice.
    QCOMPARE(window.Memo->horizontalScrollBar()->value(), 0);
    // Closing writes the placement into a new settings file, which the checks below and the next
    // window read.
    window.close();
  }
  QVERIFY(failures.isEmpty());
  QVERIFY(StoreText().contains(QStringLiteral("\"Saved\"=\"1\"")));
  // The next start finds its settings and has nothing to tell.
  TfrmUserDb next;
  QCOMPARE(next.edtUserdbauswahl->text(), folder_);
  QVERIFY(next.Memo->toPlainText().isEmpty());
}

void UVeltranoTest::dialogPickAndCancel() {
  QDir().mkdir(folder_ + QStringLiteral("elsewhere"));
  veltrano::WriteDefaultUserbinPath(QFile::encodeName(folder_).toStdString());
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QString shownFolder;
  ModalAnswer pick(OpenDialog::kWindowName, [&](QWidget& dialog) {
    auto& fileDialog = static_cast<QFileDialog&>(dialog);
    shownFolder = QDir::toNativeSeparators(QDir(fileDialog.directory()).canonicalPath() + u'/');
    veltrano::test::TypeFileName(fileDialog, QStringLiteral("userdb"));
    static_cast<QDialog&>(fileDialog).accept();
  });
  window.edtUserdbauswahl->setFocus();
  QTest::keyClick(window.edtUserdbauswahl, Qt::Key_F4);
  QVERIFY(pick.Answered());
  // The dialog opened in the remembered folder, and the typed name found the file there.
  QCOMPARE(shownFolder, folder_);
#if defined(_WIN32)
  // Names are the same in any letter case: the typed spelling stands, completed with the type.
  QCOMPARE(window.edtUserdbauswahl->text(), folder_ + QStringLiteral("userdb.Bin"));
#else
  QCOMPARE(window.edtUserdbauswahl->text(), input_);
#endif
  QCOMPARE(QDir::toNativeSeparators(QDir::currentPath() + u'/'), folder_);

  ModalAnswer cancel(OpenDialog::kWindowName,
                     [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
  QTest::mouseClick(window.edtUserdbauswahl->Button(), Qt::LeftButton);
  QVERIFY(cancel.Answered());
  QCOMPARE(window.edtUserdbauswahl->text(), QString());
  MissingFileBoxAnswer answer;
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(answer.Answered());
  // The dialog's state went into the settings, and the next window starts its dialog from it.
  QVERIFY(!window.RzOpenDialog.State.isEmpty());
  QCOMPARE(QByteArray::fromStdString(veltrano::ReadOpenDialogState()), window.RzOpenDialog.State);
  const TfrmUserDb next;
  QCOMPARE(next.RzOpenDialog.State, window.RzOpenDialog.State);
}

// The dialog selects CSV for a CSV in the path field, or for the last pick while the field holds
// no file; BIN otherwise. After a pick elsewhere it opens in that file's folder.
void UVeltranoTest::dialogLooksForTheKindOfFileInTheField() {
  QVERIFY(QDir().mkdir(folder_ + QStringLiteral("elsewhere")));
  const QString csv = QDir::toNativeSeparators(folder_ + QStringLiteral("elsewhere/user.csv"));
  QVERIFY(QFile::copy(input_, csv));
  veltrano::WriteDefaultUserbinPath(QFile::encodeName(folder_).toStdString());
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Opens the dialog from a field holding field; answers it with typed (empty: Cancel) and tells
  // the file type and the folder it showed.
  const auto open = [&](const QString& field, const QString& typed) {
    window.edtUserdbauswahl->setText(field);
    QStringList seen;
    ModalAnswer answer(OpenDialog::kWindowName, [&](QWidget& dialog) {
      auto& fileDialog = static_cast<QFileDialog&>(dialog);
      seen << fileDialog.selectedNameFilter()
           << QDir::toNativeSeparators(QDir(fileDialog.directory()).canonicalPath() + u'/');
      if (typed.isEmpty()) {
        fileDialog.reject();
        return;
      }
      fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
      static_cast<QDialog&>(fileDialog).accept();
    });
    QTest::mouseClick(window.edtUserdbauswahl->Button(), Qt::LeftButton);
    if (!answer.Answered()) seen << QStringLiteral("not answered");
    return seen;
  };
  const QString bin = QStringLiteral("BIN (*.Bin)");
  const QString csvType = QStringLiteral("CSV (*.Csv)");
  const QString elsewhere = folder_ + QStringLiteral("elsewhere") + QDir::separator();
  // The remembered folder in the field: no file, nothing picked yet.
  QCOMPARE(open(folder_, QString()), QStringList({bin, folder_}));
  QCOMPARE(open(csv, QString()), QStringList({csvType, folder_}));
  QCOMPARE(open(input_, QStringLiteral("elsewhere/user.csv")), QStringList({bin, folder_}));
  QCOMPARE(window.edtUserdbauswahl->text(), csv);
  // Open as the dialog shows it gives the same file, in its folder.
  QCOMPARE(open(csv, QStringLiteral("user.csv")), QStringList({csvType, elsewhere}));
  QCOMPARE(window.edtUserdbauswahl->text(), csv);
  // An empty field (a Cancel empties it) leaves the choice to the last pick.
  QCOMPARE(open(QString(), QString()), QStringList({csvType, elsewhere}));
  QCOMPARE(open(input_, QString()), QStringList({bin, elsewhere}));
}

void UVeltranoTest::fileDrop_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<QStringList>("links");  // a name without a scheme is a file of the data folder
  QTest::addColumn<QString>("text");
  QTest::addColumn<Qt::DropActions>("offered");
  QTest::addColumn<Qt::DropAction>("taken");  // IgnoreAction: refused
  QTest::addColumn<QString>("field");         // empty: the typed text stays

  // The usual offer of a file manager. Where a copy is offered it must be taken, otherwise a link;
  // a move alone is refused, since after an accepted move the source may delete the file.
  const Qt::DropActions any = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  const QString web = QStringLiteral("https://example.org/UserDb.bin");
  struct Case {
    const char* name;
    QStringList links;
    Qt::DropActions offered;
    Qt::DropAction taken;
    QString field;
  };
  const Case cases[] = {
      {"name outside ASCII", {"Jürgen/Ελένη.csv"}, any, Qt::CopyAction, "Jürgen/Ελένη.csv"},
      {"spaces", {"my data/User Db.bin"}, any, Qt::CopyAction, "my data/User Db.bin"},
      {"several files, the first", {"first.csv", "second.csv"}, any, Qt::CopyAction, "first.csv"},
      {"a web link before the file", {web, "UserDb.bin"}, any, Qt::CopyAction, "UserDb.bin"},
      {"a web link only", {web}, any, Qt::IgnoreAction, ""},
      {"a move only", {"UserDb.bin"}, Qt::MoveAction, Qt::IgnoreAction, ""},
      {"a link where no copy is offered",
       {"UserDb.bin"},
       Qt::MoveAction | Qt::LinkAction,
       Qt::LinkAction,
       "UserDb.bin"},
  };
  // Each case runs on the window, the path field and the log, because the two text controls have
  // drop handling of their own that must not get in the way. The result has to be the same on all
  // three.
  for (const char* target : {"window", "field", "log"}) {
    for (const Case& c : cases) {
      // File managers offer the links as text too, which a text edit would insert.
      QTest::addRow("%s: %s", target, c.name)
          << target << c.links << QStringLiteral("dragged text") << c.offered << c.taken << c.field;
    }
    QTest::addRow("%s: neither links nor text", target)
        << target << QStringList() << QString() << any << Qt::IgnoreAction << QString();
  }
  QTest::newRow("window: text only") << "window" << QStringList() << QStringLiteral("dragged text")
                                     << any << Qt::IgnoreAction << QString();
}

void UVeltranoTest::fileDrop() {
  QFETCH(QString, target);
  QFETCH(QStringList, links);
  QFETCH(QString, text);
  QFETCH(Qt::DropActions, offered);
  QFETCH(Qt::DropAction, taken);
  QFETCH(QString, field);

  TfrmUserDb window;
  window.edtUserdbauswahl->setText(QStringLiteral("typed"));
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& link : links) {
    // A colon marks a complete address; any other name becomes a file below the data folder. The
    // names in the table must therefore not contain a colon of their own.
    urls << (link.contains(u':') ? QUrl(link) : QUrl::fromLocalFile(folder_ + link));
  }
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  // A foreign format, so that the drag carries something but neither links nor text.
  if (urls.isEmpty() && text.isEmpty()) data.setData(QStringLiteral("application/x-other"), "x");
  // A scrolling text control gets its drag events on its viewport, not on the control itself.
  QWidget* receiver = target == QStringLiteral("window")  ? static_cast<QWidget*>(&window)
                      : target == QStringLiteral("field") ? window.edtUserdbauswahl
                                                          : window.Memo->viewport();
  const bool accepted = taken != Qt::IgnoreAction;
  const QPoint at(8, 8);

  // The events are sent straight to the receiver in the order of a real drag: enter, move, drop.
  // sendEvent returns after they are handled, so each result can be checked at once.
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  QCOMPARE(enter.isAccepted(), accepted);
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &move);
  QCOMPARE(move.isAccepted(), accepted);
  // The drop comes even where the drag was refused: it must change nothing then either.
  QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  QCOMPARE(drop.isAccepted(), accepted);
  if (accepted) {
    QCOMPARE(enter.dropAction(), taken);
    QCOMPARE(drop.dropAction(), taken);
  }
  QCOMPARE(window.edtUserdbauswahl->text(),
           field.isEmpty() ? QStringLiteral("typed") : QDir::toNativeSeparators(folder_ + field));
  QVERIFY(window.Memo->toPlainText().isEmpty());
  // Picking the file is all a drop does.
  QVERIFY(QDir(folder_).entryList({QStringLiteral("contacts_users_*")}).isEmpty());
}

void UVeltranoTest::startFileFromTheCommandLine_data() {
  // After the program; {data} is the data folder. Bytes, as main gets them on POSIX.
  QTest::addColumn<QByteArrayList>("arguments");
  QTest::addColumn<QString>("field");  // in the data folder; empty: the remembered folder itself

  // The working folder is the data folder's "work".
  QTest::newRow("none") << QByteArrayList() << QString();
  QTest::newRow("relative to the working folder")
      << QByteArrayList{"UserDb.bin"} << "work/UserDb.bin";
  QTest::newRow("relative, leaving the working folder")
      << QByteArrayList{"../UserDb.bin"} << "UserDb.bin";
  QTest::newRow("absolute, outside ASCII, with spaces")
      << QByteArrayList{"{data}J\xc3\xbcrgen/\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7 Liste.csv"}
      << QStringLiteral("Jürgen/Ελένη Liste.csv");
  QTest::newRow("after --, a name with a leading dash")
      << QByteArrayList{"--", "-file.csv"} << "work/-file.csv";
  QTest::newRow("after --, one of Qt's options")
      << QByteArrayList{"--", "-stylesheet=evil.qss"} << "work/-stylesheet=evil.qss";
  QTest::newRow("before --, a name; after it, another")
      << QByteArrayList{"first.csv", "--", "second.csv"} << "work/first.csv";
  QTest::newRow("options before it")
      << QByteArrayList{"-x", "--verbose", "UserDb.bin"} << "work/UserDb.bin";
  QTest::newRow("more names: the first")
      << QByteArrayList{"first.csv", "second.csv"} << "work/first.csv";
  QTest::newRow("options only") << QByteArrayList{"-x", "-"} << QString();
  QTest::newRow("-- and nothing after it") << QByteArrayList{"--"} << QString();
}

void UVeltranoTest::startFileFromTheCommandLine() {
  QFETCH(QByteArrayList, arguments);
  QFETCH(QString, field);
  veltrano::WriteDefaultUserbinPath(QFile::encodeName(folder_).toStdString());
  QVERIFY(QDir().mkdir(folder_ + QStringLiteral("work")));
  QVERIFY(QDir::setCurrent(folder_ + QStringLiteral("work")));
  for (QByteArray& argument : arguments) {
    argument.replace("{data}", QFile::encodeName(folder_));
#ifdef _WIN32
    // Windows hands main the ANSI code page's names; the wide command line, which holds every
    // letter, is the one of this test's own start.
    const QString text = QString::fromUtf8(argument);
    argument = text.toLocal8Bit();
    if (QString::fromLocal8Bit(argument) != text) QSKIP("the name is not in the ANSI code page");
#endif
  }
  arguments.prepend(QFile::encodeName(QCoreApplication::applicationFilePath()));
  std::vector<char*> argv;
  for (QByteArray& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  veltrano::StartArguments start(static_cast<int>(arguments.size()), argv.data());
  TfrmUserDb window;
  veltrano::ApplyStartArguments(window, start.File());
  QCOMPARE(window.edtUserdbauswahl->text(),
           field.isEmpty() ? folder_ : QDir::toNativeSeparators(folder_ + field));
  // The open dialog still starts in the remembered folder.
  QCOMPARE(window.RzOpenDialog.InitialDir, folder_);
  QVERIFY(window.Memo->toPlainText().isEmpty());
  // Qt is given what comes before "--" only; a restart gets the whole command line.
  const qsizetype separator = arguments.indexOf("--");
  QCOMPARE(start.QtArgc(), separator < 0 ? arguments.size() : separator);
  QCOMPARE(start.QtArgv()[start.QtArgc()], nullptr);
  QCOMPARE(start.All().size(), arguments.size() - 1);
}

#ifndef _WIN32
void UVeltranoTest::nameThatIsNoUtf8Converts_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("command line") << "command line";
  QTest::newRow("dropped on the field") << "field";
  QTest::newRow("dropped on the window") << "window";
}

void UVeltranoTest::nameThatIsNoUtf8Converts() {
  QFETCH(QString, way);
  const QByteArray folder = QFile::encodeName(folder_) + "J\xfcrgen/";
  const QByteArray input = folder + "db\xff\xfe.bin";
  QCOMPARE(::mkdir(folder.constData(), 0700), 0);
  // QTemporaryDir cannot remove what its names cannot hold.
  struct Remover {
    std::string folder;
    ~Remover() { std::filesystem::remove_all(folder); }
  } remover{folder.toStdString()};
  // Qt's names cannot hold such bytes: the copy is made under a plain name and then renamed.
  QVERIFY(QFile::copy(input_, folder_ + QStringLiteral("x.bin")));
  QCOMPARE(
      ::rename(QFile::encodeName(folder_ + QStringLiteral("x.bin")).constData(), input.constData()),
      0);

  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  if (way == QStringLiteral("command line")) {
    QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    QByteArray name = input;
    char* argv[] = {program.data(), name.data(), nullptr};
    const veltrano::StartArguments start(2, argv);
    veltrano::ApplyStartArguments(window, start.File());
  } else {
    // As a file manager links the name: its bytes percent-encoded.
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + input.toPercentEncoding("/") + "\r\n");
    QWidget* target = way == QStringLiteral("field")
                          ? static_cast<QWidget*>(window.edtUserdbauswahl)
                          : static_cast<QWidget*>(&window);
    QDragEnterEvent enter(QPoint(8, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(8, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
  }
  // The field shows what it can of the name; the run gets the name itself.
  QCOMPARE(window.edtUserdbauswahl->text(), QFile::decodeName(input));
  MissingFileBoxAnswer answer;
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(!answer.Answered());
  QCOMPARE(::access((folder + "contacts_users_13.csv").constData(), F_OK), 0);
  QCOMPARE(MemoLines(window).size(), 6);
  QCOMPARE(MemoLines(window).last(), QStringLiteral("=====> Done <======"));
  // The folder remembered is the real one too.
  QCOMPARE(QByteArray::fromStdString(veltrano::ReadDefaultUserbinPath()), folder);
  // Typing into the field leaves the kept bytes: the text is the user's again.
  window.edtUserdbauswahl->setText(window.edtUserdbauswahl->text() + u'x');
  QCOMPARE(QByteArray::fromStdString(window.edtUserdbauswahl->EngineText()),
           QFile::encodeName(window.edtUserdbauswahl->text()));
}
#endif

void UVeltranoTest::placementKeptAcrossStarts() {
  QRect frame;
  {
    TfrmUserDb window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(100, 120, 600, 400);
    QTRY_COMPARE(window.geometry(), QRect(100, 120, 600, 400));
    frame = window.frameGeometry();
    window.close();
  }
  RegIniFile ini;
  // The right and bottom edges are stored as position plus size, one more than QRect::right() and
  // bottom() give: a frame at 100 with a width of 600 is stored with 700, not 699. The default of
  // -1 makes a missing value fail the check.
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Left", -1), frame.left());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Top", -1), frame.top());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Right", -1), frame.left() + frame.width());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Bottom", -1), frame.top() + frame.height());
  QVERIFY(StoreText().contains(QStringLiteral("\"Maximized\"=\"0\"")));
  QVERIFY(StoreText().contains(QStringLiteral("\"Saved\"=\"1\"")));

  TfrmUserDb next;
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  QTRY_COMPARE(next.geometry(), QRect(100, 120, 600, 400));
  QCOMPARE(next.frameGeometry(), frame);
  // The controls follow the stored size.
  QCOMPARE(next.Memo->size(), QSize(474 + 97, 186 + 89));
}

void UVeltranoTest::maximizedWindowKeepsItsNormalRectangle() {
  QRect normalFrame;
  {
    TfrmUserDb window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(50, 60, 500, 300);
    QTRY_COMPARE(window.geometry(), QRect(50, 60, 500, 300));
    // Taken before maximizing: this is the rectangle that must be stored, not the one that fills
    // the screen.
    normalFrame = window.frameGeometry();
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    // The maximized state may be reported before the new size arrives, so the test waits for both
    // before it closes the window.
    QTRY_VERIFY(window.geometry() != QRect(50, 60, 500, 300));
    window.close();
  }
  QVERIFY(StoreText().contains(QStringLiteral("\"Maximized\"=\"1\"")));
  RegIniFile ini;
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Left", -1), normalFrame.left());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Top", -1), normalFrame.top());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Right", -1),
           normalFrame.left() + normalFrame.width());

  TfrmUserDb next;
  next.show();
  QTRY_VERIFY(next.isMaximized());
  // Leaving the maximized state must bring back the stored rectangle, although this window was
  // never shown with it before.
  next.showNormal();
  QTRY_COMPARE(next.geometry(), QRect(50, 60, 500, 300));
}

void UVeltranoTest::placementOffEveryMonitorGoesToTheCorner() {
  // -900, -900, -300, -500: a monitor since unplugged.
  WriteStore(
      "[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n"
      "\"Left\"=dword:fffffc7c\r\n\"Top\"=dword:fffffc7c\r\n"
      "\"Right\"=dword:fffffed4\r\n\"Bottom\"=dword:fffffe0c\r\n\"Saved\"=\"1\"\r\n");
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(window.frameGeometry(), QRect(0, 0, 600, 400));
}

// Run on a screen of 800 x 600 at 150 % (533 x 400 for the window) as uVeltrano_test_small_screen,
// offscreen and under a window manager: the designed corner would put the window partly off it.
void UVeltranoTest::firstStartStandsInsideASmallScreen() {
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect available = window.screen()->availableGeometry();
  if (available.width() >= 800) QSKIP("runs on a small screen as uVeltrano_test_small_screen");
  // A window manager frames the window a little after it shows, and the frame then goes where
  // it was asked to stand; without one there is no frame to wait for.
  static_cast<void>(QTest::qWaitFor(
      [&window] {
        return window.frameGeometry() != window.geometry() &&
               window.screen()->availableGeometry().contains(window.frameGeometry());
      },
      3000));
  const QRect frame = window.frameGeometry();
  QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                     .arg(frame.x())
                                                     .arg(frame.y())
                                                     .arg(frame.width())
                                                     .arg(frame.height())
                                                     .arg(available.width())
                                                     .arg(available.height())));
  // It fits as designed: only the corner moves.
  QCOMPARE(window.size(), QSize(503, 311));
  QVERIFY(window.Memo->isVisible() && window.rect().contains(window.Memo->geometry()));
}

void UVeltranoTest::closeWithoutAKnownPositionKeepsTheStoredCorner_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<bool>("maximize");
  QTest::addColumn<QPoint>("corner");
  // 150, 130, 750, 530.
  const QByteArray placement =
      "[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n"
      "\"Left\"=dword:00000096\r\n\"Top\"=dword:00000082\r\n"
      "\"Right\"=dword:000002ee\r\n\"Bottom\"=dword:00000212\r\n\"Saved\"=\"1\"\r\n";
  QTest::newRow("stored corner") << placement << false << QPoint(150, 130);
  QTest::newRow("maximized") << placement << true << QPoint(150, 130);
  // Without a stored corner the designed position is written.
  QTest::newRow("nothing stored") << QByteArray() << false << QPoint(286, 242);
}

void UVeltranoTest::closeWithoutAKnownPositionKeepsTheStoredCorner() {
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    QSKIP(
        "Only a Wayland compositor keeps the window's position from it; "
        "uVeltrano_test_wayland runs this on weston");
  }
  QFETCH(QByteArray, stored);
  QFETCH(bool, maximize);
  QFETCH(QPoint, corner);
  if (!stored.isEmpty()) WriteStore(stored);
  QSize frame;
  {
    TfrmUserDb window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 400);
    QTRY_COMPARE(window.size(), QSize(600, 400));
    // Read before maximizing, since the stored right and bottom edges must come from the normal
    // size in that row too.
    frame = window.frameGeometry().size();
    if (maximize) {
      window.showMaximized();
      QTRY_VERIFY(window.isMaximized());
    }
    window.close();
  }
  RegIniFile ini;
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Left", -1), corner.x());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Top", -1), corner.y());
  // The edges are the kept corner plus the window's present frame size; they are not taken over
  // from the store.
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Right", -1), corner.x() + frame.width());
  QCOMPARE(ini.ReadStoredInteger("FormPosAndSize", "Bottom", -1), corner.y() + frame.height());
  // The default is the opposite of the expected flag, so a missing value cannot pass.
  QCOMPARE(ini.ReadStoredFlag("FormPosAndSize", "Maximized", !maximize), maximize);
}

void UVeltranoTest::failingPlacementSaveShowsTheErrorAndCloses_data() {
  QTest::addColumn<bool>("locked");
  QTest::addColumn<QString>("message");
  QTest::newRow("section cannot be created")
      << false << QStringLiteral("Erzeugung von Schlüssel FormPosAndSize misslungen");
#if !defined(_WIN32)
  // The registry has no lock. The close waits for it a while, then gives up.
  QTest::newRow("locked by another program")
      << true << QStringLiteral("Die Einstellungen sind von einem anderen Programm gesperrt");
#endif
}

void UVeltranoTest::failingPlacementSaveShowsTheErrorAndCloses() {
  QFETCH(bool, locked);
  QFETCH(QString, message);
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
#if !defined(_WIN32)
  // Empty unless the row asks for the lock. emplace builds the object in place, as it cannot be
  // copied, and it then holds the lock until the test function ends, past the close below.
  std::optional<HeldStoreLock> lock;
  if (locked) QVERIFY(lock.emplace().Take());
#endif
  // Otherwise the section cannot be created.
  if (!locked) BlockStore();
  BoxSeen seen;
  // Must exist before close, which does not return until the error box has been answered. This
  // error is shown in a box of its own and does not go through the failure sink, so failures stays
  // empty.
  ModalAnswer answer(veltrano::QtFormWindow::kErrorBoxName, [&](QWidget& modal) {
    auto& box = static_cast<QMessageBox&>(modal);
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
    box.accept();
  });
  // The close must go through even though the placement could not be saved; otherwise a broken
  // store would keep the user from leaving the program.
  QVERIFY(window.close());
  QVERIFY(answer.Answered());
  QCOMPARE(seen.caption, QStringLiteral("Fehler"));
  QCOMPARE(seen.text, message);
  QCOMPARE(seen.icon, QMessageBox::Critical);
  QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
  QVERIFY(!window.isVisible());
}

// The log is the engine's: where a NUL ended the input, it says so after the count; a file that
// is no user database fails after the counts, with its cause, and writes nothing.
void UVeltranoTest::nulByteAndAFileOfNoRecordsAreSaidInTheLog() {
  QFile database(input_);
  QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
  database.write(
      QByteArray("1234567,DL1ABC,Hans,Mainz,,,Germany\n\0"
                 "7654321,DL9XYZ,Uwe,Berlin,Berlin,,Germany\n",
                 79));
  database.close();
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(input_);
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QVERIFY(failures.isEmpty());
  const QString output = folder_ + QStringLiteral("contacts_users_1.csv");
  QCOMPARE(
      MemoLines(window),
      (QStringList{QStringLiteral("File name read: ") + input_, QStringLiteral("Lines found: 1"),
                   QStringLiteral("Reading stopped at a NUL byte in line 2 (byte 36); the rest "
                                  "of the file is not read."),
                   QStringLiteral("Lines accepted : 1"), QStringLiteral("Lines ignored  : 0"),
                   QStringLiteral("File written to: ") + output,
                   QStringLiteral("=====> Done <======")}));
  QVERIFY(QFile::remove(output));

  QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
  database.write("1234567;SP9ABC;Jan;Krakow;Malopolskie;;Poland\r\n");
  database.close();
  window.Memo->clear();
  QTest::mouseClick(window.btnWeiter, Qt::LeftButton);
  QCOMPARE(failures,
           QStringList{QStringLiteral(
               "Not a user database: its fields are separated by ';'; save it with commas")});
  failures.clear();
  QCOMPARE(
      MemoLines(window).mid(1),
      (QStringList{QStringLiteral("Lines found: 1"), QStringLiteral("Layout: user database"),
                   QStringLiteral("Lines accepted : 0"), QStringLiteral("Lines ignored  : 0"),
                   QDir::toNativeSeparators(input_) +
                       QStringLiteral(" has its fields separated by ';', as a spreadsheet "
                                      "program saves CSV in many languages, so no contacts file "
                                      "was written: save it with commas between the fields and "
                                      "press Transform again.")}));
  QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList{QStringLiteral("UserDb.bin")});
  QVERIFY(window.btnWeiter->isEnabled());
}

// A main of its own instead of QTEST_MAIN, because the tests need the program's application class,
// which hands errors from event handling to the sink. The sink is set before the first test runs
// and adds each message to failures. The application must exist before any window and outlive the
// tests.
int main(int argc, char** argv) {
  veltrano::VeltranoApplication app(argc, argv);
  app.SetFailureSink([](const QString& message) { failures << message; });
  UVeltranoTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "uVeltrano_test.moc"
