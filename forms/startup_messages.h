// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player is told when a start cannot go on or cannot keep
// something: no default graphics library, a hall of fame not written.

namespace lumbra::startup_messages {

inline constexpr char resources_caption[] = "Error while loading resources";
// The file name in the first text is misspelt as the program has always
// shown it.
inline constexpr char standard_library_missing[] =
    "Your resource File \"lrestd.lrg\" seems to be missing. Please re-install Lumbra.";
inline constexpr char low_colour_library_missing[] =
    "Your resource File \"lreslo.lgr\" seems to be missing. \n Please re-install Lumbra.";

inline constexpr char hall_of_fame_caption[] = "Error while saving highscores";
inline constexpr char hall_of_fame_not_saved[] =
    "Lumbra could not write the hall of fame to your settings, so the newest entries will be "
    "missing next time.";

}  // namespace lumbra::startup_messages
