// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lumbra {
namespace {

int kept_inside(int wanted, int length, int start, int room)
{
    return std::max(start, std::min(wanted, start + room - length));
}

// The room a window's frame takes on each side, as far as the window system
// has told it.
QMargins frame_margins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QMargins wider(const QMargins& a, const QMargins& b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// Moves `dialog` to `wanted`, or just inside the available area of the screen
// `reference` stands on. Before its first showing a dialog's frame is not
// known yet; the frame of `reference`, its main window, stands in for it.
void place_on(QWidget& dialog, QPoint wanted, const QWidget& reference)
{
    const QScreen* screen = reference.screen();
    if (screen == nullptr) {
        dialog.move(wanted);
        return;
    }
    const QMargins frame = wider(frame_margins(dialog), frame_margins(reference));
    const QSize size = dialog.size().grownBy(frame);
    dialog.move(lumbra::kept_inside(wanted, size, screen->availableGeometry()));
}

}  // namespace

QPoint kept_inside(QPoint wanted, QSize size, const QRect& available)
{
    return {kept_inside(wanted.x(), size.width(), available.x(), available.width()),
            kept_inside(wanted.y(), size.height(), available.y(), available.height())};
}

void place_beside(QWidget& dialog, const QWidget& main_window, QPoint offset)
{
    place_on(dialog, main_window.pos() + offset, main_window);
}

void place_at(QWidget& dialog, QPoint top_left)
{
    const QWidget* parent = dialog.parentWidget();
    place_on(dialog, top_left, parent != nullptr ? *parent : dialog);
}

}  // namespace lumbra
