// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "conversion/transform.h"

namespace veltrano {

// Returns done / total x 100, both read as signed 32-bit numbers, rounded to a whole number with
// halves going to the even neighbour. total must not be 0. Never throws.
std::int64_t RoundedPercent(std::uint32_t done, std::uint32_t total);

// The run's progress bar: a gradient fill over the share done, without text or border. The run
// blocks the event loop, so the bar paints itself at once whenever its percentage changes.
class GradientProgressBar : public QWidget, public TransformProgress {
  Q_OBJECT

 public:
  explicit GradientProgressBar(QWidget* parent = nullptr);

  // A new total also puts the part completed and the percentage back to 0.
  void SetTotalParts(std::uint32_t total) override;
  // The part completed is held at the total; the percentage is left alone while the total is 0.
  void SetPartsComplete(std::uint32_t done) override;
  std::uint32_t TotalParts() const override { return total_; }
  std::uint32_t PartsComplete() const { return done_; }
  // The shown percentage; may lie outside 0..100 for totals beyond the signed range.
  std::int64_t Percent() const { return percent_; }
  // While busy, the bar shows a block that moves on at each Step instead of the share done: for
  // work whose whole is not known (a transfer without an announced length).
  void SetBusy(bool busy);
  bool Busy() const { return busy_; }
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetPercent(std::int64_t percent);
  // The width of the fill for a percentage, in pixels.
  int FilledWidth(std::int64_t percent) const;

  std::uint32_t total_ = 0;
  std::uint32_t done_ = 0;
  std::int64_t percent_ = 0;
  bool busy_ = false;
  int busyPhase_ = 0;  // where the moving block begins, in hundredths of the bar
  // The whole bar filled, as painted last, and the colours it was painted in.
  QImage fill_;
  QColor fillFrom_;
  QColor fillTo_;
};

}  // namespace veltrano
