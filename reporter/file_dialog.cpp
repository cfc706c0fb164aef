// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/file_dialog.h"

#include <QCoreApplication>
#include <QSettings>

#ifdef _WIN32
#include <windows.h>
#endif

namespace veltrano {

namespace {

#ifdef _WIN32
constexpr wchar_t kAsideKey[] = L"Software\\Veltrano (Qt settings aside)";
#endif

// While it lives, HKEY_CURRENT_USER of this process is an empty volatile key: a key made under it
// must be volatile too, and Qt's settings ask for a lasting one, which fails.
class UserHiveAside {
 public:
  UserHiveAside() {
#ifdef _WIN32
    HKEY aside = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kAsideKey, 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &aside, nullptr) != ERROR_SUCCESS) {
      return;
    }
    overridden_ = RegOverridePredefKey(HKEY_CURRENT_USER, aside) == ERROR_SUCCESS;
    RegCloseKey(aside);
#endif
  }
  ~UserHiveAside() {
#ifdef _WIN32
    if (overridden_) RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, kAsideKey);
    RegDeleteKeyW(HKEY_CURRENT_USER, kAsideKey);
#endif
  }
  UserHiveAside(const UserHiveAside&) = delete;
  UserHiveAside& operator=(const UserHiveAside&) = delete;

#ifdef _WIN32
 private:
  bool overridden_ = false;
#endif
};

}  // namespace

OwnFileDialog::OwnFileDialog(QWidget* parent, const QString& caption, const QString& folder) {
  KeepQtSettingsOffDisk();
  const UserHiveAside aside;
  dialog_ = std::make_unique<QFileDialog>(parent, caption, folder);
  // Where the platform has a dialog of its own (Windows), Qt builds its widgets, and reads its
  // settings for them, only when the dialog is told not to use it: here, while they are aside.
  dialog_->setOption(QFileDialog::DontUseNativeDialog);
}

OwnFileDialog::~OwnFileDialog() {
  const UserHiveAside aside;
  dialog_.reset();
}

void KeepQtSettingsOffDisk() {
  static const bool kept = [] {
    // QSettings makes the folder of a file before it writes one. Under the program file, which
    // is no folder, none can be made, so that not even a temporary file or a lock is tried. Qt's
    // dialogs take the native format, which on Linux is the INI file; Windows' registry has no
    // path to move.
    const QString noFolder = QCoreApplication::applicationFilePath() + QStringLiteral("/unkept");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, noFolder);
    return true;
  }();
  static_cast<void>(kept);
}

void SetUpOwnFileDialog(QFileDialog& dialog, const char* objectName, QFileDialog::AcceptMode mode,
                        QFileDialog::Options options) {
  KeepQtSettingsOffDisk();
  dialog.setObjectName(QString::fromLatin1(objectName));
  dialog.setOptions(dialog.options() | QFileDialog::DontUseNativeDialog | options);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
}

}  // namespace veltrano
