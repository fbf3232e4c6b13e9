// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lumbra {

QPoint centred_on(const QRect& screen, QSize size)
{
    // On a screen smaller than the window the title bar stays reachable.
    return {screen.x() + std::max(0, (screen.width() - size.width()) / 2),
            screen.y() + std::max(0, (screen.height() - size.height()) / 2)};
}

QPoint placed_on_a_screen(QPoint stored, QSize size)
{
    if (QGuiApplication::screenAt(stored) != nullptr) {
        return stored;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? centred_on(primary->availableGeometry(), size) : stored;
}

void place_centred(QWidget& dialog)
{
    if (const QScreen* screen = dialog.screen(); screen != nullptr) {
        // The frame as far as the window system has told it.
        dialog.move(centred_on(screen->availableGeometry(), dialog.frameGeometry().size()));
    }
}

}  // namespace lumbra
