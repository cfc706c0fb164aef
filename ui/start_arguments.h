// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace veltrano {

class TfrmUserDb;

// Returns the input file that the command line names, made absolute against the working folder
// and in the system's separators; empty text when it names none. arguments: the command line as
// QCoreApplication::arguments() gives it, the program first and Qt's own options taken out. The
// file is the first argument that does not begin with '-', or the one after "--"; other options
// and further arguments are ignored. Never throws.
QString StartFile(const QStringList& arguments);

// Puts the input file that arguments name (see StartFile) into the window's path field, in place
// of what the creation put there; without one the window stays as it is. Never throws.
void ApplyStartArguments(TfrmUserDb& window, const QStringList& arguments);

}  // namespace veltrano
