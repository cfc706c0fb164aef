// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "ui/hot_tracking.h"

class QToolButton;

namespace veltrano {

// A single-line edit with a small button at its right end. The button, or F4 without Shift, Ctrl
// or Alt, raises buttonClicked. Its frame lights up under the mouse and while it has the focus. A
// local file dropped on it replaces its text with the file's path. It holds a file's name: one
// that is no valid text of the system (on Linux, bytes that are not UTF-8) shows with replacement
// characters, and its bytes are kept for EngineText as long as the text is the one shown for it.
class ButtonEdit : public HotTracking<QLineEdit> {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 17;

  explicit ButtonEdit(QWidget* parent = nullptr);

  QToolButton* Button() const { return button_; }
  // Shows the file name (EngineName's form, ui/engine_names.h) and keeps its bytes. Throws
  // std::bad_alloc only.
  void SetEngineName(const std::string& name);
  // The text as the engine takes a name: the bytes SetEngineName kept while the text is still
  // the one it showed for them, else EngineName of the text. Throws std::bad_alloc only.
  std::string EngineText() const;
  // The frame's colour for the given state; Hot() tells whether it is lit.
  QColor FrameColor(bool hot) const;

 signals:
  void buttonClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool LitByFocus() const override { return true; }
  void HotChanged() override { update(); }

 private:
  QToolButton* button_;
  std::string keptName_;
  QString shownForKept_;
};

// A push button that lights up while the mouse is over it. Return or Enter clicks it while it has
// the focus, as Space does, the way a focused button answers the keyboard on Windows.
class HotTrackButton : public HotTracking<QPushButton> {
  Q_OBJECT

 public:
  explicit HotTrackButton(const QString& text, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void HotChanged() override;

 private:
  QPalette normal_;
};

}  // namespace veltrano
