// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of the game: the news after each action, the
// answers to the keys that ask for the score, the preview and the mode, and
// the game-over dialog's words. The "//:" lines tell the translator what
// "%n", "%1" and "%2" stand for; a text with "%n" is looked up with that
// number, which picks its plural form.

#include <QtGlobal>

namespace lumbra::spoken_texts {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "Spoken";

//: Spoken by the screen reader. %1 the ball ("red ball").
inline constexpr char selected[] = QT_TRANSLATE_NOOP("Spoken", "%1 selected");
//: Spoken. %1 the ball, %2 the square it went to ("row 1, column 5").
inline constexpr char arrived[] = QT_TRANSLATE_NOOP("Spoken", "%1 arrived at %2");
//: Spoken. %n the balls removed, %1 the points they scored ("12 points"); the new score follows.
inline constexpr char removed[] = QT_TRANSLATE_N_NOOP("Spoken", "%n balls removed, %1");
//: Spoken, the points of removed balls, put into "%n balls removed, %1".
inline constexpr char points[] = QT_TRANSLATE_N_NOOP("Spoken", "%n points");
//: Spoken. %1 the new balls, each a "%1 at %2", joined by "; ".
inline constexpr char dropped[] = QT_TRANSLATE_NOOP("Spoken", "new balls: %1");
//: Spoken. %1 the ball, %2 its square.
inline constexpr char dropped_ball[] = QT_TRANSLATE_NOOP("Spoken", "%1 at %2");
//: Spoken, between the new balls.
inline constexpr char ball_separator[] = QT_TRANSLATE_NOOP("Spoken", "; ");
//: Spoken. %1 the ball, %2 the empty square it cannot reach.
inline constexpr char no_path[] = QT_TRANSLATE_NOOP("Spoken", "impossible move: no free path for the %1 to %2");
//: Spoken. %n the final score.
inline constexpr char game_over[] = QT_TRANSLATE_N_NOOP("Spoken", "game over, %n points");
//: Spoken, between the parts of one piece of news: an arrival, what followed, the score.
inline constexpr char news_separator[] = QT_TRANSLATE_NOOP("Spoken", ". ");

//: Spoken. %1 the score.
inline constexpr char score[] = QT_TRANSLATE_NOOP("Spoken", "score: %1");
//: Spoken. %1 the three balls of the preview, joined by ", ".
inline constexpr char preview[] = QT_TRANSLATE_NOOP("Spoken", "next: %1");
//: Spoken, between the balls of the preview.
inline constexpr char preview_separator[] = QT_TRANSLATE_NOOP("Spoken", ", ");
inline constexpr char regular_mode[] = QT_TRANSLATE_NOOP("Spoken", "regular game mode");
inline constexpr char difficult_mode[] = QT_TRANSLATE_NOOP("Spoken", "difficult game mode");

//: How the board is played, read when a screen reader enters it. S, N and M are the keys
//: themselves and stay as they are.
inline constexpr char board_keys[] = QT_TRANSLATE_NOOP(
    "Spoken",
    "Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty "
    "square. S says the score, N the next balls, M the game mode.");

//: The game-over dialog's name for a screen reader; its caption and picture carry no words.
inline constexpr char game_over_title[] = QT_TRANSLATE_NOOP("Spoken", "Game over");
//: The game-over dialog's description for a screen reader. %n the final score, %1 one of
//: the two sentences about the hall of fame.
inline constexpr char game_over_text[] =
    QT_TRANSLATE_N_NOOP("Spoken", "The game is over. Your final score: %n points. %1");
inline constexpr char earns_hall_of_fame[] = QT_TRANSLATE_NOOP("Spoken", "It earns a place in the hall of fame.");
inline constexpr char misses_hall_of_fame[] = QT_TRANSLATE_NOOP("Spoken", "It does not reach the hall of fame.");

}  // namespace lumbra::spoken_texts
