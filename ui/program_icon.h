// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace veltrano {

// The desktop's name for the program: the name of its menu entry (without ".desktop"), of its
// icon in the icon theme and of its AppStream data.
QString ApplicationId();

// Returns the program's icon, built into the program in every size that the menu entry installs
// (16 to 256 pixels), so that the window shows it wherever the program was started from. Never
// throws.
QIcon ProgramIcon();

// Gives the application the program's icon, for every window of it, and the name of its menu
// entry, which a desktop uses to group the windows under the entry. Call once the application
// object exists.
void SetProgramIdentity();

}  // namespace veltrano
