// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "board_scale.h"

namespace lumbra {

// The keyboard player's cursor: a frame the program draws over one board
// square, black and white so it shows on every ball colour and with every
// graphics library, whatever colours a player can tell apart. It starts on
// the middle square, hidden; the first arrow key shows it where it stands,
// later ones move it, and a mouse click hides it until the next key.
class KeyboardCursor : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardCursor(QWidget* board);

    // The square the cursor stands on, 0..80.
    int square() const { return square_; }

    // Shows a hidden cursor where it stands; moves a shown one one square by
    // `columns` and `rows` (each -1, 0 or 1). At the board's edge it stays.
    void step(int columns, int rows);
    // Shows the cursor where it stands.
    void appear();
    // Follows the board to its scale, with the board's top-left corner of
    // the design's client area at `origin`.
    void set_scale(BoardScale scale, QPoint origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int square_;
    BoardScale scale_;
    QPoint origin_;
};

}  // namespace lumbra
