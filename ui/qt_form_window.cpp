// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_form_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/system_text.h"

namespace veltrano {

namespace {

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

// How often and how long an exposed window waits for Qt to tell its frame, and then to report
// the frame where it was put. A window manager answers within milliseconds; the first wait only
// runs out on a display without one.
constexpr int kFrameCheckMs = 20;
constexpr int kFrameChecks = 100;

}  // namespace

QtFormWindow::QtFormWindow(QWidget& window, QPoint designedCorner)
    : window_(window), designedCorner_(designedCorner), frameWait_(new QTimer(this)) {
  window_.installEventFilter(this);
  frameWait_->setInterval(kFrameCheckMs);
  connect(frameWait_, &QTimer::timeout, this, [this] { Check(true); });
}

QMargins QtFormWindow::FrameMargins() const {
  const QRect frame = window_.frameGeometry();
  const QRect client = window_.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

bool QtFormWindow::FrameKnown() const {
  // While a window manager builds its frame, Qt may measure the frame's first, tiny window and
  // report sides of negative width: no frame has them.
  const QMargins m = FrameMargins();
  return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

Rect QtFormWindow::CurrentRect() const {
  if (!Framed()) unframedSize_ = window_.size();
  return ToRect(window_.frameGeometry());
}

Rect QtFormWindow::NormalRect() const {
  if (!(window_.windowState() & kNotNormal)) return ToRect(window_.frameGeometry());
  // normalGeometry() is the client area the window returns to; its frame is the one it had there.
  return ToRect(window_.normalGeometry().marginsAdded(normalMargins_.value_or(FrameMargins())));
}

void QtFormWindow::SetNormalRect(const Rect& rect) {
  const QRect frame(rect.left, rect.top, static_cast<int>(rect.Width()),
                    static_cast<int>(rect.Height()));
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
  // frame, and asks the window manager to do so when it maps the window. The widget is moved to
  // the same point first: showing it hands its own rectangle to the native window when the two
  // differ, which would place the client area again.
  window_.move(topLeft);
  if (QWindow* native = window_.windowHandle()) native->setFramePosition(topLeft);
}

void QtFormWindow::Check(bool tick) {
  if (stage_ == Stage::Unframed) {
    if (FrameKnown()) {
      ApplyPendingFrame();
    } else if (tick && ++checks_ >= kFrameChecks) {
      // Nothing frames the window: its client area stands where the frame was asked to be.
      Settle();
    }
    if (stage_ != Stage::Placing) return;
  }
  if (stage_ == Stage::Placing &&
      (window_.frameGeometry() == target_ || (tick && ++checks_ >= kFrameChecks))) {
    Settle();
  }
}

void QtFormWindow::ApplyPendingFrame() {
  checks_ = 0;
  if (!pending_) {
    Settle();
    return;
  }
  stage_ = Stage::Placing;
  const QMargins margins = FrameMargins();
  const QRect frame = pending_->frame;
  const QSize size(
      pending_->keepWidth ? window_.width() : frame.width() - margins.left() - margins.right(),
      pending_->keepHeight ? window_.height() : frame.height() - margins.top() - margins.bottom());
  target_ = QRect(frame.topLeft(), size.grownBy(margins));
  // The window stays placed by its frame: switching an X11 window to client placement races with
  // the window manager reading the new rule. A resize alone may take the frame's corner along to
  // the client's old one, so the corner is set again after it.
  if (window_.size() != size) window_.resize(size);
  if (window_.frameGeometry() != target_) {
    if (QWindow* native = window_.windowHandle()) native->setFramePosition(frame.topLeft());
  }
  if (!frameWait_->isActive()) frameWait_->start();
}

void QtFormWindow::Settle() {
  frameWait_->stop();
  stage_ = Stage::Settled;
  pending_.reset();
  RememberNormalMargins();
  // Maximized only now, so that the window returns to the placed rectangle.
  FinishPendingMaximize();
}

void QtFormWindow::RememberNormalMargins() {
  if (FrameKnown() && !(window_.windowState() & kNotNormal)) normalMargins_ = FrameMargins();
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
        if (stage_ == Stage::Settled) {
          RememberNormalMargins();
        } else {
          Check(false);
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
    if (stage_ == Stage::Unframed && !frameWait_->isActive()) {
      // Mapped: the frame is known now or shortly.
      checks_ = 0;
      frameWait_->start();
      Check(false);
    } else {
      // Placed before it was mapped (on Windows): the maximize waited for the window's exposure.
      FinishPendingMaximize();
    }
  }
  return false;
}

bool QtFormWindow::IsMaximized() const { return maximizePending_ || window_.isMaximized(); }

void QtFormWindow::Maximize() {
  // A window that is mapped maximized never had its normal rectangle on the screen: a window
  // manager (Wine's windows on X11 have one) then knows no place to return it to, and an
  // un-maximize puts it where the manager likes. So the window is first shown where it stands,
  // and maximized once exposed; Windows itself, where the frame is known before that, needs no
  // more than the same order.
  if ((stage_ != Stage::Settled && pending_) || !Exposed()) {
    maximizePending_ = true;
    return;
  }
  MaximizeNow();
}

bool QtFormWindow::Exposed() const {
  const QWindow* native = window_.windowHandle();
  return native && native->isExposed();
}

void QtFormWindow::FinishPendingMaximize() {
  if (!maximizePending_ || stage_ != Stage::Settled || !Exposed()) return;
  maximizePending_ = false;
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

bool QtFormWindow::PositionKnown() const {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Point QtFormWindow::DesignedCorner() const { return {designedCorner_.x(), designedCorner_.y()}; }

void QtFormWindow::ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), SystemText(message),
                  QMessageBox::Ok, &window_);
  box.setObjectName(QString::fromLatin1(kErrorBoxName));
  box.exec();
}

}  // namespace veltrano
