// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace veltrano {

// Returns a picture of the client areas of the program's own visible windows, each where it stands
// on the screen, in device pixels, reduced to depth bits per pixel (8: 256 colours); null when no
// window is visible.
QImage CaptureProgramWindows(int depth);

// Returns image as PNG bytes.
QByteArray PngBytes(const QImage& image);

}  // namespace veltrano
