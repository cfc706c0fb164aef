// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gradient_progress_bar.h"

#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace veltrano {

std::int64_t RoundedPercent(std::uint32_t done, std::uint32_t total) {
  // Exact integer arithmetic: a floating-point quotient turns some halves into a hair above or
  // below, and the rounding must see the true half.
  std::int64_t numerator = static_cast<std::int64_t>(static_cast<std::int32_t>(done)) * 100;
  std::int64_t denominator = static_cast<std::int32_t>(total);
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    --quotient;
    remainder += denominator;
  }
  const std::int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

namespace {

// The bar as screen readers see it: a progress bar whose value is the percentage shown, as
// QProgressBar's would be. The bar paints itself, so without this it would be a nameless filler.
class AccessibleGradientProgressBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleGradientProgressBar(GradientProgressBar* bar)
      : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(Shown()) + u'%';
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return Shown(); }
  // The user cannot move the bar.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  int Shown() const {
    const auto* bar = static_cast<const GradientProgressBar*>(object());
    return static_cast<int>(std::clamp<std::int64_t>(bar->Percent(), 0, 100));
  }
};

QAccessibleInterface* AccessibleBarFor(const QString& className, QObject* object) {
  if (className == QLatin1String(GradientProgressBar::staticMetaObject.className()) &&
      object != nullptr && object->isWidgetType()) {
    return new AccessibleGradientProgressBar(static_cast<GradientProgressBar*>(object));
  }
  return nullptr;
}

}  // namespace

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent) {
  static const bool accessible = (QAccessible::installFactory(AccessibleBarFor), true);
  Q_UNUSED(accessible);
  setFocusPolicy(Qt::NoFocus);
  // The bar paints every pixel itself; nothing underneath needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientProgressBar::SetTotalParts(std::uint32_t total) {
  if (total == total_) return;
  total_ = total;
  done_ = 0;
  SetPercent(0);
}

void GradientProgressBar::SetPartsComplete(std::uint32_t done) {
  done = std::min(done, total_);
  if (done == done_) return;
  done_ = done;
  if (total_ != 0) SetPercent(RoundedPercent(done_, total_));
}

int GradientProgressBar::FilledWidth(std::int64_t percent) const {
  return static_cast<int>(width() * std::clamp<std::int64_t>(percent, 0, 100) / 100);
}

void GradientProgressBar::SetPercent(std::int64_t percent) {
  if (percent == percent_) return;
  const int before = FilledWidth(percent_);
  percent_ = percent;
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent changed(
        this, static_cast<int>(std::clamp<std::int64_t>(percent_, 0, 100)));
    QAccessible::updateAccessibility(&changed);
  }
  const int after = FilledWidth(percent_);
  // Only the columns between the old and the new end of the fill change: the gradient spans the
  // whole bar, whatever part of it is filled. Painting no more than them also spares a round trip
  // to the X server a step: with shared memory, the window's buffer waits for the server to
  // finish with pixels it last sent before painting over them, and the steps never overlap.
  if (after != before) repaint(std::min(before, after), 0, std::abs(after - before), height());
}

void GradientProgressBar::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  busyPhase_ = 0;
  update();
}

void GradientProgressBar::Step() {
  if (!busy_) return;
  busyPhase_ = (busyPhase_ + 4) % 100;
  update();
}

void GradientProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  if (busy_) {
    // A quarter of the bar that runs from the left end to the right and starts again.
    painter.fillRect(area, palette().window());
    const int block = std::max(1, area.width() / 4);
    const int left = (area.width() + block) * busyPhase_ / 100 - block;
    painter.fillRect(QRect(left, 0, block, area.height()), palette().color(QPalette::Highlight));
    return;
  }
  const int filled = FilledWidth(percent_);
  painter.fillRect(area.adjusted(filled, 0, 0, 0), palette().window());
  if (filled <= 0) return;
  // The fill is copied from a picture of the whole bar filled: drawing the gradient anew where a
  // step's columns begin would round some of its colours otherwise than where the bar begins.
  const QColor from = palette().color(QPalette::Base);
  const QColor to = palette().color(QPalette::Highlight);
  const qreal ratio = devicePixelRatioF();
  if (fill_.size() != area.size() * ratio || fill_.devicePixelRatio() != ratio ||
      fillFrom_ != from || fillTo_ != to) {
    fill_ = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    fill_.setDevicePixelRatio(ratio);
    QLinearGradient gradient(area.topLeft(), area.topRight());
    gradient.setColorAt(0.0, from);
    gradient.setColorAt(1.0, to);
    QPainter(&fill_).fillRect(area, gradient);
    fillFrom_ = from;
    fillTo_ = to;
  }
  painter.drawImage(QRect(0, 0, filled, area.height()), fill_,
                    QRectF(0, 0, filled * ratio, area.height() * ratio));
}

}  // namespace veltrano
