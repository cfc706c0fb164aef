#include "ui/veltrano_application.h"

#include <QMessageBox>
#include <exception>

#include "conversion/errors.h"
#include "ui/program_title.h"

namespace veltrano {

VeltranoApplication::VeltranoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeltranoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const EAbort&) {
    // A silent failure by its nature: the handler ends and nobody is told.
  } catch (const std::exception& failure) {
    Report(QString::fromLocal8Bit(failure.what()));
  } catch (...) {
    Report(QStringLiteral("Unknown failure"));
  }
  return false;
}

void VeltranoApplication::Report(const QString& message) {
  if (sink_) {
    sink_(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, ProgramTitle(), message, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("FailureBox"));
  box.exec();
}

}  // namespace veltrano
