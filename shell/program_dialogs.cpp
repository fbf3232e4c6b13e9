// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_dialogs.h"

#include "highscores.h"
#include "internet_settings.h"
#include "main_window.h"
#include "name_enter.h"
#include "player_language.h"
#include "spiel.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "tload_libraries.h"

namespace lumbra {

void create_program_dialogs(TForm1& window)
{
    // In this order: the high-score dialog loads the hall of fame as it is made.
    TForm1::ProgramDialogs dialogs;
    dialogs.highscores = new THighscores(&window, window.game().regular_mode);
    dialogs.name_enter = new Tname_enter(&window);
    dialogs.confirm = new TConfirm1(&window);
    dialogs.help_box =
        new Thelp_box(&window, window.version_text(),
                      manual_path(window.language(), [&window](const QString& name) { return window.shipped_file(name); }));
    dialogs.load_libraries = new Tload_libraries(&window, [&window] { return window.color_depth(); });

    // The addresses as installed; a posted score reports the program's
    // version and the player's screen.
    InternetSettings internet = InternetSettings::configured();
    internet.version_text = window.version_text();
    internet.color_depth = [&window] { return window.color_depth(); };
    dialogs.highscores->set_internet_settings(internet);

    window.use_program_dialogs(dialogs);
}

}  // namespace lumbra
