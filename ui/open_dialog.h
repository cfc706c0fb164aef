// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace veltrano {

// The file types of the open dialog, in the order shown.
enum class OpenFileType { Bin, Csv, All };

// Completes a name typed into the open dialog to the path the dialog returns: made absolute with
// folder; a name whose extension the system does not know gets "." (unless it ends in one) and
// "Bin" or "Csv" for type, unless it already ends in that extension in any letter case (All files
// append nothing); a file of
// that name in another letter case in the folder is returned as it is written there; a symbolic
// link is returned as its target. The file need not exist. Never throws.
QString CompleteTypedName(const QString& folder, const QString& typed, OpenFileType type);

// The file-open dialog of the main window. Its window is built anew for every Execute.
class OpenDialog {
 public:
  // The objectName of the dialog's window, for tests and tools that answer it.
  static constexpr const char* kWindowName = "RzOpenDialog";

  // In the program's language, as it was when the dialog was made.
  QString Title = DefaultTitle();
  // Pairs of caption and pattern, as "BIN|*.Bin|CSV|*.Csv|All files|*", the last caption in the
  // program's language, as it was when the dialog was made.
  QString Filter = DefaultFilter();
  // The file type selected when the dialog opens, counted from 1 in Filter's order; Execute sets
  // it to the one selected when the user confirmed.
  int FilterIndex = 1;
  // Never used: a file type is always selected, and its extension is the one appended.
  QString DefaultExt = QStringLiteral("*.bin");
  // The folder the dialog opens in while no file has been picked; then the folder of FileName
  // takes its place, so that the name field and the folder shown agree. Empty: the current folder.
  QString InitialDir;
  // The file picked last; empty until the user confirms one.
  QString FileName;
  // The dialog's own state (view, columns, side bar, recent folders) as Execute left it, for the
  // caller to keep in its settings; the next Execute starts from it. Empty: Qt's defaults.
  QByteArray State;

  // The title and the file types a new dialog has. Never throws.
  static QString DefaultTitle();
  static QString DefaultFilter();
  // The FilterIndex for a file: CSV's for a name ending in ".csv" in any letter case, else BIN's.
  // Never throws.
  static int FilterIndexFor(const QString& file);

  // Shows the dialog modally: in the folder of FileName when a file has been picked, else in
  // InitialDir, else in the current folder; with FileName's name in its name field and the file
  // type FilterIndex selected. Returns true and sets FileName (in native separators) and
  // FilterIndex when the user confirms a file, which also makes the folder shown the process's
  // current folder; false when the user cancels. Never throws.
  bool Execute();
};

}  // namespace veltrano
