// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ui/file_manager.h"

namespace veltrano {

bool ShowInFileManager(const QString& path) {
  // No common way to select a file exists among the desktops' file managers: the folder opens.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

}  // namespace veltrano
