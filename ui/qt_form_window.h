// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "settings/form_state.h"

class QTimer;
class QWidget;

namespace veltrano {

// The placement keeper's view of a Qt top-level window. The stored rectangle is the window's
// frame; for a maximized or minimized window it is the frame around its normal geometry.
//
// The frame is only known once the window system has framed the window. On Windows that is when
// the native window is created, so a rectangle is applied at once. Under an X11 window manager it
// is when the manager maps the window: until then Qt's frame and client rectangles are the same.
// A rectangle set before that puts the frame's corner in place and is finished as soon as Qt
// tells the frame, which is at the window's first exposure or shortly after it; a maximize asked
// for meanwhile follows once the window stands there, so that the window manager and Qt keep the
// right normal rectangle to return to. A window placed before it was mapped (on Windows) is
// maximized only once it is exposed: mapped maximized, it never stood at its normal rectangle, and
// a window manager around Wine's windows would return it elsewhere. A window that stays unframed a
// while after its exposure has no window manager around it: its client area is its frame, placed
// already.
//
// Under Wayland the compositor places every window and tells no client where: Qt reports each
// top-level window at 0,0 whatever was asked for.
class QtFormWindow : public QObject, public FormWindow {
 public:
  // Keeps window, whose frame stands at designedCorner until a stored placement moves it.
  QtFormWindow(QWidget& window, QPoint designedCorner);

  Rect CurrentRect() const override;
  Rect NormalRect() const override;
  void SetNormalRect(const Rect& rect) override;
  bool IsMaximized() const override;
  void Maximize() override;
  bool HasSizeableFrame() const override;
  bool MonitorContains(int x, int y) const override;
  void UseDesignedPosition() override;
  void ShowErrorBox(const std::string& message) override;
  // False on Qt's Wayland platforms (wayland, wayland-egl, ...): Qt offers no way to ask.
  bool PositionKnown() const override;
  Point DesignedCorner() const override;

  // Puts the window's frame (not its client area) at topLeft, also before the frame is known.
  void PlaceFrameAt(const QPoint& topLeft);

  // The objectName of the error box, for tests that answer it.
  static constexpr const char* kErrorBoxName = "FormStateErrorBox";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A frame rectangle waiting for the frame to be known. A side whose length equals the one the
  // window reported while unframed is the window's own length kept, not a frame length: the
  // keeper fills missing edges from the current size.
  struct PendingFrame {
    QRect frame;
    bool keepWidth = false;
    bool keepHeight = false;
  };

  enum class Stage {
    Unframed,  // shown, the frame not known yet
    Placing,   // the frame known, the pending rectangle applied and not reported back yet
    Settled,
  };

  // The frame's width on each side, as far as the window system has told it.
  QMargins FrameMargins() const;
  // Whether the window system has told a frame that can be.
  bool FrameKnown() const;
  bool Framed() const { return stage_ != Stage::Unframed || FrameKnown(); }
  void WatchNativeWindow();
  // Moves the start on; tick counts one more period of waiting.
  void Check(bool tick);
  void ApplyPendingFrame();
  // Placed, or nothing frames the window: the maximize asked for meanwhile follows.
  void Settle();
  void RememberNormalMargins();
  bool Exposed() const;
  // Maximizes the window when a maximize waits and the window is placed and exposed.
  void FinishPendingMaximize();
  void MaximizeNow();

  QWidget& window_;
  QPoint designedCorner_;
  QTimer* frameWait_;
  int checks_ = 0;
  bool watchingNative_ = false;
  Stage stage_ = Stage::Unframed;
  std::optional<PendingFrame> pending_;
  QRect target_;
  bool maximizePending_ = false;
  // What CurrentRect() reported as the size while the frame was unknown.
  mutable std::optional<QSize> unframedSize_;
  // The frame around the normal (not maximized) window: a maximized frame may have other sides.
  std::optional<QMargins> normalMargins_;
};

}  // namespace veltrano
