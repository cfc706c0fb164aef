// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/veltrano_application.h"

#include <QMessageBox>
#include <exception>

#include "errors/errors.h"
#include "platform/system_text.h"
#include "ui/program_title.h"

namespace veltrano {

namespace {

const QEvent::Type kFailureEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Throws the failure it carries when it receives its event: inside notify, with no Qt frame
// between the throw and the catch but the plain delivery of one event.
class FailureCarrier : public QObject {
 public:
  explicit FailureCarrier(std::exception_ptr failure) : failure_(std::move(failure)) {}
  bool event(QEvent* event) override {
    if (event->type() != kFailureEvent) return QObject::event(event);
    std::rethrow_exception(failure_);
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace

void RunHandler(const std::function<void()>& body) {
  std::exception_ptr failure;
  try {
    body();
    return;
  } catch (...) {
    failure = std::current_exception();
  }
  FailureCarrier carrier(std::move(failure));
  QEvent event(kFailureEvent);
  QCoreApplication::sendEvent(&carrier, &event);
}

VeltranoApplication::VeltranoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeltranoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const EAbort&) {
    // A silent failure by its nature: the handler ends and nobody is told.
  } catch (const std::exception& failure) {
    Report(SystemText(failure.what()));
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
