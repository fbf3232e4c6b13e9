// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace lumbra {

class GameRecorder;
class Spielklasse;

// The record of the running game, kept in the data folder beside
// "posted.txt" whenever the game is autosaved, so that the kept game and its
// record belong together.
QString running_record_path();

// Writes the record `recorder` keeps of the running game, whole or not at
// all; with no game recorded, a record left from before is removed.
void keep_running_record(const GameRecorder& recorder);

// The record of the game that just ended, for its hall-of-fame entry: empty
// when the game was not recorded from its start to its end.
QByteArray finished_game_record(const GameRecorder& recorder);

// After `game` took over a kept game: when the kept record replays to
// exactly that board, score and owed stones, `recorder` goes on with it
// from the restart, and it returns true. Otherwise the game goes on without
// a record, and nothing is said.
bool continue_running_record(GameRecorder& recorder, const Spielklasse& game);

}  // namespace lumbra
