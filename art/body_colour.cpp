// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "body_colour.h"

namespace lumbra::art {

QColor body_colour(const QImage& rest_frame)
{
    // Converting first makes pixel() read every source format the same way.
    const QImage argb = rest_frame.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    int n = 0;
    // The patch is in pixel coordinates of the picture as given, so n is always 25. The frame must
    // be at least 31 x 31.
    for (int y = 26; y <= 30; ++y) {
        for (int x = 26; x <= 30; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    }
    // Adding 0.5 before truncating rounds each non-negative mean to the nearest integer. Alpha is
    // ignored.
    return QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
}

}  // namespace lumbra::art
