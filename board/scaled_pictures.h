// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

namespace lumbra {

class GraphicsLibrary;

// `drawing` (a picture drawn at the density its ratio says) shown `scale`
// times its design size on a screen of `device_pixel_ratio`: as it is when
// it is that dense, else scaled smoothly to that density.
QPixmap at_scale(QPixmap drawing, qreal scale, qreal device_pixel_ratio);

// The graphics library's pictures at the board's scale on the window's
// screen. A drawing of the library's that is exactly as dense as needed is
// used as it is; any other is scaled smoothly from the drawing the library
// chooses for that density. Each picture is made once per scale, and the
// whole board's set is made when the scale changes, so an animation tick
// only ever looks pictures up.
class ScaledPictures {
public:
    // The library and the density: `scale` screen pixels per design pixel on
    // a screen of `device_pixel_ratio`. A change forgets what was made, and
    // at any scale but the design's makes the board's pictures at once.
    void use(const GraphicsLibrary* library, qreal scale, qreal device_pixel_ratio);

    // Picture `name` at the current scale; null when the library lacks it.
    QPixmap picture(const QString& name);

private:
    const GraphicsLibrary* library_ = nullptr;
    qreal scale_ = 1.0;
    qreal device_pixel_ratio_ = 1.0;
    QHash<QString, QPixmap> made_;
};

}  // namespace lumbra
