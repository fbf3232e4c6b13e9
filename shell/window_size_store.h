// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace lumbra {

// How the player left the main window: the size of its client area (the
// board and header strip, without the menu bar) as a window of its own, and
// whether it was maximised or full screen. Kept in the settings group
// "window", apart from the twenty lines of "set": "width" and "height" in
// pixels, "maximised" and "full_screen" as "1" or "0".
struct WindowSize {
    QSize client;
    bool maximised = false;
    bool full_screen = false;

    // What the user's settings hold; an empty client size when they hold
    // none or no two numbers, so the window keeps the design's size.
    static WindowSize load();
    void save() const;
};

}  // namespace lumbra
