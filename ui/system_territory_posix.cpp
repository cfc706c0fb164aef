// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_territory.h"

#include <QLocale>

namespace veltrano {

QString SystemTerritory() {
  // The locale's territory: LANG=de_DE.UTF-8 gives Germany, LANG=C none.
  const QLocale::Territory territory = QLocale::system().territory();
  return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory);
}

}  // namespace veltrano
