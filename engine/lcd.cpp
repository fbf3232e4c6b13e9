// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lcd.h"

#include "pictures.h"

namespace lumbra {

lcd::lcd(GameWindow& window, int value, int digits, int left, int top, int digit_width,
         int digit_height)
    : digits(digits),
      left(left),
      top(top),
      digit_width(digit_width),
      digit_height(digit_height),
      value(value),
      window(window)
{
    // Showing the value at construction gives the window every digit picture as soon as the
    // display exists.
    redraw();
}

void lcd::set_value(int v)
{
    value = v;
    redraw();
}

void lcd::redraw()
{
    // p becomes the place value of position 0; with 3 digits and value 1234, p is 100 and the
    // positions show 2, 3 and 4.
    int p = 1;
    for (int i = 1; i < digits; ++i) {
        p *= 10;
    }
    bool all_shown = true;
    for (int position = 0; position < digits; ++position) {
        // The call comes first so that a missing picture does not stop the later digits from being
        // shown.
        all_shown = load_digit((value / p) % 10, position) && all_shown;
        p /= 10;
    }
    // One box for the whole score, however many digits the library lacks.
    if (!all_shown) {
        report_missing_picture(window);
    }
}

bool lcd::load_digit(int d, int position)
{
    return static_cast<unsigned>(d) > 9 || window.show_digit(position, digit_picture(d));
}

}  // namespace lumbra
