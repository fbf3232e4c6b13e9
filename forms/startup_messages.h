// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player is told when a start cannot go on: no default graphics
// library.

namespace lumbra::startup_messages {

inline constexpr char resources_caption[] = "Error while loading resources";
// The file name in the first text is misspelt as the program has always
// shown it.
inline constexpr char standard_library_missing[] =
    "Your resource File \"lrestd.lrg\" seems to be missing. Please re-install Lumbra.";
inline constexpr char low_colour_library_missing[] =
    "Your resource File \"lreslo.lgr\" seems to be missing. \n Please re-install Lumbra.";

}  // namespace lumbra::startup_messages
