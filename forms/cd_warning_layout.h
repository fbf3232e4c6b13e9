// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the warning shown at start-up on screens of 256 colours or fewer.
// It opens centred on the screen: the main window has no place yet.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::cd_warning_layout {

inline constexpr char caption[] = "Warning! Please read closely!";
inline constexpr QSize client_size{343, 181};

// One line of text below the other, from the top.
inline constexpr QPoint first_line_pos{8, 8};
inline constexpr int line_step = 16;
inline constexpr const char* text_lines[] = {
    "You are currently running Windows at 256 Colors or less.",
    "Lumbra will run at this color resolution, but it would look MUCH BETTER",
    "with a higher color depth. It is HIGHLY RECOMMENDED that you",
    "switch to High or True Color and restart Lumbra. If you play in 256-color",
    "mode, the screen will be flashing from time to time.",
};

inline constexpr QRect never_again_rect{8, 104, 145, 17};
inline constexpr char never_again_text[] = "Never warn me again";
inline constexpr QRect ok_rect{127, 136, 89, 33};
inline constexpr char ok_text[] = "OK";

}  // namespace lumbra::cd_warning_layout
