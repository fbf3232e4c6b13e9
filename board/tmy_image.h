// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "image_box.h"

namespace lumbra {

struct Square;

// One board or preview square on the window. The engine owns the square's
// state; this widget shows its picture and cursor and hands a left click on
// it, or the keyboard player's Space or Return, to the engine.
class TMyImage : public ImageBox {
    Q_OBJECT

public:
    TMyImage(QWidget* parent, Square& square);

    Square& square() const { return square_; }

    // The cursor shown over the square: 0 the standard arrow, 1..3 the game's
    // own cursors as `cursor` gives them. Repeating the shown one costs nothing.
    void show_cursor(int number, const QCursor& cursor);
    int shown_cursor() const { return shown_cursor_; }
    // Shows the game's cursor the square shows, or none, as `cursor` now
    // draws it (at another size).
    void renew_cursor(const QCursor& cursor);

    // What a click on the square does, whether it came from the mouse or
    // from the keyboard.
    void click();

signals:
    // Before a click of the mouse acts, and after any click has.
    void clicked_with_mouse();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Square& square_;
    int shown_cursor_ = 0;
    bool left_pressed_ = false;
};

}  // namespace lumbra
