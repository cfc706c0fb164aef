#include "ui/gradient_progress_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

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

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent) {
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

void GradientProgressBar::SetPercent(std::int64_t percent) {
  if (percent == percent_) return;
  percent_ = percent;
  repaint();
}

void GradientProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, palette().window());
  const std::int64_t shown = std::clamp<std::int64_t>(percent_, 0, 100);
  const int filled = static_cast<int>(area.width() * shown / 100);
  if (filled <= 0) return;
  QLinearGradient gradient(area.topLeft(), area.topRight());
  gradient.setColorAt(0.0, palette().color(QPalette::Base));
  gradient.setColorAt(1.0, palette().color(QPalette::Highlight));
  painter.fillRect(QRect(area.left(), area.top(), filled, area.height()), gradient);
}

}  // namespace veltrano
