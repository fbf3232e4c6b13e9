// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_watch.h"

#include <QMainWindow>

#include "board_view.h"
#include "program_text.h"
#include "sound_player.h"
#include "spiel.h"
#include "spoken_texts.h"

namespace lumbra {
namespace {

bool shows_library_next(const QMainWindow& window)
{
    // Gives false when the central widget is missing or is not a BoardView.
    const auto* board = qobject_cast<const BoardView*>(window.centralWidget());
    return board != nullptr && board->shows_library_next();
}

}  // namespace

// Members start in declaration order: library_next_ reads the window's board before
// takeCentralWidget removes it. player_ comes last, and while its engine is made board_ is still
// null, which show_picture and show_digit allow for.
RecordWatch::RecordWatch(const Parts& parts, GameRecord record)
    : parts_(parts),
      library_next_(shows_library_next(parts.window)),
      record_(std::move(record)),
      set_aside_(parts_.window.takeCentralWidget()),
      player_(std::make_unique<RecordPlayer>(record_, static_cast<GameScreen*>(this)))
{
    show_board();
    board_->tell(player_text(spoken_texts::context, spoken_texts::watching));
    // The first stones drop at once.
    timer_ticked(Timer::at_once);
}

RecordWatch::~RecordWatch()
{
    // The widget deleted here is the record's own board, so the set-aside board comes back
    // untouched.
    delete parts_.window.takeCentralWidget();
    parts_.window.setCentralWidget(set_aside_);
    set_aside_->show();
    set_aside_->setFocus();
}

void RecordWatch::show_board()
{
    // On the first call the window's board has already gone to set_aside_, so only an earlier
    // record board is ever deleted here.
    delete parts_.window.takeCentralWidget();
    board_ = new BoardView(&parts_.window);
    parts_.window.setCentralWidget(board_);
    board_->use_library(parts_.library);
    if (library_next_) {
        board_->load_next_picture();
    }
    board_->watch_only();
    Spielklasse& game = player_->game();
    // The engine shown is remembered so that play_one can tell when the player has replaced it.
    shown_game_ = &game;
    board_->attach_engine(game);
    player_->show_anew([this](Spielklasse& shown) { board_->create_board_squares(shown); });
    board_->setFocus();
}

void RecordWatch::play_one()
{
    player_->play_next();
    // The record goes on after a restart of the program: a new engine.
    if (&player_->game() != shown_game_) {
        show_board();
    }
    // A game that finished announces game over; a record that stops early only starts the closing
    // wait.
    if (player_->over()) {
        since_over_.start();
        if (player_->outcome().finished) {
            board_->announce_game_over();
        }
    }
}

bool RecordWatch::timer_ticked(Timer timer)
{
    if (player_->over()) {
        // Once the record is over, this stays true until last_board_ms has passed: a tick at 2400
        // ms gives true, one at 2600 ms gives false.
        return !since_over_.hasExpired(last_board_ms);
    }
    if (player_->next() == timer) {
        play_one();
    }
    // Inputs that follow at once are played in the same tick until one waits for a timer again.
    while (player_->next() == Timer::at_once) {
        play_one();
    }
    return true;
}

QString RecordWatch::ending_news() const
{
    // Stopping before the end, finishing with points and a record that ends unfinished each have
    // their own text.
    if (!player_->over()) {
        return player_text(spoken_texts::context, spoken_texts::watching_stopped);
    }
    if (player_->outcome().finished) {
        return player_text(spoken_texts::context, spoken_texts::watched_to_the_end, player_->outcome().points);
    }
    return player_text(spoken_texts::context, spoken_texts::watched_record_ended);
}

// The engine the record plays in shows its preview as it is made, before
// there is a board for it; the board shows it anew.
bool RecordWatch::show_picture(const Square& square, std::string_view name)
{
    // While there is no board yet, the picture counts as shown.
    return board_ == nullptr || board_->show_picture(square, name);
}

bool RecordWatch::show_digit(int position, std::string_view name)
{
    return board_ == nullptr || board_->show_digit(position, name);
}

void RecordWatch::play_sound(int sound_nr)
{
    // The sound plays only when it is on, but the board announces it either way.
    if (parts_.sound_on()) {
        parts_.sounds.play(sound_nr);
    }
    board_->announce_sound(sound_nr);
}

}  // namespace lumbra
