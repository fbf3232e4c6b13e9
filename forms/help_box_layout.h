// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the rules dialog Thelp_box: the short rules in a scrolling text,
// a button that opens the HTML manual and "OK".

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::help_box_layout {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "HowToPlay";

inline constexpr char caption[] = QT_TRANSLATE_NOOP("HowToPlay", "How to play Lumbra");
inline constexpr QSize client_size{411, 353};

// The frame around the rules text, which fills it.
inline constexpr QRect scroll_box_rect{0, 8, 409, 281};

inline constexpr QRect manual_button_rect{8, 304, 185, 41};
inline constexpr char manual_button_text[] = QT_TRANSLATE_NOOP("HowToPlay", "Show me the HTML-manual");
inline constexpr QRect ok_rect{224, 304, 177, 41};
inline constexpr char ok_text[] = QT_TRANSLATE_NOOP("HowToPlay", "OK");

inline constexpr char manual_file[] = "Manual.htm";

// Where the dialog opens, from the main window's top-left corner.
inline constexpr QPoint offset_from_main_window{-20, 10};

// The rules as laid out; the dialog adds the product, web-site and contact
// lines around them. The blanks at the ends of some lines are the program's.
//: The rules in the "How to play" dialog. Each line break is kept as written; a line
//: may be at most about 390 pixels wide in an 11-pixel sans face (the dialog's width,
//: about 75 characters), and the text scrolls up and down. Choose the breaks for the
//: translation. The blanks at the ends of some lines are the program's.
inline constexpr char rules_text[] = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "This is just a short manual to get you started. For a more comprehensive\n"
    "introduction take a look at the Manual.htm in the main Lumbra directory or\n"
    "simply press the button below.\n"
    "\n"
    "RULES:\n"
    "\n"
    "Lumbra is a single player, highscore-oriented boardgame for Windows 95,\n"
    "Windows NT 4.0 or higher. \n"
    "\n"
    "The aim is to align more than four balls of the same color into one\n"
    "horizontal, vertical or diagonal row making them disappear and scoring\n"
    "points. You can even post your Highscore to the Lumbra website.\n"
    "\n"
    "To move a ball, point to it and click, then point and click on the\n"
    "destination square.\n"
    "\n"
    "Three new balls appear every round that you don't manage to align more\n"
    "than four balls, so the board fills up quickly. Aligning more than five\n"
    "balls scores more points, but it is risky. You might not be able to\n"
    "complete the row if (by bad luck) a new ball appears in an unsuitable\n"
    "place.\n"
    "\n"
    "After some time (depending on your playing skill and luck) the board\n"
    "fills up so that it is nearly impossible to make any useful moves. The\n"
    "game is over when the board completely fills.\n"
    "\n"
    "In Regular mode, the number of balls added to the board varies. If the\n"
    "board is almost full, only 2 balls are added, if it's nearly empty, 3\n"
    "balls are added. The Difficult mode does not have this feature. \n"
    "\n"
    "At 50 points, 1 extra ball is added. At 100 points 2 extra balls appear, at 150\n"
    "3 extra balls and so on. At 1000 points you would have to survive an extra\n"
    "drop of 20 balls. However, these balls appear after your next move that does\n"
    "not complete a row of five or more balls. \n"
    "This way the game becomes gradually harder when you get better.\n"
    "\n"
    "For further details (including the joker balls and dynamite bars) and some\n"
    "strategy  hints, please read the HTML-manual that came with the game.");

// A line holding one blank, which the dialog puts between its added lines.
inline constexpr char blank_line[] = " ";

}  // namespace lumbra::help_box_layout
