// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enter_hall_of_fame.h"

#include "hall_of_fame_messages.h"
#include "program_text.h"
#include "highscores.h"
#include "name_enter.h"

#include <QMessageBox>

namespace lumbra {

bool enter_hall_of_fame(int score, Tname_enter& name_dialog, THighscores& highscores,
                        const std::function<void()>& entered)
{
    HallOfFame& hall = highscores.hall_of_fame();
    const std::optional<int> index = hall.entry_index(score);
    if (!index)
        return false;

    // An empty answer from the name question leaves the list untouched and unsaved.
    const std::optional<QString> name = name_dialog.ask_for_name();
    if (!name)
        return false;
    hall.insert(*index, score, *name);
    if (entered)
        entered();
    // A failed save only warns: the entry stays in memory, new for the next save, and the dialog
    // still opens.
    if (!hall.save())
        QMessageBox::warning(name_dialog.parentWidget(),
                             player_text(hall_of_fame_messages::context, hall_of_fame_messages::caption),
                             player_text(hall_of_fame_messages::context, hall_of_fame_messages::entry_not_saved));
    highscores.show_highscores();
    return true;
}

}  // namespace lumbra
