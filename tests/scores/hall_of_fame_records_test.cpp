// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The game records kept with hall-of-fame entries: each stays with its own
// entry through restarts, moves and another running copy's saves, and goes
// when the entry has dropped out of both lists.

#include "hall_of_fame.h"
#include "kept_records.h"
#include "scrambled_text.h"
#include "settings_sandbox.h"

#include "qstring_printing.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <ostream>
#include <string>

namespace lumbra {
namespace {

class HallOfFameRecords : public SettingsSandbox {
protected:
    static QDir records_folder()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("records"));
    }

    // The record kept with a line, or "(none)".
    static QByteArray record_of(const HallOfFame& hall, int line)
    {
        const std::optional<QString> path = hall.record_file(line);
        if (!path)
            return "(none)";
        QFile file(*path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    static qsizetype kept_files() { return records_folder().entryList(QDir::Files).size(); }

    // Fills the current mode's list with nine entries above everything.
    static void push_out(HallOfFame& hall)
    {
        for (int rank = 0; rank < HallOfFame::ranks; ++rank)
            hall.insert(rank, 9000 - rank, QStringLiteral("Strong"));
    }
};

// Two games of one name and the same points keep their own records, through
// a restart and a new entry above them, and a game without a record has none.
TEST_F(HallOfFameRecords, EachEntryKeepsItsOwnRecordThroughARestart)
{
    HallOfFame before;
    before.insert(0, 400, QStringLiteral("Ann"), "game one");
    before.insert(1, 400, QStringLiteral("Ann"), "game two");
    before.insert(2, 300, QStringLiteral("Ann"));
    ASSERT_TRUE(before.save());

    HallOfFame after;
    after.load();
    after.insert(0, 500, QStringLiteral("Bo"), "game three");
    ASSERT_TRUE(after.save());
    EXPECT_EQ(record_of(after, 0), "game three");
    EXPECT_EQ(record_of(after, 1), "game one");
    EXPECT_EQ(record_of(after, 2), "game two");
    EXPECT_EQ(record_of(after, 3), "(none)");
    EXPECT_EQ(record_of(after, 4), "(none)");  // a default entry
    EXPECT_EQ(kept_files(), 3);
}

TEST_F(HallOfFameRecords, ARecordGoesWhenItsEntryHasLeftBothLists)
{
    HallOfFame hall;
    hall.insert(0, 400, QStringLiteral("Reg"), "regular game");
    hall.exchange_modes();
    hall.insert(0, 400, QStringLiteral("Dee"), "difficult game");
    ASSERT_TRUE(hall.save());
    const std::optional<QString> difficult_file = hall.record_file(0);
    ASSERT_TRUE(difficult_file.has_value());

    // Out of the difficult list; the regular entry keeps its record.
    push_out(hall);
    ASSERT_TRUE(hall.save());
    EXPECT_FALSE(QFile::exists(*difficult_file));
    EXPECT_EQ(record_of(hall, HallOfFame::other_mode_first), "regular game");
    EXPECT_EQ(kept_files(), 1);

    hall.exchange_modes();
    push_out(hall);
    ASSERT_TRUE(hall.save());
    EXPECT_EQ(kept_files(), 0);
    for (int line = 0; line < HallOfFame::line_count; ++line)
        EXPECT_EQ(record_of(hall, line), "(none)") << line;
}

TEST_F(HallOfFameRecords, TwoCopiesRunningAtOnceKeepEachOthersRecords)
{
    HallOfFame first;
    HallOfFame second;
    first.load();
    second.load();

    first.insert(0, 400, QStringLiteral("Ann"), "Ann's game");
    ASSERT_TRUE(first.save());
    second.insert(0, 140, QStringLiteral("Bob"), "Bob's game");
    ASSERT_TRUE(second.save());
    EXPECT_EQ(record_of(second, 0), "Ann's game");
    EXPECT_EQ(record_of(second, 2), "Bob's game");

    // Quitting, the first copy takes Bob's entry with its record.
    ASSERT_TRUE(first.save());
    EXPECT_EQ(record_of(first, 2), "Bob's game");
    HallOfFame next_start;
    next_start.load();
    EXPECT_EQ(record_of(next_start, 0), "Ann's game");
    EXPECT_EQ(record_of(next_start, 2), "Bob's game");

    // The second copy pushes both out; the first copy's next save does not
    // bring them back, nor their records.
    push_out(second);
    ASSERT_TRUE(second.save());
    ASSERT_TRUE(first.save());
    EXPECT_EQ(first.lines()[0], QStringLiteral("1.    9000      Strong"));
    EXPECT_EQ(kept_files(), 0);
}

// The settings as someone else left them: an older version of the game that
// knows nothing of records moved the lines, or a hand changed a line.
struct ChangedLineCase {
    const char* name;
    QString line_1;
    QString line_2;
    QByteArray record_1;
    QByteArray record_2;
};

class ChangedLines : public HallOfFameRecords, public testing::WithParamInterface<ChangedLineCase> {};

TEST_P(ChangedLines, ARecordStaysWithItsEntryOrIsDropped)
{
    HallOfFame hall;
    hall.insert(0, 400, QStringLiteral("Ann"), "Ann's game");
    ASSERT_TRUE(hall.save());
    {
        QSettings settings = stored();
        settings.setValue(QStringLiteral("hi/1"), scrambled(GetParam().line_1));
        settings.setValue(QStringLiteral("hi/2"), scrambled(GetParam().line_2));
    }
    HallOfFame after;
    after.load();
    EXPECT_EQ(record_of(after, 0), GetParam().record_1);
    EXPECT_EQ(record_of(after, 1), GetParam().record_2);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChangedLines,
    testing::Values(
        // The record follows its entry down a rank.
        ChangedLineCase{"an_older_copy_put_an_entry_above", QStringLiteral("1.    700       Old"),
                        QStringLiteral("2.    400       Ann"), "(none)", "Ann's game"},
        // The record stays, and will show that the game made 400 points.
        ChangedLineCase{"the_points_were_raised_by_hand", QStringLiteral("1.    9400      Ann"),
                        QStringLiteral("2.    150      Vex"), "Ann's game", "(none)"},
        ChangedLineCase{"another_name_took_the_place", QStringLiteral("1.    400       Bo"),
                        QStringLiteral("2.    150      Vex"), "(none)", "(none)"}),
    [](const testing::TestParamInfo<ChangedLineCase>& info) { return info.param.name; });

struct IdCase {
    const char* name;
    QString id;
    bool kept;
};

void PrintTo(const IdCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class RecordIds : public testing::TestWithParam<IdCase> {};

// Only the 32 lower-case hexadecimal digits the game itself writes name a
// record file; anything else in the settings is no name of one.
TEST_P(RecordIds, OnlyThirtyTwoHexDigitsNameARecord)
{
    EXPECT_EQ(is_kept_record_id(GetParam().id), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, RecordIds,
    testing::Values(IdCase{"as_written", kept_record_id("a game"), true},
                    IdCase{"all_digits", QString(32, u'7'), true},
                    IdCase{"one_short", QString(31, u'a'), false},
                    IdCase{"one_long", QString(33, u'a'), false},
                    IdCase{"upper_case", QString(32, u'A'), false},
                    IdCase{"beyond_f", QString(31, u'a') + u'g', false},
                    IdCase{"another_scripts_digit", QString(31, u'1') + QChar(0x0663), false},
                    IdCase{"a_path", QStringLiteral("../") + QString(29, u'a'), false},
                    IdCase{"empty", QString(), false}),
    [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

TEST_F(HallOfFameRecords, AnIdThatNamesNoRecordIsPassedOver)
{
    HallOfFame hall;
    hall.insert(0, 400, QStringLiteral("Ann"), "Ann's game");
    ASSERT_TRUE(hall.save());
    QFile outside(records_folder().filePath(QStringLiteral("../posted.txt")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    stored().setValue(QStringLiteral("hi_records/1"),
                      QStringLiteral("../posted ") + scrambled(QStringLiteral("1.    400       Ann")));
    HallOfFame after;
    after.load();
    EXPECT_EQ(record_of(after, 0), "(none)");
    ASSERT_TRUE(after.save());
    EXPECT_TRUE(outside.exists());
    EXPECT_EQ(kept_files(), 0);
}

TEST_F(HallOfFameRecords, AnEntryWhoseRecordCannotBeWrittenIsKeptWithoutOne)
{
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QFile blocker(records_folder().absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HallOfFame hall;
    hall.insert(0, 400, QStringLiteral("Ann"), "Ann's game");
    ASSERT_TRUE(hall.save());
    EXPECT_EQ(hall.lines()[0], QStringLiteral("1.    400       Ann"));
    EXPECT_EQ(record_of(hall, 0), "(none)");
    HallOfFame after;
    after.load();
    EXPECT_EQ(after.lines()[0], QStringLiteral("1.    400       Ann"));
    EXPECT_EQ(record_of(after, 0), "(none)");
}

}  // namespace
}  // namespace lumbra
