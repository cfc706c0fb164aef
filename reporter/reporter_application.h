// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include "reporter/exception_reporter.h"

namespace veltrano {

// The program's application object: every failure that leaves an event handler goes to its
// exception reporter, and the event loop goes on afterwards.
class ReporterApplication : public QApplication {
 public:
  // Takes the command line like QApplication; the reporter keeps it as given, before Qt removes
  // its own options, for a restart with the same command line.
  ReporterApplication(int& argc, char** argv);
  // Takes argc and argv like QApplication; a restart gives the new instance restartArguments
  // (the command line after the program) in their place, where Qt was given only a part of it.
  ReporterApplication(int& argc, char** argv, const QStringList& restartArguments);

  // Dispatches event to receiver; a failure that leaves the handler goes to the reporter, and the
  // event counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;

  ExceptionReporter& Reporter() { return reporter_; }

 private:
  ExceptionReporter reporter_;
};

}  // namespace veltrano
