#pragma once

#include <QMargins>
#include <QPoint>

#include "settings/form_state.h"

class QWidget;

namespace veltrano {

// The placement keeper's view of a Qt top-level window. The stored rectangle is the window's
// frame; for a maximized or minimized window it is the frame around its normal geometry.
class QtFormWindow : public FormWindow {
 public:
  explicit QtFormWindow(QWidget& window) : window_(window) {}

  Rect CurrentRect() const override;
  Rect NormalRect() const override;
  void SetNormalRect(const Rect& rect) override;
  bool IsMaximized() const override;
  void Maximize() override;
  bool HasSizeableFrame() const override;
  bool MonitorContains(int x, int y) const override;
  void UseDesignedPosition() override;
  void ShowErrorBox(const std::string& message) override;

  // Puts the window's frame (not its client area) at topLeft, as far as the frame is known.
  void PlaceFrameAt(const QPoint& topLeft);

  // The objectName of the error box, for tests that answer it.
  static constexpr const char* kErrorBoxName = "FormStateErrorBox";

 private:
  // The frame's width on each side, as far as the window system has told it.
  QMargins FrameMargins() const;
  QWidget& window_;
};

}  // namespace veltrano
