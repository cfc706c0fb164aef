// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_arguments.h"

#include <QDir>
#include <QFileInfo>

#include "ui/button_edit.h"
#include "ui/uVeltrano.h"

namespace veltrano {

QString StartFile(const QStringList& arguments) {
  QString file;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) {
      file = arguments.value(i + 1);
      break;
    }
    if (!argument.startsWith(u'-')) {
      file = argument;
      break;
    }
  }
  if (file.isEmpty()) return {};
  // Absolute, because the open dialog changes the working folder and because a Transform
  // remembers the input's folder for the next start, which may run anywhere.
  return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

void ApplyStartArguments(TfrmUserDb& window, const QStringList& arguments) {
  const QString file = StartFile(arguments);
  if (!file.isEmpty()) window.edtUserdbauswahl->setText(file);
}

}  // namespace veltrano
