// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace veltrano {

// Returns the ISO 3166 code of the user's own country as the system is set up ("DE"), or empty
// where it names none (the C locale). Never throws.
QString SystemTerritory();

}  // namespace veltrano
