// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the dialog that comes before choosing an additional graphics
// library. It opens centred on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::load_libraries_layout {

inline constexpr char caption[] = "Loading additional graphic libraries";
inline constexpr QSize client_size{423, 158};

// One line of text below the other, from the top.
inline constexpr QPoint first_line_pos{8, 8};
inline constexpr int line_step = 16;
inline constexpr const char* text_lines[] = {
    "Lumbra comes with two graphic libraries by default: Colored balls for true color ",
    "and 256-color modes. If you are running Windows with more than 256 colors,",
    "you can also download some additional Graphic and sound libraries from",
    "the game's website. If you have already downloaded a library, simply proceed.",
};

// The buttons, counted from the right.
inline constexpr QRect go_on_rect{240, 112, 175, 33};
inline constexpr char go_on_text[] = "I have my graphic library- go on";
inline constexpr QRect website_rect{88, 112, 145, 33};
inline constexpr char website_text[] = "go to the game's website";
inline constexpr QRect cancel_rect{8, 112, 73, 33};
inline constexpr char cancel_text[] = "Cancel";

inline constexpr char depth_too_low_caption[] = "Color Depth is too low!";
inline constexpr char depth_too_low_text[] =
    "You are currently running windows with only 256 colors or less. Please switch to a "
    "higher color depth before loading an graphic addon.";

}  // namespace lumbra::load_libraries_layout
