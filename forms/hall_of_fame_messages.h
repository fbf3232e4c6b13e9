// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player is told when the hall of fame cannot be written: at a new
// entry, which the program tries again to keep when it closes, and when it
// closes, after which the newest entries are gone.

#include <QtGlobal>

namespace lumbra::hall_of_fame_messages {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "HallOfFameMessages";

inline constexpr char caption[] = QT_TRANSLATE_NOOP("HallOfFameMessages", "Error while saving highscores");
inline constexpr char entry_not_saved[] =
    QT_TRANSLATE_NOOP("HallOfFameMessages", "Lumbra could not write the hall of fame to your settings. Your entry stays in the list, "
    "and Lumbra tries again when it closes.");
inline constexpr char closing_save_failed[] =
    QT_TRANSLATE_NOOP("HallOfFameMessages", "Lumbra could not write the hall of fame to your settings, so the newest entries will be "
    "missing next time.");

}  // namespace lumbra::hall_of_fame_messages
