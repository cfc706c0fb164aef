#include "reporter/screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QWidget>

namespace veltrano {

QImage CaptureProgramWindows(int depth) {
  QList<QWidget*> windows;
  QRect area;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || widget->isMinimized()) continue;
    windows.append(widget);
    area |= widget->frameGeometry();
  }
  if (windows.isEmpty() || area.isEmpty()) return {};
  QImage picture(area.size(), QImage::Format_RGB32);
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
