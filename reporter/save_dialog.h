// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace veltrano {

// The objectName of the reporter's save dialog, for tests that answer it.
inline constexpr const char* kSaveDialogName = "SaveDialog";

// Asks where to save a bug report: a dialog titled title, in folder, proposing fileName, with
// its texts in German like the rest of the reporter. An existing file is no reason to ask again:
// the report is added to it, nothing is replaced. Returns the chosen path, or empty text when the
// user cancels.
QString AskBugReportSavePath(QWidget* parent, const QString& title, const QString& folder,
                             const QString& fileName);

}  // namespace veltrano
