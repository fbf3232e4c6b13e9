// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_box.h"

#include <QPainter>

namespace lumbra {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::set_picture(const QPixmap& picture)
{
    picture_ = picture;
    // Schedules a repaint; without it the old picture stays on screen until something else
    // repaints the widget.
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // A null picture draws nothing, so the whole widget shows its background.
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace lumbra
