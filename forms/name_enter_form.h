// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the name-entry dialog Tname_enter, which asks for a name for the
// hall of fame and, when scores are posted, for an e-mail address and country.

#include <QRect>
#include <QSize>

namespace lumbra::name_enter_form {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "NameEntry";

// Client area with all three edits showing.
inline constexpr QSize client_size{369, 241};

// Window heights are given for the whole window, title bar and frame
// included: the full form is 270 high for its 241-pixel client area. Qt sizes
// client areas, so callers' heights are turned into client heights with this.
inline constexpr int full_window_height = 270;
inline constexpr int frame_height = full_window_height - client_size.height();

inline constexpr QPoint label1_pos{8, 8};
inline constexpr QPoint label2_pos{8, 32};
inline constexpr QRect edit1_rect{8, 48, 249, 21};
inline constexpr QRect okbtn_rect{272, 48, 89, 33};
inline constexpr QPoint label3_pos{8, 72};
inline constexpr QRect edit2_rect{8, 88, 249, 21};
inline constexpr QPoint label4_pos{8, 112};
inline constexpr QRect edit3_rect{8, 128, 249, 21};

inline constexpr char label_font[] = "MS Sans Serif";
inline constexpr int label_font_pixels = 13;
inline constexpr char okbtn_caption[] = QT_TRANSLATE_NOOP("NameEntry", "OK");

// Where the dialog opens, from the main window's top-left corner.
inline constexpr QPoint offset_from_main_window{-20, 40};

// Asking for a name for the hall of fame: only the two labels, Edit1 and the
// "OK" button show.
//: Window title of the name question; the dialog is 369 pixels wide.
inline constexpr char hall_of_fame_caption[] = QT_TRANSLATE_NOOP("NameEntry", "Please enter your full name or a nickname");
inline constexpr char hall_of_fame_label1[] = QT_TRANSLATE_NOOP("NameEntry", "Congratulations! You made it into the hall of Fame!");
inline constexpr char hall_of_fame_label2[] = QT_TRANSLATE_NOOP("NameEntry", "Please enter Your full name...");
inline constexpr int hall_of_fame_window_height = 134;

// Asking for what a score mail needs: Edit1 hidden, the address in Edit2 and
// the country in Edit3; why an address cannot be taken shows below them.
inline constexpr char posting_caption[] = QT_TRANSLATE_NOOP("NameEntry", "Posting Your Highscores To The Internet");
//: This and "your highscores" are one sentence broken over two labels of 13-pixel text,
//: each at most 353 pixels wide.
inline constexpr char posting_label1[] = QT_TRANSLATE_NOOP("NameEntry", "Lumbra needs some additional information to post");
inline constexpr char posting_label2[] = QT_TRANSLATE_NOOP("NameEntry", "your highscores");
//: Above the e-mail field. The misspelling is the English original's; translate normally.
inline constexpr char posting_label3[] = QT_TRANSLATE_NOOP("NameEntry", "What's your e-mail adress?");
inline constexpr char posting_label4[] = QT_TRANSLATE_NOOP("NameEntry", "Where are you from (Country)?");
inline constexpr QRect problem_rect{8, 156, 353, 64};

}  // namespace lumbra::name_enter_form
