#pragma once

#include <QFileDialog>

namespace veltrano {

// Sets dialog up as a file dialog of the program's own rather than the system's, so that it shows
// the program's texts and tests and tools find it by its objectName: named objectName, for mode,
// taking a name that need not exist yet, with options on top of the ones it has. Never throws.
// The reporter's save dialog and the window's open dialog are both made this way.
void SetUpOwnFileDialog(QFileDialog& dialog, const char* objectName, QFileDialog::AcceptMode mode,
                        QFileDialog::Options options);

}  // namespace veltrano
