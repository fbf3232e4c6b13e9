// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumbra {

class GraphicsLibrary;
class LibraryPrefetch;

// What a start knows when it chooses its graphics library.
struct StartupLibraryRequest {
    // The player's own library (settings line 11), or "1" for none. A bare
    // file name is looked for where the shipped files lie, never in the
    // current folder.
    QString additional;
    bool few_colours = false;         // the screen shows 256 colours or fewer
    bool warn_about_colours = true;   // the colour-depth warning is still wanted
    // Where a file that comes with the program lies.
    std::function<QString(const QString& name)> shipped_file;
    // Shows the colour-depth warning; true when the player ticked "Never
    // warn me again".
    std::function<bool()> show_colour_warning;
    // The library begun before the choice, taken when it is the one chosen.
    LibraryPrefetch* prefetched = nullptr;
};

// The library a start takes unless the player chose one or the screen shows
// few colours.
inline constexpr char standard_library_file[] = "lrestd.lgr";

struct StartupLibrary {
    std::unique_ptr<GraphicsLibrary> library;  // null: no default library could be used
    bool additional = false;                   // the player's own library was taken
    std::optional<bool> warn_again;            // set when the warning was shown
    QString missing_text;                      // with no library: what to tell the player
};

// The player's own library when it opens and passes the start-up test;
// otherwise the default library for the screen's colours, after the
// colour-depth warning where it is due.
StartupLibrary open_startup_library(const StartupLibraryRequest& request);

}  // namespace lumbra
