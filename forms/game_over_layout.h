// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the dialog shown when a game ends.

#include <QRect>
#include <QSize>

namespace lumbra::game_over_layout {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "GameOver";

inline constexpr char caption[] = " ";
inline constexpr QSize client_size{319, 257};
inline constexpr QRect bevel{24, 24, 281, 121};
inline constexpr QRect logo{32, 32, 265, 103};
inline constexpr QRect ok_button{104, 204, 129, 37};
inline constexpr char ok_text[] = QT_TRANSLATE_NOOP("GameOver", "OK");

}  // namespace lumbra::game_over_layout
