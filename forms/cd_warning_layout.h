// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the warning shown at start-up on screens of 256 colours or fewer.
// It opens centred on the screen: the main window has no place yet.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::cd_warning_layout {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "ColourDepthWarning";

inline constexpr char caption[] = QT_TRANSLATE_NOOP("ColourDepthWarning", "Warning! Please read closely!");
inline constexpr QSize client_size{343, 181};

// One line of text below the other, from the top.
inline constexpr QPoint first_line_pos{8, 8};
inline constexpr int line_step = 16;
//: Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about
//: 70 characters each, broken where you choose.
inline constexpr char text_lines[] = QT_TRANSLATE_NOOP(
    "ColourDepthWarning",
    "You are currently running Windows at 256 Colors or less.\n"
    "Lumbra will run at this color resolution, but it would look MUCH BETTER\n"
    "with a higher color depth. It is HIGHLY RECOMMENDED that you\n"
    "switch to High or True Color and restart Lumbra. If you play in 256-color\n"
    "mode, the screen will be flashing from time to time.");

inline constexpr QRect never_again_rect{8, 104, 145, 17};
inline constexpr char never_again_text[] = QT_TRANSLATE_NOOP("ColourDepthWarning", "Never warn me again");
inline constexpr QRect ok_rect{127, 136, 89, 33};
inline constexpr char ok_text[] = QT_TRANSLATE_NOOP("ColourDepthWarning", "OK");

}  // namespace lumbra::cd_warning_layout
