// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/file_dialog.h"

#include <QCoreApplication>
#include <QSettings>

namespace veltrano {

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
