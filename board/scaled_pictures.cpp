// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaled_pictures.h"

#include <QImage>

#include <cmath>

#include "graphics_library.h"
#include "pictures.h"
#include "program_text.h"

namespace lumbra {

QPixmap at_scale(QPixmap drawing, qreal scale, qreal device_pixel_ratio)
{
    if (drawing.isNull()) {
        return drawing;
    }
    // Screen pixels per design pixel. For example, scale 1.5 on a ratio-2 screen gives 3, so a 40
    // x 40 design needs 120 x 120 pixels.
    const qreal density = scale * device_pixel_ratio;
    // A drawing that is already this dense, such as an @3x drawing on a ratio-3 screen at scale 1,
    // is kept without resampling.
    if (!qFuzzyCompare(drawing.devicePixelRatio(), density)) {
        const QSizeF design = drawing.deviceIndependentSize();
        // Rounded to the nearest pixel: a 45-pixel side at density 1.25 gives 56.25, which becomes
        // 56.
        const QSize wanted(static_cast<int>(std::lround(design.width() * density)),
                           static_cast<int>(std::lround(design.height() * density)));
        drawing = QPixmap::fromImage(
            drawing.toImage().scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Shown at the screen's ratio, the drawing covers its design size times
    // the scale.
    if (!qFuzzyCompare(drawing.devicePixelRatio(), device_pixel_ratio)) {
        // Continuing the example: 120 pixels at ratio 2 cover 60 device-independent pixels, which
        // is 1.5 times 40.
        drawing.setDevicePixelRatio(device_pixel_ratio);
    }
    return drawing;
}

void ScaledPictures::use(const GraphicsLibrary* library, qreal scale, qreal device_pixel_ratio)
{
    // The same library and density keep the cache. The numbers are compared fuzzily, so rounding
    // noise does not force a rebuild.
    if (library == library_ && qFuzzyCompare(scale, scale_) &&
        qFuzzyCompare(device_pixel_ratio, device_pixel_ratio_)) {
        return;
    }
    library_ = library;
    scale_ = scale;
    device_pixel_ratio_ = device_pixel_ratio;
    // Cached pictures belong to the old library or density, so they are dropped before any new one
    // is made.
    made_.clear();
    // At the design scale nothing is made ahead of time; each picture is made on its first
    // request.
    if (library_ == nullptr || qFuzzyCompare(scale_, 1.0)) {
        return;
    }
    // Everything the board can show, before the next tick asks for it.
    for (const std::string_view name : square_picture_names()) {
        picture(program_text(name));
    }
    for (int digit = 0; digit <= 9; ++digit) {
        picture(program_text(digit_picture(digit)));
    }
    picture(QStringLiteral("next"));
}

QPixmap ScaledPictures::picture(const QString& name)
{
    if (library_ == nullptr) {
        return {};
    }
    // Lower-casing matches the library's case-blind look-up, so "Next" and "next" share one entry.
    const QString key = name.toLower();
    if (const auto made = made_.constFind(key); made != made_.constEnd()) {
        return *made;
    }
    // The library is asked at the full density, so it picks its nearest denser drawing. A null
    // result is cached too, so a missing name is not looked up again.
    const QPixmap pixmap = at_scale(library_->picture(name, scale_ * device_pixel_ratio_), scale_, device_pixel_ratio_);
    made_.insert(key, pixmap);
    return pixmap;
}

}  // namespace lumbra
