#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace veltrano::test {

// Answers the next modal window of the given objectName once it is up: polls from the event loop
// that the modal window runs, calls answer with it, and stops. Keep the object alive until the
// modal window has been answered.
class ModalAnswer : public QObject {
 public:
  ModalAnswer(const char* objectName, std::function<void(QWidget&)> answer)
      : name_(QString::fromLatin1(objectName)), answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswer::Poll);
    timer_.start(10);
  }

  bool Answered() const { return answered_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != name_ || !modal->isVisible()) return;
    timer_.stop();
    answered_ = true;
    answer_(*modal);
  }

  QString name_;
  std::function<void(QWidget&)> answer_;
  QTimer timer_;
  bool answered_ = false;
};

}  // namespace veltrano::test
