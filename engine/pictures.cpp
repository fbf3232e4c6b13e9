// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <algorithm>
#include <array>

#include "types.h"

namespace lumbra {
namespace {

using Row = std::array<std::string_view, colour_count>;

// Colour stones by animation step (rows) and colour 1..7 (columns).
constexpr std::array<Row, 11> colour_pictures{{
    /*  1.. 7 */ {"red0005", "green0005", "blue0005", "yellow0005", "lblue0005", "black0005", "purple0005"},
    /*  9..15 */ {"red0006", "green0006", "blue0006", "yellow0006", "lblue0006", "black0006", "purple0006"},
    /* 17..23 */ {"red0007", "green0007", "blue0007", "yellow0007", "lblue0007", "black0007", "purple0007"},
    /* 25..31 */ {"red0008", "green0008", "blue0008", "yellow0008", "lblue0008", "black0008", "purple0008"},
    /* 33..39 */ {"red0009", "green0009", "blue0009", "yellow0009", "lblue0009", "black0009", "purple0009"},
    /* 41..47 */ {"red0010", "green0010", "blue0010", "yellow0010", "lblue0010", "black0010", "purple0010"},
    /* 49..55 */ {"red0000", "green0000", "blue0000", "yellow0000", "lblue0000", "black0000", "purple0000"},
    /* 57..63 */ {"red0001", "green0001", "blue0001", "yellow0001", "lblue0001", "black0001", "purple0001"},
    /* 65..71 */ {"red0002", "green0002", "blue0002", "yellow0002", "lblue0002", "black0002", "purple0002"},
    /* 73..79 */ {"red0003", "green0003", "blue0003", "yellow0003", "lblue0003", "black0003", "purple0003"},
    /* 81..87 */ {"red0004", "green0004", "blue0004", "yellow0004", "lblue0004", "black0004", "purple0004"},
}};

// Special stones by animation step: kind 2 dynamite, kind 3 question ball,
// kind 4 blast, and every other kind (the joker). A blast at rest or
// bouncing looks like a joker; while it vanishes it shows the blast frames.
enum SpecialColumn { dynamite_column, question_column, blast_column, joker_column };
// Rows are chosen by step_of(code) and columns by special_column(joker_type); the blast column
// repeats the joker names in its first six rows and names one dynamite frame twice, so
// square_picture_names has to drop repeats.
constexpr std::array<std::array<std::string_view, 4>, 11> special_pictures{{
    /*  8 */ {"dynamit0005", "quest0005", "joker0005", "joker0005"},
    /* 16 */ {"dynamit0006", "quest0006", "joker0006", "joker0006"},
    /* 24 */ {"dynamit0007", "quest0007", "joker0007", "joker0007"},
    /* 32 */ {"dynamit0008", "quest0008", "joker0008", "joker0008"},
    /* 40 */ {"dynamit0009", "quest0009", "joker0009", "joker0009"},
    /* 48 */ {"dynamit0010", "quest0010", "joker0010", "joker0010"},
    /* 56 */ {"dynamit0000", "quest0000", "dynamit0015", "joker0000"},
    /* 64 */ {"dynamit0001", "quest0001", "dynamit0014", "joker0001"},
    /* 72 */ {"dynamit0002", "quest0002", "dynamit0012", "joker0002"},
    /* 80 */ {"dynamit0003", "quest0003", "dynamit0013", "joker0003"},
    /* 88 */ {"dynamit0004", "quest0004", "dynamit0014", "joker0004"},
}};

// Indexed by the digit itself, with no range check here; lcd::load_digit passes only 0..9.
constexpr std::array<std::string_view, 10> digit_pictures{
    "lcd0", "lcd1", "lcd2", "lcd3", "lcd4", "lcd5", "lcd6", "lcd7", "lcd8", "lcd9"};

// The one name the empty code gives, on the board and in the preview alike.
constexpr std::string_view empty_picture = "empty";

// Every kind other than dynamite, question_ball and blast, the joker included, falls to the joker
// column.
SpecialColumn special_column(int joker_type)
{
    switch (joker_type) {
    case dynamite: return dynamite_column;
    case question_ball: return question_column;
    case blast: return blast_column;
    default: return joker_column;
    }
}

}  // namespace

std::string_view board_picture(int code, int joker_type)
{
    // The empty code is answered before step_of, so it never picks a row.
    if (code == empty_code) {
        return empty_picture;
    }
    const int step = step_of(code);
    // A step past the last row gives an empty view instead of reading past the table.
    if (step >= static_cast<int>(colour_pictures.size())) {
        return {};
    }
    // A special code takes its name from its kind's column at the same step; any other code takes
    // the colour column, colour 1 being column 0.
    if (is_special_code(code)) {
        return special_pictures[step][special_column(joker_type)];
    }
    return colour_pictures[step][colour_of(code) - 1];
}

std::string_view question_underlay(int code, int joker_type)
{
    // Only a question ball up to last_bounce_code gets an underlay, the joker frame of its own
    // step; a question ball past that code, or any other kind, gives an empty view.
    if (joker_type == question_ball && is_special_code(code) && code <= last_bounce_code) {
        return special_pictures[step_of(code)][joker_column];
    }
    return {};
}

std::string_view preview_picture(int code, int joker_type)
{
    if (code == empty_code) {
        return empty_picture;
    }
    // Ordinary preview codes use the first row of the colour table, so preview code 1 gives
    // colour_pictures[0][0], "red0005".
    if (code < special_stone) {
        return colour_pictures[0][code - 1];
    }
    if (code == special_stone) {
        // A special stone shows the first-row frame of its kind; a blast or any other kind has no
        // preview frame and gives an empty view.
        switch (joker_type) {
        case joker: return special_pictures[0][joker_column];
        case dynamite: return special_pictures[0][dynamite_column];
        case question_ball: return special_pictures[0][question_column];
        default: return {};
        }
    }
    return {};
}

std::string_view digit_picture(int digit)
{
    return digit_pictures[digit];
}

std::vector<std::string_view> square_picture_names()
{
    // "empty" goes in first; after it every stone name comes in table order, colour rows before
    // special rows, and the linear find keeps only its first appearance.
    std::vector<std::string_view> names{empty_picture};
    const auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    };
    for (const Row& row : colour_pictures) {
        std::for_each(row.begin(), row.end(), add);
    }
    for (const auto& row : special_pictures) {
        std::for_each(row.begin(), row.end(), add);
    }
    return names;
}

// The caption and text pass through the no-op mark unchanged, so the window receives them in
// English under the same context as message_context.
void report_missing_picture(GameWindow& window)
{
    //: Caption of the message shown when a picture of the graphics library cannot be shown.
    window.show_message(QT_TRANSLATE_NOOP("EngineMessages", "Error... sorry..."),
                        QT_TRANSLATE_NOOP("EngineMessages", "Error #1 occured. Please inform the game's author."),
                        MessageIcon::stop);
}

}  // namespace lumbra
