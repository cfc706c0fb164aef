// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>

#include "reporter/program_language.h"

namespace veltrano {

QString SystemLanguageName() {
  // The locale of the messages: LANG=de_DE.UTF-8 gives de_DE, LANG=C gives C.
  return QLocale::system().name();
}

}  // namespace veltrano
