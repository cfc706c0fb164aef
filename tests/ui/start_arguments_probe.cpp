// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the application object as the program's main does and prints, one per line, what it made
// of the command line: the platform, the layout direction, the style sheet, the input file and
// the command line kept for a restart.
#include <QApplication>
#include <QTextStream>

#include "reporter/reporter_application.h"
#include "ui/engine_names.h"
#include "ui/start_arguments.h"

int main(int argc, char** argv) {
  veltrano::StartArguments arguments(argc, argv);
  veltrano::ReporterApplication app(arguments.QtArgc(), arguments.QtArgv(), arguments.All());
  QTextStream out(stdout);
  out << "platform " << QGuiApplication::platformName() << '\n'
      << "reverse " << (QGuiApplication::layoutDirection() == Qt::RightToLeft ? "yes" : "no")
      << '\n'
      << "style sheet " << app.styleSheet() << '\n'
      << "file " << veltrano::NameFromEngine(arguments.File()) << '\n'
      << "restart " << arguments.All().join(u'|') << '\n';
  return 0;
}
