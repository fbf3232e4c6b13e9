// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"
#include "saved_game.h"
#include "silent_game_window.h"
#include "spiel.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// A line of `count` copies of `c`, used to build the 81-character board lines.
QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

// Each test gets a fresh 9 x 9 game on a window that draws nothing, so saving and restoring can be
// checked square by square.
class SavedGameTest : public testing::Test {
protected:
    Square& square(int n) { return game.squares[static_cast<std::size_t>(n)]; }

    // A red ball on square 0, a joker on square 80, a score of 120 and two
    // stones owed.
    void lay_out_known_board()
    {
        game.set_field(0, 1);
        square(80).joker_type = joker;
        game.set_field(80, special_stone);
        game.score_display->set_value(120);
        game.pending_extra = 2;
    }

    SilentGameWindow window;
    Spielklasse game{window, 9, 9};
};

TEST_F(SavedGameTest, AKnownBoardIsKeptSquareBySquare)
{
    lay_out_known_board();
    const SavedGame saved = saved_game_of(game);
    EXPECT_EQ(saved.kinds, repeated('0', 80) + QStringLiteral("1"));
    // Square 0 is saved with kind 0 and colour 1; square 80, the joker, is saved with kind 1 and
    // colour 8.
    EXPECT_EQ(saved.colours, QStringLiteral("1") + repeated('0', 79) + QStringLiteral("8"));
    EXPECT_EQ(saved.score, QStringLiteral("120"));
    EXPECT_EQ(saved.extra, QStringLiteral("2"));
}

TEST_F(SavedGameTest, StonesInMotionAreKeptAtRest)
{
    // A stone that is moving is saved as its resting colour: the growing ball as "3", the bouncing
    // one as "4", and the vanishing dynamite bar as colour "8" with kind "2".
    game.set_field(10, growth_code(3));  // a blue ball growing in
    game.set_field(11, 4 + 3 * code_step);  // a yellow ball bouncing
    square(12).joker_type = dynamite;
    game.set_field(12, vanish_code(special_stone) - code_step);  // a dynamite bar vanishing
    const SavedGame saved = saved_game_of(game);
    EXPECT_EQ(saved.colours.mid(10, 3), QStringLiteral("348"));
    EXPECT_EQ(saved.kinds.mid(10, 3), QStringLiteral("002"));
}

// A row that has scored is gone from the kept game while it still
// vanishes: its points are in the score, so its stones, and the balls its
// dynamite bar swept, never come back as balls.
TEST_F(SavedGameTest, ARowThatScoredIsNotKeptWhileItVanishes)
{
    // Four red balls at squares 36 to 39 and the dynamite bar at 40 fill five squares in a row,
    // which check_lines then scores.
    for (const int n : {36, 37, 38, 39}) {
        game.set_field(n, 1);
    }
    square(40).joker_type = dynamite;
    game.set_field(40, special_stone);
    game.set_field(0, 1);   // a red ball the dynamite sweeps
    game.set_field(50, 2);  // a green ball that stays
    ASSERT_TRUE(game.check_lines(40));
    const SavedGame saved = saved_game_of(game);
    // Fifty empty squares, the green ball at square 50, then thirty more empty squares: 81
    // characters, with neither the row nor the swept ball at square 0 in it.
    EXPECT_EQ(saved.colours, repeated('0', 50) + QStringLiteral("2") + repeated('0', 30));
    EXPECT_EQ(saved.kinds, repeated('0', 81));
    EXPECT_EQ(saved.score, QString::number(game.score_display->get_value()));
}

// A library that passed the start-up test may lack a picture the kept game
// needs: the player is told, and the stone is kept all the same.
TEST_F(SavedGameTest, AStoneWhosePictureIsMissingComesBackAndIsKept)
{
    // A window that draws every picture except the one named "joker0005", reporting that one as
    // missing.
    class WithoutJokers : public SilentGameWindow {
        bool show_picture(const Square& square, std::string_view name) override
        {
            return name != "joker0005" && SilentGameWindow::show_picture(square, name);
        }
    };
    lay_out_known_board();
    const SavedGame saved = saved_game_of(game);
    WithoutJokers other_window;
    Spielklasse restored(other_window, 9, 9);
    ASSERT_TRUE(take_over_saved_game(saved, restored));
    // The missing picture causes exactly one message to the player, yet the restore still succeeds
    // and the joker is saved again unchanged.
    EXPECT_EQ(other_window.messages, 1);
    EXPECT_EQ(saved_game_of(restored).colours, saved.colours);
    EXPECT_EQ(saved_game_of(restored).kinds, saved.kinds);
}

TEST_F(SavedGameTest, AKeptGameComesBackAtRestAndShows)
{
    lay_out_known_board();
    // Square 40 is saved while its ball is still growing, so it must come back as a resting
    // colour-5 ball.
    game.set_field(40, growth_code(5));
    const SavedGame saved = saved_game_of(game);

    SilentGameWindow other_window;
    Spielklasse restored(other_window, 9, 9);
    ASSERT_TRUE(take_over_saved_game(saved, restored));
    EXPECT_EQ(restored.squares[0].color, 1);
    EXPECT_EQ(restored.squares[40].color, 5);
    EXPECT_EQ(restored.squares[80].color, special_stone);
    EXPECT_EQ(restored.squares[80].joker_type, joker);
    // Three stones: the red ball, the grown ball in the middle and the joker.
    EXPECT_EQ(restored.count_stones(), 3);
    EXPECT_EQ(restored.score_display->get_value(), 120);
    EXPECT_EQ(restored.pending_extra, 2);
    EXPECT_EQ(other_window.pictures[&restored.squares[80]], board_picture(special_stone, joker));
    EXPECT_EQ(other_window.pictures[&restored.squares[40]], board_picture(5, no_kind));
    EXPECT_EQ(other_window.pictures[&restored.squares[1]], board_picture(empty_code, no_kind));
    // No row is checked and the turn's state is untouched.
    EXPECT_EQ(restored.stone_count, 0);
    EXPECT_EQ(restored.selected, nullptr);
}

TEST_F(SavedGameTest, TheHighestKeptScoreComesBack)
{
    // 4999 is the highest score that is accepted; the refused cases below show that 5000 is
    // rejected.
    SavedGame saved{repeated('0', 81), repeated('0', 81), QStringLiteral("4999"), QStringLiteral("0")};
    ASSERT_TRUE(take_over_saved_game(saved, game));
    EXPECT_EQ(game.score_display->get_value(), 4999);
}

TEST_F(SavedGameTest, DigitsTheWriterNeverMakesAreTakenOverAsTheyStand)
{
    // A "9" passes the digit check and is placed on the board as it stands, in both the colour
    // line and the kind line.
    SavedGame saved{QStringLiteral("9") + repeated('0', 80), QStringLiteral("9") + repeated('0', 80),
                    QStringLiteral("0"), QStringLiteral("0")};
    ASSERT_TRUE(take_over_saved_game(saved, game));
    EXPECT_EQ(square(0).color, 9);
    EXPECT_EQ(square(0).joker_type, 9);
}

struct OwedCase {
    const char* name;
    const char* line;
    int owed;
};

class OwedStones : public SavedGameTest, public testing::WithParamInterface<OwedCase> {};

TEST_P(OwedStones, ComeBackWithinWhatABoardCanTake)
{
    SavedGame saved{repeated('0', 81), repeated('0', 81), QStringLiteral("0"),
                    QString::fromLatin1(GetParam().line)};
    ASSERT_TRUE(take_over_saved_game(saved, game));
    EXPECT_EQ(game.pending_extra, GetParam().owed);
}

// Owed stones are clamped to the range 0 to 81: a negative count or text that is not a number
// gives 0, and a huge count gives 81, one for each square of the board.
INSTANTIATE_TEST_SUITE_P(
    Lines, OwedStones,
    testing::Values(OwedCase{"as_kept", "7", 7}, OwedCase{"negative_counts_as_none", "-4", 0},
                    OwedCase{"more_than_a_board_holds", "2000000000", 81},
                    OwedCase{"not_a_number", "x", 0}),
    [](const testing::TestParamInfo<OwedCase>& info) { return std::string(info.param.name); });

// Each way a kept game can be damaged; none of them may change the board.
struct RefusedCase {
    const char* name;
    QString kinds;
    QString colours;
    QString score;
};

class RefusedGame : public SavedGameTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedGame, ChangesNothing)
{
    // A known game, with one green ball, a score of 35 and one stone owed, lets a refused restore
    // be seen to have left every line unchanged.
    game.set_field(5, 2);
    game.score_display->set_value(35);
    game.pending_extra = 1;
    const SavedGame before = saved_game_of(game);

    const RefusedCase& c = GetParam();
    // The owed-stones line "3" is valid, so a refusal can only come from the kinds, colours or
    // score under test.
    EXPECT_FALSE(take_over_saved_game({c.kinds, c.colours, c.score, QStringLiteral("3")}, game));
    const SavedGame after = saved_game_of(game);
    EXPECT_EQ(after.kinds, before.kinds);
    EXPECT_EQ(after.colours, before.colours);
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.extra, before.extra);
}

// Eighty-one "1" characters make a valid line for both kinds and colours, so each case needs to
// spoil only one field.
const QString board = QString(81, QLatin1Char('1'));

// A line must hold exactly 81 ASCII digits, so blanks, signs, letters and digits of another script
// are all refused; the score must be plain digits no higher than 4999.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedGame,
    testing::Values(
        RefusedCase{"kinds_empty", QString(), board, QStringLiteral("10")},
        RefusedCase{"kinds_too_short", board.left(80), board, QStringLiteral("10")},
        RefusedCase{"kinds_too_long", board + QStringLiteral("1"), board, QStringLiteral("10")},
        RefusedCase{"kinds_with_a_letter", QStringLiteral("a") + board.mid(1), board, QStringLiteral("10")},
        RefusedCase{"colours_empty", board, QString(), QStringLiteral("10")},
        RefusedCase{"colours_too_short", board, board.left(80), QStringLiteral("10")},
        RefusedCase{"colours_with_a_blank", board, board.left(80) + QStringLiteral(" "), QStringLiteral("10")},
        RefusedCase{"colours_with_a_sign", board, QStringLiteral("-") + board.mid(1), QStringLiteral("10")},
        RefusedCase{"colours_with_another_script_digit", board, QString(QChar(0x0663)) + board.mid(1), QStringLiteral("10")},
        RefusedCase{"score_of_5000", board, board, QStringLiteral("5000")},
        RefusedCase{"score_far_too_large", board, board, QStringLiteral("99999999999999")},
        RefusedCase{"score_with_a_letter", board, board, QStringLiteral("12a")},
        RefusedCase{"score_negative", board, board, QStringLiteral("-5")},
        RefusedCase{"score_empty", board, board, QString()}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    const char* text;
    bool digits;
    bool score;
};

class TextTests : public testing::TestWithParam<TextCase> {};

TEST_P(TextTests, TellDigitsAndScores)
{
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(is_digit_text(text), GetParam().digits);
    EXPECT_EQ(is_score_text(text), GetParam().score);
}

// An empty text counts as digits but not as a score; leading zeros are accepted, while blanks,
// signs and decimal points are refused by both checks.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextTests,
    testing::Values(TextCase{"empty", "", true, false}, TextCase{"zero", "0", true, true},
                    TextCase{"highest_score", "4999", true, true},
                    TextCase{"one_too_many", "5000", true, false},
                    TextCase{"leading_zero", "04999", true, true},
                    TextCase{"leading_blank", " 12", false, false},
                    TextCase{"plus_sign", "+12", false, false},
                    TextCase{"decimal_point", "1.5", false, false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
