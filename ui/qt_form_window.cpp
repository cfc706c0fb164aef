#include "ui/qt_form_window.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace veltrano {

namespace {

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace

QMargins QtFormWindow::FrameMargins() const {
  const QRect frame = window_.frameGeometry();
  const QRect client = window_.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

Rect QtFormWindow::CurrentRect() const { return ToRect(window_.frameGeometry()); }

Rect QtFormWindow::NormalRect() const {
  const Qt::WindowStates states = window_.windowState();
  if (!(states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    return CurrentRect();
  }
  return ToRect(window_.normalGeometry().marginsAdded(FrameMargins()));
}

void QtFormWindow::SetNormalRect(const Rect& rect) {
  const QMargins margins = FrameMargins();
  if (!margins.isNull()) {
    window_.setGeometry(
        QRect(rect.left, rect.top, rect.Width(), rect.Height()).marginsRemoved(margins));
    return;
  }
  // The frame is not known yet (a window manager adds it when the window is mapped): move()
  // places a top-level window by its frame, the size stays the client's.
  window_.move(rect.left, rect.top);
  window_.resize(rect.Width(), rect.Height());
}

void QtFormWindow::PlaceFrameAt(const QPoint& topLeft) {
  const QMargins margins = FrameMargins();
  if (margins.isNull()) {
    window_.move(topLeft);
  } else {
    window_.setGeometry(QRect(topLeft, window_.frameGeometry().size()).marginsRemoved(margins));
  }
}

bool QtFormWindow::IsMaximized() const { return window_.isMaximized(); }

void QtFormWindow::Maximize() {
  window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

bool QtFormWindow::HasSizeableFrame() const {
  return !(window_.windowFlags() & Qt::MSWindowsFixedSizeDialogHint) &&
         window_.minimumSize() != window_.maximumSize();
}

bool QtFormWindow::MonitorContains(int x, int y) const {
  return QGuiApplication::screenAt(QPoint(x, y)) != nullptr;
}

void QtFormWindow::UseDesignedPosition() {
  // A window that was moved stands where its coordinates put it, not where the window manager
  // would place it.
  window_.setAttribute(Qt::WA_Moved);
}

void QtFormWindow::ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QString::fromLocal8Bit(message),
                  QMessageBox::Ok, &window_);
  box.setObjectName(QString::fromLatin1(kErrorBoxName));
  box.exec();
}

}  // namespace veltrano
