// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts the forms are laid out in, and the faces that stand in for them.
//
// "Times New Roman" is Liberation Serif at the same pixel height: the two
// share every advance width. "MS Sans Serif" was a bitmap face, narrower
// than Arial (and so than Liberation Sans, which has Arial's metrics) at the
// same height: its widest laid-out lines, the 71 characters of the colour-
// depth warning in a 343-pixel dialog and "Internet Highscores:" in its
// 168-pixel heading, take 352 and 170 pixels in Liberation Sans at the laid-
// out 11 and 19 pixels and would be cut, but 319 and 161 at one pixel less.
// One pixel less keeps the look of a plain sans at about the old width;
// Liberation Sans Narrow at full height would fit too, but is a fifth
// narrower than the old face and looks condensed.
//
// The faces are asked for by family, never through fontconfig's substitutes
// for the old names, so the layout does not depend on what else a machine
// has installed; where fontconfig does not know them, the Liberation files
// are loaded from the system's data folders by path.

#include <QFont>

namespace lumbra::dialog_font {

inline constexpr char ms_sans_serif[] = "MS Sans Serif";
inline constexpr char times_new_roman[] = "Times New Roman";

// The dialogs' own font: "MS Sans Serif", 11 pixels high.
inline constexpr int pixels = 11;

// The face that stands in for `family` ("MS Sans Serif" or "Times New
// Roman") laid out at `pixel_height`.
QFont designed(const char* family, int pixel_height);

// The dialogs' own font.
inline QFont dialogs()
{
    return designed(ms_sans_serif, pixels);
}

}  // namespace lumbra::dialog_font
