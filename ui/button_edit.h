#pragma once

#include <QLineEdit>
#include <QPushButton>

class QToolButton;

namespace veltrano {

// A single-line edit with a small button at its right end. The button, or F4 without Shift, Ctrl
// or Alt, raises buttonClicked. Its frame lights up under the mouse and while it has the focus.
class ButtonEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 17;

  explicit ButtonEdit(QWidget* parent = nullptr);

  QToolButton* Button() const { return button_; }
  // Whether the frame is lit (mouse over it or focus in it).
  bool Hot() const { return hot_; }
  // The frame's colour for the given state.
  QColor FrameColor(bool hot) const;

 signals:
  void buttonClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void UpdateHot();
  QToolButton* button_;
  bool hot_ = false;
  bool mouseOver_ = false;
};

// A push button that lights up while the mouse is over it. Return or Enter clicks it while it has
// the focus, as Space does, the way a focused button answers the keyboard on Windows.
class HotTrackButton : public QPushButton {
  Q_OBJECT

 public:
  explicit HotTrackButton(const QString& text, QWidget* parent = nullptr);

  bool Hot() const { return hot_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetHot(bool hot);
  QPalette normal_;
  bool hot_ = false;
};

}  // namespace veltrano
