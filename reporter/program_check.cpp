// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/program_check.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/program_file.h"
#include "reporter/file_crc.h"
#include "reporter/program_language.h"
#include "reporter/reporter_settings.h"
#include "reporter/setting_text.h"

namespace veltrano {

bool ProgramFileIntact(int& argc, char** argv) {
  const ReporterSettings& settings = kReporterSettings;
  if (!settings.Enabled || !settings.CheckFileCrc) return true;
  const std::string path = ProgramFilePath();
  // A program file that cannot be read is not known to be damaged.
  if (path.empty() || CheckFileCrc(path) != FileCrcState::Damaged) return true;
  QApplication app(argc, argv);
  const ProgramTranslations translations(ChosenLanguage());
  // The path is UTF-8, also on Windows (the wide API's name, converted).
  const QString name = QFileInfo(QString::fromUtf8(path)).fileName();
  const QString title = SettingText(settings.TitleBar, name);
  QString text = ShownText(settings.BitFaultMsg);
  text.replace(QStringLiteral("%modname%"), name);
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("BitFaultBox"));
  box.exec();
  return false;
}

}  // namespace veltrano
