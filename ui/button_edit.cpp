// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_edit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include "ui/engine_names.h"
#include "ui/file_drop.h"

namespace veltrano {

namespace {
constexpr int kFrameWidth = 1;
}

ButtonEdit::ButtonEdit(QWidget* parent)
    : HotTracking<QLineEdit>(parent), button_(new QToolButton(this)) {
  // The frame is our own, so that it can light up whatever the style draws.
  setFrame(false);
  setTextMargins(kFrameWidth + 1, kFrameWidth, kButtonWidth + kFrameWidth, kFrameWidth);
  button_->setText(QStringLiteral("..."));
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::ArrowCursor);
  button_->setAutoRaise(true);
  connect(button_, &QToolButton::clicked, this, &ButtonEdit::buttonClicked);
  installEventFilter(
      new FileDropFilter([this](const std::string& name) { SetEngineName(name); }, this));
}

void ButtonEdit::SetEngineName(const std::string& name) {
  shownForKept_ = NameFromEngine(name);
  keptName_ = name;
  setText(shownForKept_);
}

std::string ButtonEdit::EngineText() const {
  const QString shown = text();
  if (!keptName_.empty() && shown == shownForKept_) return keptName_;
  return EngineName(shown);
}

QColor ButtonEdit::FrameColor(bool hot) const {
  return hot ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
}

void ButtonEdit::keyPressEvent(QKeyEvent* event) {
  constexpr Qt::KeyboardModifiers kBlocking =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (event->key() == Qt::Key_F4 && !(event->modifiers() & kBlocking)) {
    event->accept();
    emit buttonClicked();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ButtonEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(FrameColor(Hot()), kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ButtonEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  button_->setGeometry(width() - kFrameWidth - kButtonWidth, kFrameWidth, kButtonWidth,
                       height() - 2 * kFrameWidth);
}

HotTrackButton::HotTrackButton(const QString& text, QWidget* parent)
    : HotTracking<QPushButton>(text, parent) {}

void HotTrackButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A held key repeats: one press, one click.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void HotTrackButton::HotChanged() {
  if (Hot()) {
    normal_ = palette();
    QPalette lit = normal_;
    const QColor face = normal_.color(QPalette::Button);
    const QColor light = normal_.color(QPalette::Highlight);
    // A face tinted towards the highlight colour, light enough to keep the caption readable.
    lit.setColor(QPalette::Button,
                 QColor((face.red() * 3 + light.red()) / 4, (face.green() * 3 + light.green()) / 4,
                        (face.blue() * 3 + light.blue()) / 4));
    setPalette(lit);
  } else {
    setPalette(normal_);
  }
}

}  // namespace veltrano
