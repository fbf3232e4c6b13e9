// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

#include "game_record.h"
#include "game_window.h"
#include "record_player.h"

class QMainWindow;
class QWidget;

namespace lumbra {

class BoardView;
class GraphicsLibrary;
class SoundPlayer;

// A game record played in the main window. A board of its own takes the
// place of the window's board, which is set aside as it stands and comes
// back as it was when the watching ends. A real engine plays the recorded
// inputs on the rhythm of the window's animation timers, so the board, the
// preview, the score, the sounds and the animation are those of the game
// itself; its questions are answered from the record, so nothing of it
// reaches the hall of fame, the autosave or a dialog.
class RecordWatch : private GameScreen {
public:
    struct Parts {
        QMainWindow& window;
        const GraphicsLibrary* library;
        SoundPlayer& sounds;
        // Whether the player has the sounds on.
        std::function<bool()> sound_on;
    };
    using Timer = RecordPlayer::Next;

    // How long the last board of the record stays before the window's own
    // game comes back.
    static constexpr int last_board_ms = 2500;

    // Sets the window's board aside and shows the record's first board.
    // `record` must replay without parting from the engine.
    RecordWatch(const Parts& parts, GameRecord record);
    // Puts the set-aside board back, as it was, with the keyboard focus.
    ~RecordWatch() override;
    RecordWatch(const RecordWatch&) = delete;
    RecordWatch& operator=(const RecordWatch&) = delete;

    // One tick of the window's timer `timer` (travel_tick or
    // highlight_tick): plays the next recorded input when it waits for this
    // timer, and what follows at once. False once the record has been
    // played and its last board shown a while: the watching is over.
    bool timer_ticked(Timer timer);

    // What a screen reader is told when the watching ends now.
    QString ending_news() const;

    BoardView& board() const { return *board_; }
    const Spielklasse& game() const { return player_->game(); }
    bool over() const { return player_->over(); }

private:
    bool show_picture(const Square& square, std::string_view name) override;
    bool show_digit(int position, std::string_view name) override;
    void play_sound(int sound_nr) override;

    // A board for the engine the record plays in now, in the place of the
    // one before.
    void show_board();
    void play_one();

    Parts parts_;
    const bool library_next_;
    const GameRecord record_;
    // Before the player, whose engine shows its preview as it is made.
    BoardView* board_ = nullptr;
    const Spielklasse* shown_game_ = nullptr;
    QElapsedTimer since_over_;
    QWidget* set_aside_;
    std::unique_ptr<RecordPlayer> player_;
};

}  // namespace lumbra
