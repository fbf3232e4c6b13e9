// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_paths.h"

#include <QFont>
#include <QTransform>

#include <algorithm>

namespace lumbra::art {

QPainterPath text_path(const QString& text, qreal pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Pixel sizes below 1 are raised to 1.
    font.setPixelSize(std::max(1, int(pixel_size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath path;
    // The text is placed on a baseline at y = 0, so most of the outline lies above the origin.
    path.addText(QPointF(0, 0), font, text);
    return path;
}

QPainterPath fitted_text_path(const QString& text, const QRectF& box)
{
    // Draws the text once at 100 pixels, then scales it. The final size depends only on the box.
    const QPainterPath path = text_path(text, 100);
    const QRectF bounds = path.boundingRect();
    // Taking the smaller ratio keeps the proportions. The text fills the box in one dimension and
    // is centred in the other.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    // Transforms apply in reverse order: this moves the text's centre to the origin, scales it,
    // then moves it to the box centre.
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

}  // namespace lumbra::art
