// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "square_cursors.h"

#include "assertion.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "program_art.h"
#include "program_text.h"
#include "scaled_pictures.h"

namespace lumbra {
namespace {

// The cursor drawn `scale` times its size for the screen's ratio, from the
// smallest drawing at least that dense, or the densest there is.
QCursor program_cursor(const ProgramCursor& cursor, qreal scale, qreal device_pixel_ratio)
{
    const QString path = program_text(cursor.resource);
    const auto drawing_path = [&path](int drawn) {
        return drawn == 1 ? path : QString(path).replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(drawn));
    };
    const int densest = program_cursor_scales.back();
    const int wanted = std::clamp(static_cast<int>(std::ceil(scale * device_pixel_ratio - 0.001)), 1, densest);
    QPixmap picture;
    for (int drawn = wanted; drawn <= densest && picture.isNull(); ++drawn) {
        picture.load(drawing_path(drawn));
        picture.setDevicePixelRatio(drawn);
    }
    for (int drawn = wanted - 1; drawn >= 1 && picture.isNull(); --drawn) {
        picture.load(drawing_path(drawn));
        picture.setDevicePixelRatio(drawn);
    }
    // A build without the cursor pictures still plays, with the arrow.
    if (picture.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(at_scale(picture, scale, device_pixel_ratio), static_cast<int>(std::lround(cursor.hot_x * scale)),
                   static_cast<int>(std::lround(cursor.hot_y * scale)));
}

}  // namespace

SquareCursors::SquareCursors(qreal scale, qreal device_pixel_ratio)
{
    cursors_[0] = QCursor(Qt::ArrowCursor);
    for (const ProgramCursor& cursor : program_cursors) {
        cursors_[static_cast<std::size_t>(cursor.number)] = program_cursor(cursor, scale, device_pixel_ratio);
    }
}

const QCursor& SquareCursors::cursor(int number) const
{
    LUMBRA_ASSERT((number >= 0) && (number <= 3));
    return cursors_[static_cast<std::size_t>(number)];
}

}  // namespace lumbra
