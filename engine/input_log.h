// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumbra {

class Spielklasse;

// Told of every input the window passes into the engine, at the moment it
// arrives and before the engine acts on it, so that a game can be kept as
// the input that made it. Calls the engine makes on its own are not told.
class InputLog {
public:
    virtual ~InputLog() = default;

    // A new game is about to lay its first stones: an empty board, the
    // preview and the mode as `game` holds them now.
    virtual void game_started(const Spielklasse& game) = 0;
    // A drop the last turn of the old game still owed falls onto the new
    // board; it comes right after the new game's first stones.
    virtual void owed_drop() = 0;

    // A click on board square 0..80, or on preview square 0..2 as 81..83.
    virtual void clicked(int square_id) = 0;
    virtual void travel_tick() = 0;     // one tick of the move timer
    virtual void highlight_tick() = 0;  // one tick of the highlight timer
    virtual void new_game() = 0;        // "New": the game ends now
    virtual void mode_changed() = 0;    // the other mode was chosen
    virtual void redrawn() = 0;         // every picture shown again
};

}  // namespace lumbra
