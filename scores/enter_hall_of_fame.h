// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <functional>

namespace lumbra {

class THighscores;
class Tname_enter;

// Offers `score`, the final score of a game, to the hall of fame of the mode
// it was played in (lines 0 to 8 of the high-score dialog's hall of fame; while
// the mode changes, still the old mode's). When it
// beats an entry, asks for the player's name, inserts the entry, saves both
// lists and shows the high-score dialog. A score that beats no entry changes
// nothing and shows nothing, nor does a name question the program ends
// behind. `entered` runs as soon as the entry is in the list, before it is
// saved and shown. `record` is the record of the game, kept with the entry;
// empty when the game has none. Returns true when the score entered.
bool enter_hall_of_fame(int score, Tname_enter& name_dialog, THighscores& highscores,
                        const std::function<void()>& entered = {}, const QByteArray& record = {});

}  // namespace lumbra
