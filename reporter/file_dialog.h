// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

namespace veltrano {

// Sets dialog up as a file dialog of the program's own rather than the system's, so that it shows
// the program's texts and tests and tools find it by its objectName: named objectName, for mode,
// taking a name that need not exist yet, with options on top of the ones it has; Qt's own
// settings are kept off the disk from then on (KeepQtSettingsOffDisk). Never throws.
// The reporter's save dialog and the window's open dialog are both made this way.
void SetUpOwnFileDialog(QFileDialog& dialog, const char* objectName, QFileDialog::AcceptMode mode,
                        QFileDialog::Options options);

// Keeps the user's settings of Qt's native and INI formats, where Qt's file dialog keeps its view,
// columns and recent folders (as the organisation "QtProject"), off every file for the rest of
// the process: nothing of the user's is read, and nothing is written (what Qt sets stays in
// memory), so that the program leaves no ~/.config/QtProject.conf. The program keeps what it
// wants of a dialog's state in its own settings (QFileDialog::saveState). On Windows, whose
// native format is the registry, Qt still keeps it under HKEY_CURRENT_USER\Software\QtProject.
// Needs the application object; calling it again does nothing. Never throws.
void KeepQtSettingsOffDisk();

}  // namespace veltrano
