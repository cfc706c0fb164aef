#include "ui/qt_form_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace veltrano {

namespace {

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace

QtFormWindow::QtFormWindow(QWidget& window) : window_(window) { window_.installEventFilter(this); }

QMargins QtFormWindow::FrameMargins() const {
  const QRect frame = window_.frameGeometry();
  const QRect client = window_.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

Rect QtFormWindow::CurrentRect() const {
  if (pending_) return ToRect(pending_->frame);
  if (!Framed()) unframedSize_ = window_.size();
  return ToRect(window_.frameGeometry());
}

Rect QtFormWindow::NormalRect() const {
  if (pending_) return ToRect(pending_->frame);
  if (!(window_.windowState() & kNotNormal)) return ToRect(window_.frameGeometry());
  // normalGeometry() is the client area the window returns to; its frame is the one it had there.
  return ToRect(window_.normalGeometry().marginsAdded(normalMargins_.value_or(FrameMargins())));
}

void QtFormWindow::SetNormalRect(const Rect& rect) {
  const QRect frame(rect.left, rect.top, rect.Width(), rect.Height());
  if (Framed()) {
    window_.setGeometry(frame.marginsRemoved(FrameMargins()));
    return;
  }
  WatchNativeWindow();
  PendingFrame pending{frame};
  if (unframedSize_) {
    pending.keepWidth = frame.width() == unframedSize_->width();
    pending.keepHeight = frame.height() == unframedSize_->height();
  }
  pending_ = pending;
  // Until the frame is known the client takes the frame's size; the corner is right already.
  window_.resize(frame.size());
  PlaceFrameAt(frame.topLeft());
}

void QtFormWindow::PlaceFrameAt(const QPoint& topLeft) {
  if (Framed()) {
    window_.setGeometry(
        QRect(topLeft, window_.frameGeometry().size()).marginsRemoved(FrameMargins()));
    return;
  }
  // QWidget::move() on a created window places its client area; the native window places its
  // frame, and asks the window manager to do so when it maps the window.
  window_.setAttribute(Qt::WA_Moved);
  if (QWindow* native = window_.windowHandle()) {
    native->setFramePosition(topLeft);
  } else {
    window_.move(topLeft);
  }
}

void QtFormWindow::Settle() {
  framed_ = true;
  if (pending_) {
    const PendingFrame pending = *pending_;
    pending_.reset();
    const QMargins margins = FrameMargins();
    QRect client = pending.frame.marginsRemoved(margins);
    if (pending.keepWidth) client.setWidth(window_.width());
    if (pending.keepHeight) client.setHeight(window_.height());
    if (client != window_.geometry()) window_.setGeometry(client);
  }
  RememberNormalMargins();
  if (maximizePending_) {
    maximizePending_ = false;
    MaximizeNow();
  }
}

void QtFormWindow::RememberNormalMargins() {
  const QMargins margins = FrameMargins();
  if (!margins.isNull() && !(window_.windowState() & kNotNormal)) normalMargins_ = margins;
}

void QtFormWindow::WatchNativeWindow() {
  if (watchingNative_) return;
  if (QWindow* native = window_.windowHandle()) {
    native->installEventFilter(this);
    watchingNative_ = true;
  }
}

bool QtFormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Show:
        WatchNativeWindow();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The window manager tells the frame along with the window's new place.
        if (!framed_ && !FrameMargins().isNull()) {
          Settle();
        } else {
          RememberNormalMargins();
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::Expose && !framed_) {
    // Mapped and framed: from now on Qt's frame rectangle is the real one.
    auto* native = static_cast<QWindow*>(watched);
    if (native->isExposed()) Settle();
  }
  return false;
}

bool QtFormWindow::IsMaximized() const { return maximizePending_ || window_.isMaximized(); }

void QtFormWindow::Maximize() {
  if (pending_) {
    maximizePending_ = true;
    return;
  }
  MaximizeNow();
}

void QtFormWindow::MaximizeNow() {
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
