// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace veltrano {

// Returns a text of the reporter's settings, which are UTF-8, as Qt text. Never throws.
QString SettingText(std::string_view setting);

// Returns the setting's text with every "%appname%" replaced by programFileName (the program
// file's name with its extension). Never throws.
QString SettingText(std::string_view setting, const QString& programFileName);

// Returns a text of the settings that the user reads (a box's text, a button, a title) in the
// program's language: its translation where one is installed, else the setting itself. Never
// throws.
QString ShownText(std::string_view setting);

// ShownText with every "%appname%" replaced by programFileName. Never throws.
QString ShownText(std::string_view setting, const QString& programFileName);

}  // namespace veltrano
