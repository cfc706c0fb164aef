#include "reporter/program_check.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/program_file.h"
#include "reporter/file_crc.h"
#include "reporter/reporter_settings.h"

namespace veltrano {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool ProgramFileIntact(int& argc, char** argv) {
  const ReporterSettings& settings = kReporterSettings;
  if (!settings.Enabled || !settings.CheckFileCrc) return true;
  const std::string path = ProgramFilePath();
  // A program file that cannot be read is not known to be damaged.
  if (path.empty() || CheckFileCrc(path) != FileCrcState::Damaged) return true;
  QApplication app(argc, argv);
  const QString name = QFileInfo(QString::fromLocal8Bit(path)).fileName();
  QString title = Utf8(settings.TitleBar);
  title.replace(QStringLiteral("%appname%"), name);
  QString text = Utf8(settings.BitFaultMsg);
  text.replace(QStringLiteral("%modname%"), name);
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("BitFaultBox"));
  box.exec();
  return false;
}

}  // namespace veltrano
