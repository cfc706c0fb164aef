// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/failure_advice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include "conversion/file_io.h"
#include "conversion/utf16_input.h"
#include "errors/errors.h"
#include "platform/system_text.h"
#include "ui/engine_names.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_names.h"
#else
#include <sys/stat.h>
#include <cerrno>
#endif

namespace veltrano {

namespace {

QString Shown(const std::string& path) { return QDir::toNativeSeparators(SystemText(path)); }

// The system's own words for code, for the failures that have no advice of their own.
QString Reason(int code) { return code == 0 ? QString() : SystemText(SystemErrorText(code)); }

bool IsFolderCode(int code) {
#ifdef _WIN32
  static_cast<void>(code);
  return false;
#else
  return code == EISDIR;
#endif
}

bool IsHeldCode(int code) {
#ifdef _WIN32
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
#else
  static_cast<void>(code);
  return false;
#endif
}

bool IsDeniedCode(int code) {
#ifdef _WIN32
  return code == ERROR_ACCESS_DENIED;
#else
  return code == EACCES || code == EPERM;
#endif
}

bool IsReadOnlyDriveCode(int code) {
#ifdef _WIN32
  return code == ERROR_WRITE_PROTECT;
#else
  return code == EROFS;
#endif
}

bool IsDiskFullCode(int code) {
#ifdef _WIN32
  return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
#else
  return code == ENOSPC || code == EDQUOT;
#endif
}

// Whether the file at path exists and its user keeps it from being written, as the engine's
// writer refuses it: the read-only attribute, or no write permission for anybody.
bool IsWriteProtectedFile(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(WindowsPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
#endif
}

bool IsFolder(const std::string& path) {
#ifdef _WIN32
  return QFileInfo(NameFromEngine(path)).isDir();
#else
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

// The space left on the drive that holds the folder of file, as the system's file manager writes
// sizes; empty where the system cannot tell.
QString FreeSpaceBeside(const std::string& file) {
  const QString folder = QFileInfo(NameFromEngine(file)).absolutePath();
  qint64 free = -1;
#ifdef _WIN32
  // Asked of the folder itself: QStorageInfo wants the volume's name and file system too, which
  // a drive need not tell.
  ULARGE_INTEGER available{};
  if (GetDiskFreeSpaceExW(WindowsPath(EngineName(QDir::toNativeSeparators(folder) + u'\\')).c_str(),
                          &available, nullptr, nullptr)) {
    free = static_cast<qint64>(available.QuadPart);
  }
#else
  const QStorageInfo drive(folder);
  if (drive.isValid()) free = drive.bytesAvailable();
#endif
  if (free < 0) return {};
  return QLocale().formattedDataSize(free, 1, QLocale::DataSizeTraditionalFormat);
}

QString DiskFullAdvice(const std::string& path) {
  const QString file = Shown(path);
  const QString free = FreeSpaceBeside(path);
  if (free.isEmpty()) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "The disk is full: the contacts file %1 could not be written. Free some space "
               "there, "
               "or copy the database to another drive and choose it there; an earlier contacts "
               "file of that name is unchanged.")
        .arg(file);
  }
  return QCoreApplication::translate(
             "veltrano::FailureAdvice",
             "The disk is full: the contacts file %1 could not be written (%2 free). Free some "
             "space there, or copy the database to another drive and choose it there; an earlier "
             "contacts file of that name is unchanged.")
      .arg(file, free);
}

QString InputAdvice(const EFOpenError& failure, const std::string& input) {
  const std::string& path = failure.Path().empty() ? input : failure.Path();
  const QString file = Shown(path);
  const int code = failure.Code();
  if (IsFolderCode(code) || IsFolder(path)) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "%1 is a folder, not a file: choose the database file in it and press Transform "
               "again.")
        .arg(file);
  }
  if (IsHeldCode(code)) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "Another program holds %1 open: close the file there and press Transform again.")
        .arg(file);
  }
  if (IsDeniedCode(code)) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "%1 cannot be read: you may not read it, or another program holds it open. Copy it "
               "into a folder of your own, or close that program, and press Transform again.")
        .arg(file);
  }
  const QString reason = Reason(code);
  if (reason.isEmpty()) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "%1 cannot be read as a database file: it is no plain file, or it changed while it "
               "was read. Choose the database file and press Transform again.")
        .arg(file);
  }
  return QCoreApplication::translate(
             "veltrano::FailureAdvice",
             "%1 cannot be opened (%2): close the program that holds it, or choose another copy of "
             "the database, and press Transform again.")
      .arg(file, reason);
}

QString CreateAdvice(const EFCreateError& failure) {
  const QString file = Shown(failure.Path());
  const int code = failure.Code();
  if (IsWriteProtectedFile(failure.Path())) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "The contacts file %1 is write-protected: remove its protection, or copy the "
               "database into another folder and choose it there, and press Transform again.")
        .arg(file);
  }
  if (IsFolder(failure.Path())) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "The contacts file %1 cannot be written: a folder of that name stands in its "
               "place. Rename or move that folder, or choose the database in another folder.")
        .arg(file);
  }
  if (IsReadOnlyDriveCode(code)) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "The contacts file %1 cannot be written: the drive is read-only. Choose another "
               "folder or copy the database into a folder you may write to, choose it there and "
               "press Transform again.")
        .arg(file);
  }
  if (IsDeniedCode(code)) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "The contacts file %1 cannot be written: its folder is read-only for you. Choose "
               "another folder or copy the database into a folder you may write to, choose it "
               "there and press Transform again.")
        .arg(file);
  }
  if (IsDiskFullCode(code)) return DiskFullAdvice(failure.Path());
  return QCoreApplication::translate(
             "veltrano::FailureAdvice",
             "The contacts file %1 cannot be written (%2): choose another folder or copy the "
             "database into a folder you may write to, choose it there and press Transform again.")
      .arg(file, Reason(code));
}

QString WriteAdvice(const EWriteError& failure) {
  if (IsDiskFullCode(failure.Code())) return DiskFullAdvice(failure.Path());
  const QString file = Shown(failure.Path());
  return QCoreApplication::translate(
             "veltrano::FailureAdvice",
             "The contacts file %1 could not be written (%2): choose another folder or copy the "
             "database into a folder you may write to, choose it there and press Transform again.")
      .arg(file, Reason(failure.Code()));
}

// What to do with a file that is no user database, by what it most likely is.
QString NotUserDatabaseAdvice(ENotUserDatabase::Cause cause) {
  switch (cause) {
    case ENotUserDatabase::Cause::kSemicolons:
      return QCoreApplication::translate(
          "veltrano::FailureAdvice",
          "%1 has its fields separated by ';', as a spreadsheet program saves CSV in many "
          "languages, so no contacts file was written: save it with commas between the fields "
          "and press Transform again.");
    case ENotUserDatabase::Cause::kPdf:
      return QCoreApplication::translate(
          "veltrano::FailureAdvice",
          "%1 is a PDF document, not a user database, so no contacts file was written. Choose "
          "the database itself (UserDb.bin, or user.csv of radioid.net).");
    case ENotUserDatabase::Cause::kZip:
    case ENotUserDatabase::Cause::kOldSpreadsheet:
      return QCoreApplication::translate(
          "veltrano::FailureAdvice",
          "%1 is a spreadsheet or an archive, not a user database, so no contacts file was "
          "written: save the database as CSV with commas between the fields and choose that "
          "file.");
    case ENotUserDatabase::Cause::kHtml:
      return QCoreApplication::translate(
          "veltrano::FailureAdvice",
          "%1 is a web page, not the database, so no contacts file was written: fetch the "
          "database itself with \"Fetch today's database\" or save the file that the page "
          "links to.");
    case ENotUserDatabase::Cause::kNoRecord:
      break;
  }
  return QCoreApplication::translate(
      "veltrano::FailureAdvice",
      "%1 holds no record of a user database, so no contacts file was written. Choose the "
      "database itself (UserDb.bin, or user.csv of radioid.net).");
}

}  // namespace

QString FailureAdvice(const std::exception& failure, const std::string& input) {
  if (const auto* open = dynamic_cast<const EFOpenError*>(&failure)) {
    return InputAdvice(*open, input);
  }
  if (const auto* create = dynamic_cast<const EFCreateError*>(&failure)) {
    return CreateAdvice(*create);
  }
  if (const auto* write = dynamic_cast<const EWriteError*>(&failure)) return WriteAdvice(*write);
  if (dynamic_cast<const EUtf16Input*>(&failure) != nullptr) {
    return QCoreApplication::translate(
               "veltrano::FailureAdvice",
               "%1 is UTF-16 text (\"Unicode\"): open it in an editor, save it as UTF-8 or ANSI, "
               "and press Transform again.")
        .arg(Shown(input));
  }
  if (const auto* refused = dynamic_cast<const ENotUserDatabase*>(&failure)) {
    return NotUserDatabaseAdvice(refused->cause()).arg(Shown(input));
  }
  return {};
}

}  // namespace veltrano
