// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_icon.h"

#include <QGuiApplication>

// The pictures are compiled into this static library: the program links them only when it is
// asked to.
static void InitIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace veltrano {

QString ApplicationId() { return QStringLiteral(VELTRANO_APP_ID); }

QIcon ProgramIcon() {
  InitIconResource();
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

void SetProgramIdentity() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(ApplicationId());
}

}  // namespace veltrano
