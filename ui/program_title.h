// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace veltrano {

// Returns the program's title as derived from the path of its program file: the folder dropped,
// the name cut before its first ".", the first character kept and the rest in lower case
// ("CONVERT.EXE" gives "Convert"). Never throws.
QString ProgramTitleFromPath(const QString& programFilePath);

// Returns the title of the running program (see ProgramTitleFromPath).
QString ProgramTitle();

}  // namespace veltrano
