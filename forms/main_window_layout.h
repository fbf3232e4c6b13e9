// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the main window: the header strip with the score digits, the
// "next" label and the preview, and the 9 x 9 board below it. Client
// coordinates in pixels; the menu bar sits above this area.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace lumbra::main_window_layout {

inline constexpr char application_title[] = "Lumbra";
// The maker's and the program's names in the per-user settings and data folders.
inline constexpr char organisation[] = "Hollowick";
inline constexpr char program_folder[] = "lumbra";
inline constexpr char caption_prefix[] = "Lumbra ";
inline constexpr double version = 2.51;

inline constexpr QSize client_size{361, 411};
inline constexpr QRgb background = 0xC0C0C0;  // silver

inline constexpr QRect header_bevel{0, 0, 360, 49};
inline constexpr QRect next_image{128, 8, 97, 33};

inline constexpr int cell_size = 40;
inline constexpr int columns = 9;
inline constexpr int rows = 9;
inline constexpr int board_top = 50;
inline constexpr int board_squares = columns * rows;

inline constexpr QPoint preview_origin{237, 3};
inline constexpr int preview_squares = 3;

// Board square n, counted row by row from the top left.
constexpr QRect board_square(int n)
{
    return {(n % columns) * cell_size, (n / columns) * cell_size + board_top, cell_size, cell_size};
}

// Preview square i, left to right.
constexpr QRect preview_square(int i)
{
    return {preview_origin.x() + (i % columns) * cell_size,
            preview_origin.y() + (i / columns) * cell_size, cell_size, cell_size};
}

// The sizes "Zoom In" and "Zoom Out" step through, as pixels per square:
// 100 %, 125 %, 150 %, 175 %, 200 %, 250 %, 300 % and 400 % of the design.
inline constexpr std::array<int, 8> zoom_steps{40, 50, 60, 70, 80, 100, 120, 160};

// The window's menu, as the player reads it.
namespace menu {
// The translation context of the menu's texts (player_text()).
inline constexpr char context[] = "MainMenu";
//: "&" marks the access key (Alt plus the letter). Within one menu (Game; Settings;
//: Animation Speed; View; Help) and within the menu bar no two items may share a key.
inline constexpr char game[] = QT_TRANSLATE_NOOP("MainMenu", "&Game");
inline constexpr char new_game[] = QT_TRANSLATE_NOOP("MainMenu", "&New Game");
inline constexpr char highscores[] = QT_TRANSLATE_NOOP("MainMenu", "See &Highscores");
inline constexpr char quit[] = QT_TRANSLATE_NOOP("MainMenu", "&Quit");
inline constexpr char settings[] = QT_TRANSLATE_NOOP("MainMenu", "&Settings");
inline constexpr char difficult_mode[] = QT_TRANSLATE_NOOP("MainMenu", "&Difficult Game Mode");
inline constexpr char animation_speed[] = QT_TRANSLATE_NOOP("MainMenu", "&Animation Speed");
inline constexpr char normal[] = QT_TRANSLATE_NOOP("MainMenu", "&Normal");
inline constexpr char fast[] = QT_TRANSLATE_NOOP("MainMenu", "&Fast");
inline constexpr char lightning[] = QT_TRANSLATE_NOOP("MainMenu", "L&ightning");
inline constexpr char standard_cursor[] = QT_TRANSLATE_NOOP("MainMenu", "Use Standard Mouse Cursor");
inline constexpr char autosave[] = QT_TRANSLATE_NOOP("MainMenu", "Autosave Game");
inline constexpr char sound_off[] = QT_TRANSLATE_NOOP("MainMenu", "Turn &Sound Off");
inline constexpr char load_graphics[] = QT_TRANSLATE_NOOP("MainMenu", "&Load Additional Graphics");
inline constexpr char view[] = QT_TRANSLATE_NOOP("MainMenu", "&View");
inline constexpr char zoom_in[] = QT_TRANSLATE_NOOP("MainMenu", "Zoom &In");
inline constexpr char zoom_out[] = QT_TRANSLATE_NOOP("MainMenu", "Zoom &Out");
inline constexpr char actual_size[] = QT_TRANSLATE_NOOP("MainMenu", "&Actual Size");
inline constexpr char full_screen[] = QT_TRANSLATE_NOOP("MainMenu", "&Full Screen");
inline constexpr char help[] = QT_TRANSLATE_NOOP("MainMenu", "&Help");
inline constexpr char rules[] = QT_TRANSLATE_NOOP("MainMenu", "How to &play");
inline constexpr char about[] = QT_TRANSLATE_NOOP("MainMenu", "&About Lumbra");
}  // namespace menu

// The translation context of the file filter.
inline constexpr char context[] = "MainWindow";
//: The file type offered when the player loads a graphics library; keep "(*.lgr)".
inline constexpr char library_file_filter[] = QT_TRANSLATE_NOOP("MainWindow", "Lumbra resource file (*.lgr)");

}  // namespace lumbra::main_window_layout
