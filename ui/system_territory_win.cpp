// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "ui/system_territory.h"

namespace veltrano {

QString SystemTerritory() {
  // The location of the region settings, which a Windows user sets apart from the language.
  const GEOID nation = GetUserGeoID(GEOCLASS_NATION);
  if (nation == GEOID_NOT_AVAILABLE) return {};
  wchar_t code[8] = {};
  const int length = GetGeoInfoW(nation, GEO_ISO2, code, 8, 0);
  if (length <= 1) return {};
  return QString::fromWCharArray(code, length - 1);
}

}  // namespace veltrano
