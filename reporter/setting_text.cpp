// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/setting_text.h"

#include <QCoreApplication>
#include <string>

namespace veltrano {

QString SettingText(std::string_view setting) {
  return QString::fromUtf8(setting.data(), static_cast<qsizetype>(setting.size()));
}

QString SettingText(std::string_view setting, const QString& programFileName) {
  return SettingText(setting).replace(QStringLiteral("%appname%"), programFileName);
}

QString ShownText(std::string_view setting) {
  // The settings' texts are the source texts of their translations, marked in reporter_settings.h.
  return QCoreApplication::translate("veltrano::ReporterSettings", std::string(setting).c_str());
}

QString ShownText(std::string_view setting, const QString& programFileName) {
  return ShownText(setting).replace(QStringLiteral("%appname%"), programFileName);
}

}  // namespace veltrano
