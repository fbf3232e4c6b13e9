// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the dialog that comes before choosing an additional graphics
// library. It opens centred on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::load_libraries_layout {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "LoadLibraries";

inline constexpr char caption[] = QT_TRANSLATE_NOOP("LoadLibraries", "Loading additional graphic libraries");
inline constexpr QSize client_size{423, 158};

// One line of text below the other, from the top.
inline constexpr QPoint first_line_pos{8, 8};
inline constexpr int line_step = 16;
//: Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about
//: 80 characters each, broken where you choose.
inline constexpr char text_lines[] = QT_TRANSLATE_NOOP(
    "LoadLibraries",
    "Lumbra comes with two graphic libraries by default: Colored balls for true color \n"
    "and 256-color modes. If you are running Windows with more than 256 colors,\n"
    "you can also download some additional Graphic and sound libraries from\n"
    "the game's website. If you have already downloaded a library, simply proceed.");

// The buttons, counted from the right.
inline constexpr QRect go_on_rect{240, 112, 175, 33};
inline constexpr char go_on_text[] = QT_TRANSLATE_NOOP("LoadLibraries", "I have my graphic library- go on");
inline constexpr QRect website_rect{88, 112, 145, 33};
inline constexpr char website_text[] = QT_TRANSLATE_NOOP("LoadLibraries", "go to the game's website");
inline constexpr QRect cancel_rect{8, 112, 73, 33};
inline constexpr char cancel_text[] = QT_TRANSLATE_NOOP("LoadLibraries", "Cancel");

inline constexpr char depth_too_low_caption[] = QT_TRANSLATE_NOOP("LoadLibraries", "Color Depth is too low!");
inline constexpr char depth_too_low_text[] =
    QT_TRANSLATE_NOOP("LoadLibraries", "You are currently running windows with only 256 colors or less. Please switch to a "
    "higher color depth before loading an graphic addon.");

}  // namespace lumbra::load_libraries_layout
