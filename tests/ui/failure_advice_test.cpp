// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/failure_advice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "conversion/utf16_input.h"
#include "errors/errors.h"
#include "ui/engine_names.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {

#ifdef _WIN32
constexpr int kDenied = ERROR_ACCESS_DENIED;
constexpr int kFolder = ERROR_ACCESS_DENIED;
constexpr int kReadOnlyDrive = ERROR_WRITE_PROTECT;
constexpr int kDiskFull = ERROR_DISK_FULL;
constexpr int kMissing = ERROR_FILE_NOT_FOUND;
constexpr int kDevice = ERROR_CRC;
#else
constexpr int kDenied = EACCES;
constexpr int kFolder = EISDIR;
constexpr int kReadOnlyDrive = EROFS;
constexpr int kDiskFull = ENOSPC;
constexpr int kMissing = ENOENT;
constexpr int kDevice = EIO;
#endif

// What stands under the file's name when the failure is judged.
// NoFolder: not even the file's folder, so that no drive can be asked for its free space.
enum class Under { Nothing, ProtectedFile, Folder, NoFolder };

using Thrower = std::function<std::exception_ptr(const std::string& path)>;
template <class Failure>
Thrower Throws(const char* message, int code) {
  return [message, code](const std::string& path) {
    return std::make_exception_ptr(Failure(message, path, code));
  };
}
template <class Failure>
Thrower ThrowsPlain(const char* message) {
  return [message](const std::string&) { return std::make_exception_ptr(Failure(message)); };
}

Thrower Refuses(veltrano::ENotUserDatabase::Cause cause) {
  return [cause](const std::string&) {
    return std::make_exception_ptr(veltrano::ENotUserDatabase("refused", cause));
  };
}

}  // namespace

Q_DECLARE_METATYPE(Thrower)
Q_DECLARE_METATYPE(Under)

class FailureAdviceTest : public QObject {
  Q_OBJECT

 private slots:
  // The line for each failure, the file named in it ({file}: the failure's file or the input).
  void lineForEachFailure_data() {
    QTest::addColumn<Thrower>("failure");
    QTest::addColumn<Under>("under");
    QTest::addColumn<QString>("line");

    QTest::newRow("input is a folder")
        << Throws<veltrano::EFOpenError>("open", kFolder) << Under::Folder
        << "{file} is a folder, not a file: choose the database file in it and press Transform "
           "again.";
    QTest::newRow("input may not be read")
        << Throws<veltrano::EFOpenError>("open", kDenied) << Under::Nothing
        << "{file} cannot be read: you may not read it, or another program holds it open. Copy "
           "it into a folder of your own, or close that program, and press Transform again.";
#ifdef _WIN32
    QTest::newRow("input held by another program")
        << Throws<veltrano::EFOpenError>("open", ERROR_SHARING_VIOLATION) << Under::Nothing
        << "Another program holds {file} open: close the file there and press Transform again.";
#endif
    QTest::newRow("input no plain file")
        << Throws<veltrano::EFOpenError>("open", 0) << Under::Nothing
        << "{file} cannot be read as a database file: it is no plain file, or it changed while it "
           "was read. Choose the database file and press Transform again.";
    QTest::newRow("input gone, the system's reason")
        << Throws<veltrano::EFOpenError>("open", kMissing) << Under::Nothing
        << "{file} cannot be opened ({reason}): close the program that holds it, or choose "
           "another copy of the database, and press Transform again.";
    QTest::newRow("contacts file write-protected")
        << Throws<veltrano::EFCreateError>("create", kDenied) << Under::ProtectedFile
        << "The contacts file {file} is write-protected: remove its protection, or copy the "
           "database into another folder and choose it there, and press Transform again.";
    QTest::newRow("contacts file's name taken by a folder")
        << Throws<veltrano::EFCreateError>("create", kDenied) << Under::Folder
        << "The contacts file {file} cannot be written: a folder of that name stands in its "
           "place. Rename or move that folder, or choose the database in another folder.";
    QTest::newRow("folder read-only")
        << Throws<veltrano::EFCreateError>("create", kDenied) << Under::Nothing
        << "The contacts file {file} cannot be written: its folder is read-only for you. Choose "
           "another folder or copy the database into a folder you may write to, choose it there "
           "and press Transform again.";
    QTest::newRow("drive read-only")
        << Throws<veltrano::EFCreateError>("create", kReadOnlyDrive) << Under::Nothing
        << "The contacts file {file} cannot be written: the drive is read-only. Choose another "
           "folder or copy the database into a folder you may write to, choose it there and "
           "press Transform again.";
    QTest::newRow("disk full, free space unknown")
        << Throws<veltrano::EWriteError>("Stream-Schreibfehler", kDiskFull) << Under::NoFolder
        << "The disk is full: the contacts file {file} could not be written. Free some space "
           "there, or copy the database to another drive and choose it there; an earlier "
           "contacts file of that name is unchanged.";
    QTest::newRow("write failing otherwise")
        << Throws<veltrano::EWriteError>("Stream-Schreibfehler", kDevice) << Under::Nothing
        << "The contacts file {file} could not be written ({reason}): choose another folder or "
           "copy the database into a folder you may write to, choose it there and press "
           "Transform again.";
    QTest::newRow("UTF-16")
        << ThrowsPlain<veltrano::EUtf16Input>("utf-16") << Under::Nothing
        << "{file} is UTF-16 text (\"Unicode\"): open it in an editor, save it as UTF-8 or ANSI, "
           "and press Transform again.";
    using Cause = veltrano::ENotUserDatabase::Cause;
    QTest::newRow("no user database: no record")
        << Refuses(Cause::kNoRecord) << Under::Nothing
        << "{file} holds no record of a user database, so no contacts file was written. Choose "
           "the database itself (UserDb.bin, or user.csv of radioid.net).";
    QTest::newRow("no user database: semicolons")
        << Refuses(Cause::kSemicolons) << Under::Nothing
        << "{file} has its fields separated by ';', as a spreadsheet program saves CSV in many "
           "languages, so no contacts file was written: save it with commas between the fields "
           "and press Transform again.";
    QTest::newRow("no user database: PDF")
        << Refuses(Cause::kPdf) << Under::Nothing
        << "{file} is a PDF document, not a user database, so no contacts file was written. "
           "Choose the database itself (UserDb.bin, or user.csv of radioid.net).";
    QTest::newRow("no user database: ZIP")
        << Refuses(Cause::kZip) << Under::Nothing
        << "{file} is a spreadsheet or an archive, not a user database, so no contacts file was "
           "written: save the database as CSV with commas between the fields and choose that "
           "file.";
    QTest::newRow("no user database: old spreadsheet")
        << Refuses(Cause::kOldSpreadsheet) << Under::Nothing
        << "{file} is a spreadsheet or an archive, not a user database, so no contacts file was "
           "written: save the database as CSV with commas between the fields and choose that "
           "file.";
    QTest::newRow("no user database: HTML")
        << Refuses(Cause::kHtml) << Under::Nothing
        << "{file} is a web page, not the database, so no contacts file was written: fetch the "
           "database itself with \"Fetch today's database\" or save the file that the page "
           "links to.";
    QTest::newRow("the store: no line")
        << ThrowsPlain<veltrano::ERegistryException>("store") << Under::Nothing << QString();
    QTest::newRow("anything else: no line")
        << ThrowsPlain<std::runtime_error>("other") << Under::Nothing << QString();
  }
  void lineForEachFailure() {
    QFETCH(Thrower, failure);
    QFETCH(Under, under);
    QFETCH(QString, line);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = QDir::toNativeSeparators(
        folder.filePath(QString::fromLatin1(under == Under::NoFolder ? "gone/" : "") +
                        QStringLiteral("Jürgen contacts_users_13.csv")));
    const std::string path = veltrano::EngineName(name);
    if (under == Under::Folder) QVERIFY(QDir().mkdir(name));
    if (under == Under::ProtectedFile) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    const std::exception_ptr thrown = failure(path);
    QString told;
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& caught) {
      told = veltrano::FailureAdvice(caught, path);
    }
    if (under == Under::ProtectedFile) QFile(name).setPermissions(QFileDevice::WriteOwner);
    line.replace(QStringLiteral("{file}"), name);
    // The system's own words for the code are its own to choose; that they are there is ours.
    if (line.contains(QStringLiteral("{reason}"))) {
      const qsizetype at = line.indexOf(QStringLiteral("{reason}"));
      QVERIFY2(told.startsWith(line.left(at)), qPrintable(told));
      QVERIFY2(told.endsWith(line.mid(at + 8)), qPrintable(told));
      QVERIFY2(told.size() > line.size() - 8 + 2, qPrintable(told));
    } else {
      QCOMPARE(told, line);
    }
  }
};

QTEST_GUILESS_MAIN(FailureAdviceTest)
#include "failure_advice_test.moc"
