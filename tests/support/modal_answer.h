// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace veltrano::test {

// Calls answer once with the next modal widget shown (the next one named name, when given); the
// answer must close it. Polls from the event loop that the modal widget runs and returns the
// timer that waits. The modal widgets that are up when the wait begins are never the next one: on
// a loaded machine the timer may fire while the caller's own modal widget is still up, or after it
// closed and before the one it opens has appeared.
inline QPointer<QTimer> OnNextModal(std::function<void(QWidget*)> answer,
                                    const QString& name = {}) {
  auto* timer = new QTimer(QCoreApplication::instance());
  QList<QPointer<QWidget>> upAlready;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isModal()) upAlready.append(widget);
  }
  QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer), name, upAlready] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || upAlready.contains(modal)) return;
    if (!name.isEmpty() && modal->objectName() != name) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start(5);
  return timer;
}

// The same wait as an object that tells whether the answer came, and stops waiting when it goes.
class ModalAnswer {
 public:
  ModalAnswer(const char* objectName, std::function<void(QWidget&)> answer)
      : timer_(OnNextModal(
            [this, answer = std::move(answer)](QWidget* modal) {
              answered_ = true;
              answer(*modal);
            },
            QString::fromLatin1(objectName))) {}
  ~ModalAnswer() { delete timer_.data(); }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  bool Answered() const { return answered_; }

 private:
  QPointer<QTimer> timer_;
  bool answered_ = false;
};

}  // namespace veltrano::test
