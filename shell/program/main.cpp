// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The program entry: the application object, the player's language, then
// the game until it ends.

#include "lumbra_application.h"
#include "player_language.h"
#include "program_entry.h"
#include "shipped_files.h"

#include <utility>

int main(int argc, char** argv)
{
    lumbra::LumbraApplication application(argc, argv);
    // Before the first window exists, so that every text is made in it.
    lumbra::PlayerLanguage language;
    lumbra::StartOptions options;
    options.language = language.install(lumbra::default_data_folders());
    return lumbra::run_program(std::move(options));
}
