// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/reporter_application.h"

#include "platform/program_file.h"

namespace veltrano {

namespace {

// QApplication removes its own options from argv; the restart needs the command line as given.
QStringList& KeptCommandLine() {
  static QStringList arguments;
  return arguments;
}

int& KeepCommandLine(int& argc, char** argv) {
  KeptCommandLine().clear();
  for (int i = 1; i < argc; ++i) KeptCommandLine().append(QString::fromLocal8Bit(argv[i]));
  return argc;
}

}  // namespace

ReporterApplication::ReporterApplication(int& argc, char** argv)
    : QApplication(KeepCommandLine(argc, argv), argv),
      // The path is UTF-8, also on Windows, where the code page would hold few names.
      reporter_(QString::fromUtf8(ProgramFilePath()), KeptCommandLine()) {}

ReporterApplication::ReporterApplication(int& argc, char** argv,
                                         const QStringList& restartArguments)
    : QApplication(argc, argv), reporter_(QString::fromUtf8(ProgramFilePath()), restartArguments) {}

bool ReporterApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reporter_.HandleCurrentException();
    return false;
  }
}

}  // namespace veltrano
