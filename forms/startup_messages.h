// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player is told when a start cannot go on: no default graphics
// library.

#include <QtGlobal>

namespace lumbra::startup_messages {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "StartupMessages";

inline constexpr char resources_caption[] = QT_TRANSLATE_NOOP("StartupMessages", "Error while loading resources");
// The file name in the first text is misspelt as the program has always
// shown it.
//: Keep the file name "lrestd.lrg" exactly as written.
inline constexpr char standard_library_missing[] =
    QT_TRANSLATE_NOOP("StartupMessages", "Your resource File \"lrestd.lrg\" seems to be missing. Please re-install Lumbra.");
//: Keep the file name "lreslo.lgr" exactly as written; "\n" breaks the line.
inline constexpr char low_colour_library_missing[] =
    QT_TRANSLATE_NOOP("StartupMessages", "Your resource File \"lreslo.lgr\" seems to be missing. \n Please re-install Lumbra.");

}  // namespace lumbra::startup_messages
