// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hall_of_fame_games.h"

#include <QMenu>

#include "hall_of_fame.h"
#include "main_window_layout.h"
#include "program_text.h"

namespace lumbra {

void fill_hall_of_fame_games(QMenu& menu, const HallOfFame* hall, const std::function<void(const QString&)>& watch)
{
    namespace m = main_window_layout::menu;
    menu.clear();
    // The line block starting at 0 comes first, then the one starting at
    // HallOfFame::other_mode_first; a null hall adds nothing, leaving only the greyed item.
    for (const int first : {0, HallOfFame::other_mode_first}) {
        if (hall == nullptr) {
            break;
        }
        // Block 0 takes the hall's current mode and the other block the opposite, so the label
        // names the right mode for each block.
        const bool regular = hall->regular_mode() == (first == 0);
        for (int line = first; line < first + HallOfFame::ranks; ++line) {
            const std::optional<QString> record = hall->record_file(line);
            if (!record) {
                continue;
            }
            // A name's "&" is a letter here, not an access key.
            QString entry = hall->lines().value(line).simplified();
            entry.replace(QLatin1Char('&'), QStringLiteral("&&"));
            const QString list = player_text(m::context, regular ? m::regular_games : m::difficult_games);
            const QString text = player_text(m::context, m::hall_of_fame_game).arg(list, entry);
            // The record's file is copied into the lambda, so the action does not depend on the
            // loop's local; the connection goes with the menu.
            QObject::connect(menu.addAction(text), &QAction::triggered, &menu, [watch, file = *record] { watch(file); });
        }
    }
    if (menu.isEmpty()) {
        menu.addAction(player_text(m::context, m::no_hall_of_fame_game))->setEnabled(false);
    }
}

}  // namespace lumbra
