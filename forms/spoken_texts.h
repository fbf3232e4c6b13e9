// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of the game: the news after each action, the
// answers to the keys that ask for the score, the preview and the mode, and
// the game-over dialog's words. "%1", "%2" and "%3" stand for the values
// named beside each text.

namespace lumbra::spoken_texts {

// %1 the ball ("red ball").
inline constexpr char selected[] = "%1 selected";
// %1 the ball, %2 the square it went to ("row 1, column 5").
inline constexpr char arrived[] = "%1 arrived at %2";
// %1 the balls removed, %2 the points they scored; the new score follows.
inline constexpr char removed[] = "%1 balls removed, %2 points";
// %1 the new balls, each a dropped_ball, joined by ball_separator.
inline constexpr char dropped[] = "new balls: %1";
// %1 the ball, %2 its square.
inline constexpr char dropped_ball[] = "%1 at %2";
inline constexpr char ball_separator[] = "; ";
// %1 the ball, %2 the empty square it cannot reach.
inline constexpr char no_path[] = "impossible move: no free path for the %1 to %2";
// %1 the final score.
inline constexpr char game_over[] = "game over, %1 points";
// Between the parts of one piece of news: an arrival, what followed, the score.
inline constexpr char news_separator[] = ". ";

// A game record is played in the window, and the player's game comes back.
inline constexpr char watching[] = "Watching a game record; Escape stops it";
inline constexpr char watching_stopped[] = "Watching stopped; your game goes on";
// %1 the watched game's final score.
inline constexpr char watched_to_the_end[] = "The watched game is over with %1 points; your game goes on";
inline constexpr char watched_record_ended[] = "The game record has ended; your game goes on";

// %1 the score.
inline constexpr char score[] = "score: %1";
// %1 the three balls of the preview, joined by preview_separator.
inline constexpr char preview[] = "next: %1";
inline constexpr char preview_separator[] = ", ";
inline constexpr char regular_mode[] = "regular game mode";
inline constexpr char difficult_mode[] = "difficult game mode";

// How the board is played, read when a screen reader enters it.
inline constexpr char board_keys[] =
    "Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty "
    "square. S says the score, N the next balls, M the game mode.";

// The game-over dialog, whose caption and picture carry no words.
inline constexpr char game_over_title[] = "Game over";
// %1 the final score, %2 earns_hall_of_fame or misses_hall_of_fame.
inline constexpr char game_over_text[] = "The game is over. Your final score: %1 points. %2";
inline constexpr char earns_hall_of_fame[] = "It earns a place in the hall of fame.";
inline constexpr char misses_hall_of_fame[] = "It does not reach the hall of fame.";

}  // namespace lumbra::spoken_texts
