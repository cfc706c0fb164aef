#pragma once

#include <QApplication>
#include <functional>

namespace veltrano {

// The application object until the exception reporter takes its place: every failure that leaves
// an event handler ends there and is shown in a plain box, so that the handlers may throw.
class VeltranoApplication : public QApplication {
 public:
  // Receives the message of a failure that left a handler; the default shows a plain box.
  using FailureSink = std::function<void(const QString& message)>;

  VeltranoApplication(int& argc, char** argv);

  // Replaces where failures go (tests record them instead of opening a box).
  void SetFailureSink(FailureSink sink) { sink_ = std::move(sink); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void Report(const QString& message);
  FailureSink sink_;
};

}  // namespace veltrano
