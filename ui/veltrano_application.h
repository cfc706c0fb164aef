// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>

namespace veltrano {

// A plain application object for running the window without the exception reporter (its tests,
// tools): every failure that leaves an event handler ends in its notify and is shown in a plain
// box, or handed to a sink.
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

// Runs the body of an event handler. A failure that leaves it is delivered to the application's
// own failure handling (the catch in its notify, this class's or the exception reporter's) as an
// event of its own, so that it never unwinds through the dispatch code of Qt, whose libraries are
// built without exception support. Throws only when the application object catches nothing.
void RunHandler(const std::function<void()>& body);

}  // namespace veltrano
