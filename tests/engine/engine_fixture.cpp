// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <cctype>
#include <string>

namespace lumbra::engine_test {
namespace {

// Translates between the one-letter board pictures and engine squares, writes pictures into a
// fresh engine and reads boards back as text, and runs the engine's vanishing passes to their end.
// A letter's position in colour_letters is its colour code, so '.' at 0 is the empty code and R to
// P are 1 to 7. The four special letters map to special_stone with their kind instead. setup
// writes through stone_of, and rows reads back through letter_of.
constexpr std::string_view colour_letters = ".RGBYLKP";

}  // namespace

Stone stone_of(char letter)
{
    // Folding to upper case gives a lower-case marking letter the same stone as its capital.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (upper) {
    case 'J': return {special_stone, joker};
    case 'D': return {special_stone, dynamite};
    case 'Q': return {special_stone, question_ball};
    case 'X': return {special_stone, blast};
    default: break;
    }
    // For a colour letter, its index is the code: 'G' and 'g' both give 2.
    const auto colour = colour_letters.find(upper);
    // EXPECT_NE lets the test go on, so an unknown letter still yields a square, with code 0, the
    // empty index.
    EXPECT_NE(colour, std::string_view::npos) << "unknown letter " << letter;
    return {colour == std::string_view::npos ? 0 : static_cast<int>(colour), no_kind};
}

char letter_of(const Square& square)
{
    if (!is_special_code(square.color)) {
        return colour_letters[colour_of(square.color)];
    }
    // A special square is read back by its kind alone, and any kind other than the three named
    // reads back as 'J'.
    switch (square.joker_type) {
    case dynamite: return 'D';
    case question_ball: return 'Q';
    case blast: return 'X';
    default: return 'J';
    }
}

void EngineTest::setup(const std::vector<std::string_view>& picture)
{
    // Only the rows given are written; rows below keep what they held. A row that is not nine
    // letters long fails the ASSERT, which returns from setup, so that row and the later rows stay
    // unwritten.
    for (int row = 0; row < static_cast<int>(picture.size()); ++row) {
        ASSERT_EQ(picture[row].size(), 9u) << "row " << row;
        for (int column = 0; column < 9; ++column) {
            const char letter = picture[row][column];
            const Stone stone = stone_of(letter);
            Square& square = game.squares[at(row, column)];
            square.joker_type = stone.kind;
            square.color = stone.code;
            // With several lower-case letters, the last in reading order is the one kept in
            // marked.
            if (std::islower(static_cast<unsigned char>(letter))) {
                marked = at(row, column);
            }
        }
    }
}

std::vector<std::string> EngineTest::rows(int count) const
{
    std::vector<std::string> result;
    for (int row = 0; row < count; ++row) {
        std::string text;
        for (int column = 0; column < 9; ++column) {
            text += letter_of(game.squares[at(row, column)]);
        }
        result.push_back(text);
    }
    return result;
}

void EngineTest::fill_without_rows(int count)
{
    // Filling goes by square number, so a count of 18 fills exactly the top two rows.
    for (int n = 0; n < count; ++n) {
        game.squares[n].color = pattern_colour(n);
        game.squares[n].joker_type = no_kind;
    }
    // The engine's own count is taken from the squares just written, so stone_count agrees with
    // the board.
    game.stone_count = game.count_stones();
}

int EngineTest::finish_vanishing()
{
    int passes = 0;
    // The cap of 100 passes keeps a queue that never empties from hanging the test; a result of
    // 100 means the cap was hit.
    while (!game.vanish_queue.is_empty() && passes < 100) {
        game.vanish_step();
        ++passes;
    }
    return passes;
}

}  // namespace lumbra::engine_test
