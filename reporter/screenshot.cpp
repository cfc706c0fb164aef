// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace veltrano {

QImage CaptureProgramWindows(int depth) {
  // A widget draws its client area only: the frame and title bar are the system's (on Windows,
  // and under a window manager). The picture spans the client areas, so that no frame is left
  // black around them.
  QList<QWidget*> windows;
  QRect area;
  qreal ratio = 1;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || widget->isMinimized()) continue;
    windows.append(widget);
    area |= widget->geometry();
    ratio = std::max(ratio, widget->devicePixelRatioF());
  }
  if (windows.isEmpty() || area.isEmpty()) return {};
  // In device pixels, so that a scaled screen loses no detail; the painter counts in the
  // widgets' own units.
  QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::black);
  {
    QPainter painter(&picture);
    for (QWidget* widget : windows) {
      painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
    }
  }
  if (depth == 8) {
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  }
  if (depth == 1) return picture.convertToFormat(QImage::Format_Mono);
  return picture;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace veltrano
