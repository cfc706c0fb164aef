// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "reporter/program_language.h"

namespace veltrano {

QString SystemLanguageName() {
  // The language of Windows' own menus and dialogs, which a user sets apart from the formats.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  const int length = LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (length <= 1) return {};
  return QString::fromWCharArray(name, length - 1);
}

}  // namespace veltrano
