// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QWidget>
#include <type_traits>
#include <utility>

namespace veltrano {

// A control of class Base that lights up ("hot") while the mouse is over it, and, where
// LitByFocus says so, while it has the focus. HotChanged tells the control when to show the
// change.
template <class Base>
class HotTracking : public Base {
 public:
  template <class... Args>
  requires std::is_constructible_v<Base, Args...>
  explicit HotTracking(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->setAttribute(Qt::WA_Hover);
  }

  bool Hot() const { return hot_; }

 protected:
  virtual bool LitByFocus() const { return false; }
  virtual void HotChanged() = 0;

  bool event(QEvent* event) override {
    const bool handled = Base::event(event);
    switch (event->type()) {
      case QEvent::Enter:
        mouseOver_ = true;
        break;
      case QEvent::Leave:
        mouseOver_ = false;
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        break;
      default:
        return handled;
    }
    const bool hot = mouseOver_ || (LitByFocus() && this->hasFocus());
    if (hot != hot_) {
      hot_ = hot;
      HotChanged();
    }
    return handled;
  }

 private:
  bool mouseOver_ = false;
  bool hot_ = false;
};

}  // namespace veltrano
