// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QPainter>

namespace lumbra::art {

QImage render(const Drawing& drawing, QSize size, int scale)
{
    // The backing store is scale times the logical size; at scale 2 a 40 x 40 picture becomes 80 x
    // 80 pixels. Painting happens in the premultiplied format, and the result is converted to
    // straight ARGB32 only at the end.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    drawing(painter);
    // The painter is ended before the image is converted, so all painting lands first.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace lumbra::art
