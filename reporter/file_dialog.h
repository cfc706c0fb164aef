// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <memory>

namespace veltrano {

// Sets dialog up as a file dialog of the program's own rather than the system's, so that it shows
// the program's texts and tests and tools find it by its objectName: named objectName, for mode,
// taking a name that need not exist yet, with options on top of the ones it has; Qt's own
// settings are kept off the disk from then on (KeepQtSettingsOffDisk). Never throws.
// The reporter's save dialog and the window's open dialog are both made this way.
void SetUpOwnFileDialog(QFileDialog& dialog, const char* objectName, QFileDialog::AcceptMode mode,
                        QFileDialog::Options options);

// A QFileDialog whose making and ending read and write nothing of Qt's own settings on Windows
// either: Qt's file dialog reads its view, columns and recent folders from the registry
// (HKEY_CURRENT_USER\Software\QtProject) when it is made and writes them there when it ends,
// where KeepQtSettingsOffDisk cannot move them. While it is made and while it ends, this process's
// HKEY_CURRENT_USER stands for an empty volatile key of its own, under which nothing lasting can
// be created, so that those reads find nothing and those writes fail unseen. It is a dialog of
// Qt's own widgets from the start (DontUseNativeDialog), since Qt builds them, and reads its
// settings, only then. Use it as the dialog itself (*, ->). Never throws beyond std::bad_alloc.
class OwnFileDialog {
 public:
  OwnFileDialog(QWidget* parent, const QString& caption, const QString& folder = {});
  ~OwnFileDialog();
  OwnFileDialog(const OwnFileDialog&) = delete;
  OwnFileDialog& operator=(const OwnFileDialog&) = delete;

  QFileDialog& operator*() const { return *dialog_; }
  QFileDialog* operator->() const { return dialog_.get(); }

 private:
  std::unique_ptr<QFileDialog> dialog_;
};

// Keeps the user's settings of Qt's native and INI formats, where Qt's file dialog keeps its view,
// columns and recent folders (as the organisation "QtProject"), off every file for the rest of
// the process: nothing of the user's is read, and nothing is written (what Qt sets stays in
// memory), so that the program leaves no ~/.config/QtProject.conf. The program keeps what it
// wants of a dialog's state in its own settings (QFileDialog::saveState). On Windows, whose
// native format is the registry, the dialog must be an OwnFileDialog for that.
// Needs the application object; calling it again does nothing. Never throws.
void KeepQtSettingsOffDisk();

}  // namespace veltrano
