// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hall_of_fame.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace lumbra {
namespace {

// Nine default lines, ranks 1 to 9; the score starts at column 7, and in these lines the name
// starts one column earlier than in lines made by new_line_start, so a shifted default line keeps
// its own spacing.
const QStringList default_ranks = {
    "1.    150      Vex",
    "2.    135      Orla",
    "3.    120      Mr. Brandt",
    "4.    105      Anton Lisle Marrow",
    "5.    90       Tobin Hale",
    "6.    75       Simon Carrow",
    "7.    60       Milo Dantry",
    "8.    45       Felix Ambry",
    "9.    30       Peter R. Lumm",
};

// lines() holds 29 lines: 0 to 8 are the mode being played, 9 to 19 stay empty, and 20 to 28 are
// the other mode's list.
QStringList current_mode(const HallOfFame& hall) { return hall.lines().mid(0, 9); }
QStringList other_mode(const HallOfFame& hall) { return hall.lines().mid(20, 9); }

TEST(HallOfFameDefaults, BothModesStartWithTheSameNineLines)
{
    const HallOfFame hall;
    ASSERT_EQ(hall.lines().size(), 29);
    EXPECT_EQ(current_mode(hall), default_ranks);
    EXPECT_EQ(other_mode(hall), default_ranks);
    // The eleven lines between the two lists must be empty strings, not missing.
    for (int i = 9; i < 20; ++i)
        EXPECT_TRUE(hall.lines()[i].isEmpty()) << "line " << i;
}

TEST(HallOfFameDefaults, ScoresFallByFifteenFrom150To30)
{
    const HallOfFame hall;
    // Rank 0 holds 150 and rank 8 holds 150 - 15 * 8 = 30, the lowest default score.
    for (int rank = 0; rank < 9; ++rank)
        EXPECT_EQ(line_score(hall.lines()[rank]), 150 - 15 * rank);
}

// An empty index means the score does not enter; otherwise it is the zero-based line the entry
// takes.
struct EntryCase {
    const char* name;
    int score;
    std::optional<int> index;
};

// Printing only the name keeps gtest from dumping the raw bytes of the case.
void PrintTo(const EntryCase& entry, std::ostream* out) { *out << entry.name; }

class EntryIndex : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryIndex, AgainstTheDefaultList)
{
    EXPECT_EQ(HallOfFame().entry_index(GetParam().score), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, EntryIndex,
    testing::Values(EntryCase{"equal_to_rank_9_does_not_enter", 30, std::nullopt},
                    EntryCase{"below_rank_9_does_not_enter", 29, std::nullopt},
                    EntryCase{"zero_does_not_enter", 0, std::nullopt},
                    EntryCase{"one_more_than_rank_9_enters_at_rank_9", 31, 8},
                    EntryCase{"tie_with_rank_3_goes_below_it", 120, 3},
                    EntryCase{"tie_with_rank_1_goes_to_rank_2", 150, 1},
                    EntryCase{"above_rank_1_enters_at_rank_1", 151, 0},
                    EntryCase{"between_ranks_goes_above_the_lower", 100, 4}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// The index is zero-based, so the printed rank is index + 1; start is the 16 characters that come
// before the name.
struct LineStartCase {
    const char* name;
    int index;
    int score;
    const char* start;
};

void PrintTo(const LineStartCase& line_start, std::ostream* out) { *out << line_start.name; }

class NewLineStart : public testing::TestWithParam<LineStartCase> {};

TEST_P(NewLineStart, NameStartsAtColumn17)
{
    EXPECT_EQ(new_line_start(GetParam().index, GetParam().score),
              QString::fromLatin1(GetParam().start));
}

// The rank, a dot and four blanks, then the score padded with blanks to ten characters: 150 gives
// three digits and seven blanks, and 0 writes no digits, so "2." is followed by 14 blanks.
INSTANTIATE_TEST_SUITE_P(
    Blanks, NewLineStart,
    testing::Values(LineStartCase{"one_digit_nine_blanks", 0, 5, "1.    5         "},
                    LineStartCase{"three_digits_seven_blanks", 0, 150, "1.    150       "},
                    LineStartCase{"four_digits_six_blanks", 3, 1250, "4.    1250      "},
                    LineStartCase{"zero_has_no_digits_ten_blanks", 1, 0, "2.              "},
                    LineStartCase{"rank_9", 8, 31, "9.    31        "},
                    LineStartCase{"ten_digits_no_blank", 0, 1234567890, "1.    1234567890"}),
    [](const testing::TestParamInfo<LineStartCase>& info) { return info.param.name; });

struct ScoreCase {
    const char* name;
    const char* line;
    int score;
};

void PrintTo(const ScoreCase& score, std::ostream* out) { *out << score.name; }

class LineScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(LineScore, ReadsColumn7UpToTheNextBlank)
{
    EXPECT_EQ(line_score(QString::fromUtf8(GetParam().line)), GetParam().score);
}

// Only ASCII digits from column 7 up to the next blank count; a short line, a leading blank, a
// sign, letters, other scripts or a value too large for an int all read as 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineScore,
    testing::Values(ScoreCase{"default_line", "5.    90       Tobin Hale", 90},
                    ScoreCase{"made_by_an_entry", "1.    5         Ann", 5},
                    ScoreCase{"score_without_name", "1.    1250", 1250},
                    ScoreCase{"digits_in_the_name_do_not_count", "2.    7         R2 D2", 7},
                    ScoreCase{"empty_line_counts_as_zero", "", 0},
                    ScoreCase{"short_line_counts_as_zero", "1.", 0},
                    ScoreCase{"letters_count_as_zero", "1.    abc       Vex", 0},
                    ScoreCase{"sign_counts_as_zero", "1.    -5        Vex", 0},
                    ScoreCase{"blank_at_column_7_counts_as_zero", "1.     150      Vex", 0},
                    ScoreCase{"too_large_counts_as_zero", "1.    99999999999999 Vex", 0},
                    ScoreCase{"other_script_counts_as_zero", "1.    ٣٠        Vex", 0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

// Each default line moves down one place with its one-digit rank rewritten, and the old rank 9
// line drops off; the other mode's list stays as it was.
TEST(HallOfFameInsert, AtRank1EveryEntryMovesDownWithItsRankRewritten)
{
    HallOfFame hall;
    hall.insert(0, 151, QStringLiteral("Ann"));
    QStringList expected = {QStringLiteral("1.    151       Ann")};
    for (int rank = 0; rank < 8; ++rank)
        expected.append(QString::number(rank + 2) + default_ranks[rank].mid(1));
    EXPECT_EQ(current_mode(hall), expected);
    EXPECT_EQ(other_mode(hall), default_ranks);
}

TEST(HallOfFameInsert, AtRank9OnlyTheLastEntryIsReplaced)
{
    HallOfFame hall;
    hall.insert(8, 31, QStringLiteral("Bo"));
    // Inserting at the last line shifts nothing and only replaces rank 9.
    QStringList expected = default_ranks.mid(0, 8);
    expected.append(QStringLiteral("9.    31        Bo"));
    EXPECT_EQ(current_mode(hall), expected);
}

TEST(HallOfFameInsert, TieWith120GoesToRank4BelowTheDefault120)
{
    HallOfFame hall;
    hall.insert(*hall.entry_index(120), 120, QStringLiteral("Cy Lee"));
    EXPECT_EQ(hall.lines()[2], default_ranks[2]);
    EXPECT_EQ(hall.lines()[3], QStringLiteral("4.    120       Cy Lee"));
    EXPECT_EQ(hall.lines()[4], QStringLiteral("5.    105      Anton Lisle Marrow"));
    EXPECT_EQ(hall.lines()[8], QStringLiteral("9.    45       Felix Ambry"));
}

TEST(HallOfFameInsert, NameIsKeptAsTyped)
{
    HallOfFame hall;
    const QString name = QStringLiteral("  Jürgen  Weiß  ");
    // Leading, trailing and doubled blanks, and letters outside ASCII, are all kept.
    hall.insert(0, 200, name);
    EXPECT_EQ(hall.lines()[0], new_line_start(0, 200) + name);
}

// Whoever hands in the name, the list keeps its 29 lines.
TEST(HallOfFameInsert, NameWithALineBreakStaysOnItsLine)
{
    HallOfFame hall;
    // The carriage return, the line feed and U+2029 each become one blank, so "Ann\r\nBo" plus
    // U+2029 ends as "Ann  Bo ".
    hall.insert(0, 200, QStringLiteral("Ann\r\nBo") + QChar(0x2029));
    ASSERT_EQ(hall.lines().size(), 29);
    EXPECT_EQ(hall.lines()[0], new_line_start(0, 200) + QStringLiteral("Ann  Bo "));
    // Joined with line feeds, 29 lines give exactly 28 of them, so no line break is left inside
    // the name.
    EXPECT_EQ(hall.lines().join(u'\n').count(u'\n'), 28);
}

TEST(HallOfFameModes, ExchangeSwapsTheTwoListsAndTwiceIsBack)
{
    HallOfFame hall;
    hall.insert(0, 500, QStringLiteral("Regular"));
    const QStringList played = hall.lines();

    hall.exchange_modes();
    EXPECT_EQ(current_mode(hall), default_ranks);
    EXPECT_EQ(other_mode(hall), played.mid(0, 9));

    hall.exchange_modes();
    EXPECT_EQ(hall.lines(), played);
}

TEST(HallOfFameModes, EntryGoesIntoTheListOfTheModeBeingPlayed)
{
    HallOfFame hall;
    hall.exchange_modes();
    hall.insert(0, 500, QStringLiteral("Hard"));
    hall.exchange_modes();
    EXPECT_EQ(current_mode(hall), default_ranks);
    EXPECT_EQ(hall.lines()[20], QStringLiteral("1.    500       Hard"));
}

}  // namespace
}  // namespace lumbra
