#include "reporter/setting_text.h"

namespace veltrano {

QString SettingText(std::string_view setting) {
  return QString::fromUtf8(setting.data(), static_cast<qsizetype>(setting.size()));
}

QString SettingText(std::string_view setting, const QString& programFileName) {
  return SettingText(setting).replace(QStringLiteral("%appname%"), programFileName);
}

}  // namespace veltrano
