// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QtTest>

namespace veltrano::test {

// The name field of one of the program's file dialogs (Qt's own, not the system's).
inline QLineEdit* FileNameField(QWidget& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types name (a name in the dialog's folder, or a whole path) into the dialog's name field, as a
// user does. Not QFileDialog::selectFile: once the dialog is up, Qt leaves the field alone while it
// has the keyboard focus, and whether it has it yet depends on when the window manager (or the
// offscreen platform) got round to activating the dialog.
inline void TypeFileName(QWidget& dialog, const QString& name) {
  if (QLineEdit* field = FileNameField(dialog)) field->setText(name);
}

// The name the dialog proposes as the user meets it: in the name field once that has the keyboard
// focus. Null when the field never gets it.
inline QString NameProposedWithFocus(QWidget& dialog) {
  QLineEdit* field = FileNameField(dialog);
  if (field == nullptr || !QTest::qWaitFor([field] { return field->hasFocus(); })) return {};
  return field->text();
}

}  // namespace veltrano::test
