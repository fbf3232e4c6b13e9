// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the high-score dialog THighscores: the local hall of fame on the
// left, the internet high scores on the right.

#include <QRect>
#include <QSize>

namespace lumbra::highscores_form {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "Highscores";

inline constexpr QSize client_size{631, 345};
inline constexpr char design_caption[] = QT_TRANSLATE_NOOP("Highscores", "Highscores");
inline constexpr char dialog_font[] = "MS Sans Serif";
inline constexpr int dialog_font_pixels = 11;

//: Window title of the high-score dialog in the regular game mode.
inline constexpr char regular_caption[] = QT_TRANSLATE_NOOP("Highscores", "Regular Game Mode Highscores");
//: Window title of the high-score dialog in the difficult game mode.
inline constexpr char difficult_caption[] = QT_TRANSLATE_NOOP("Highscores", "Difficult Game mode highscores");

// Headings over the two lists.
inline constexpr QRect label1_rect{8, 16, 151, 24};
//: Heading over the local list, 19-pixel text, at most about 290 pixels wide.
inline constexpr char label1_text[] = QT_TRANSLATE_NOOP("Highscores", "Local Highscores:");
inline constexpr QRect label2_rect{320, 16, 168, 24};
//: Heading over the internet list, 19-pixel text, at most about 300 pixels wide.
inline constexpr char label2_text[] = QT_TRANSLATE_NOOP("Highscores", "Internet Highscores:");
inline constexpr int heading_font_pixels = 19;

// The two lists, each framed by a panel; list rectangles are inside their panel.
inline constexpr QRect panel1_rect{8, 56, 297, 217};
inline constexpr QRect memo1_rect{8, 8, 281, 201};
inline constexpr QRect panel2_rect{312, 56, 313, 217};
inline constexpr QRect display_rect{8, 8, 297, 201};
inline constexpr char list_font[] = "Times New Roman";
inline constexpr int list_font_pixels = 15;
// What a screen reader calls the two lists.
//: What a screen reader calls the local list.
inline constexpr char memo1_accessible_name[] = QT_TRANSLATE_NOOP("Highscores", "Hall of fame");
//: What a screen reader calls the internet list.
inline constexpr char display_accessible_name[] = QT_TRANSLATE_NOOP("Highscores", "Internet high scores");

// What the internet list shows until a page is fetched.
//: Three lines in the list of internet high scores before a page is fetched, each at
//: most about 290 pixels wide in a 15-pixel serif face (about 45 characters).
inline constexpr char display_intro[] = QT_TRANSLATE_NOOP(
    "Highscores",
    "You can load the highscores from the official\n"
    "Lumbra Website into this window simply by\n"
    "pressing the button below. ");

inline constexpr QRect okbtn_rect{88, 288, 137, 33};
inline constexpr char okbtn_caption[] = QT_TRANSLATE_NOOP("Highscores", "OK");
inline constexpr QRect post_button_rect{368, 288, 209, 33};
//: The three captions of one 209-pixel button: before the dialog first shows, before a
//: page is fetched, and once a page is held.
inline constexpr char post_button_design_caption[] = QT_TRANSLATE_NOOP("Highscores", "Display the Website Highscores");
inline constexpr char post_button_fetch_caption[] = QT_TRANSLATE_NOOP("Highscores", "Display The Website Highscores!");
inline constexpr char post_button_post_caption[] = QT_TRANSLATE_NOOP("Highscores", "Post My Highscores To The Homepage!");

// What the player is told when a post ends.
inline constexpr char posted_caption[] = QT_TRANSLATE_NOOP("Highscores", "Your score has been successfully posted");
inline constexpr char posted_text[] = QT_TRANSLATE_NOOP("Highscores", "The score should be on the website within a few days");
//: Follows "The score should be on the website within a few days" and ". ".
inline constexpr char posted_not_recorded_text[] =
    QT_TRANSLATE_NOOP("Highscores", "Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.");
inline constexpr char posted_already_text[] =
    QT_TRANSLATE_NOOP("Highscores", "These scores have already been posted by another Lumbra running at the same time.");
inline constexpr char post_failed_caption[] = QT_TRANSLATE_NOOP("Highscores", "Error while posting highscores");
inline constexpr char post_failed_text[] = QT_TRANSLATE_NOOP("Highscores", "Please check your internet connection");
inline constexpr char address_refused_text[] =
    QT_TRANSLATE_NOOP("Highscores", "The mail relay cannot take an e-mail address with letters beyond A to Z before the \"@\". "
    "Please post with another address.");

// Where the dialog opens, from the main window's top-left corner.
inline constexpr QPoint offset_from_main_window{-10, 0};

}  // namespace lumbra::highscores_form
