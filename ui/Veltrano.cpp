// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/file_dialog.h"
#include "reporter/program_check.h"
#include "reporter/program_language.h"
#include "reporter/reporter_application.h"
#include "ui/program_icon.h"
#include "ui/program_title.h"
#include "ui/start_arguments.h"
#include "ui/uVeltrano.h"

// The start: the program file's check before any window exists, the application object with the
// exception reporter, the user's language, the main window with the file the command line names,
// the event loop until the window closes.
int main(int argc, char** argv) {
  // Qt reads only what comes before "--": a file named -stylesheet=x.qss after it is the file.
  veltrano::StartArguments arguments(argc, argv);
  if (!veltrano::ProgramFileIntact(arguments.QtArgc(), arguments.QtArgv())) return 0;
  veltrano::ReporterApplication app(arguments.QtArgc(), arguments.QtArgv(), arguments.All());
  const veltrano::ProgramTranslations translations(veltrano::ChosenLanguage());
  // Before any dialog: not even the first one reads what other programs left in QtProject.conf.
  veltrano::KeepQtSettingsOffDisk();
  QApplication::setApplicationName(veltrano::ProgramTitle());
  veltrano::SetProgramIdentity();
  veltrano::TfrmUserDb window;
  veltrano::frmUserDb = &window;
  veltrano::ApplyStartArguments(window, arguments.File());
  window.show();
  const int exitCode = QApplication::exec();
  veltrano::frmUserDb = nullptr;
  return exitCode;
}
