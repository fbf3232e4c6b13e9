// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hall_of_fame.h"
#include "scrambled_text.h"
#include "settings_sandbox.h"

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QRect>
#include <QThread>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <ostream>
#include <thread>

namespace lumbra {
namespace {

class HallOfFameStore : public SettingsSandbox {};

// With nothing stored, load keeps the built-in lines and writes no hi group.
TEST_F(HallOfFameStore, FirstStartKeepsTheDefaultsAndCreatesNothing)
{
    HallOfFame hall;
    hall.load();
    EXPECT_EQ(hall.lines(), HallOfFame().lines());
    EXPECT_FALSE(stored().childGroups().contains(QStringLiteral("hi")));
}

TEST_F(HallOfFameStore, SaveWritesTwentyNineValuesInStoredForm)
{
    ASSERT_TRUE(HallOfFame().save());
    QSettings settings = stored();
    settings.beginGroup(QStringLiteral("hi"));
    // The twenty-nine lines and the mode their first list belongs to.
    EXPECT_EQ(settings.childKeys().size(), 30);
    EXPECT_EQ(settings.value(QStringLiteral("mode")).toString(), QStringLiteral("regular"));
    // Lines are stored through toggle_high_bits rather than as plain text, and key 10 holds an
    // empty string.
    EXPECT_EQ(settings.value(QStringLiteral("1")).toString(),
              toggle_high_bits(QStringLiteral("1.    150      Vex")));
    EXPECT_EQ(settings.value(QStringLiteral("10")).toString(), QString());
    EXPECT_EQ(settings.value(QStringLiteral("29")).toString(),
              toggle_high_bits(QStringLiteral("9.    30       Peter R. Lumm")));
}

TEST_F(HallOfFameStore, BothListsSurviveARestartWithNamesInAnyScript)
{
    HallOfFame before;
    before.insert(0, 420, QStringLiteral("Jürgen Weiß"));
    before.insert(2, 140, QStringLiteral("山田太郎"));
    before.exchange_modes();
    // The name holds two blanks in a row, which must survive the round trip unchanged.
    before.insert(8, 31, QStringLiteral("Ёжик  \xF0\x9F\x8E\xB1"));
    ASSERT_TRUE(before.save());

    // The next start is in the mode this run ended in.
    HallOfFame after(false);
    after.load();
    EXPECT_EQ(after.lines(), before.lines());
}

TEST_F(HallOfFameStore, SaveTellsWhenTheSettingsCannotBeWritten)
{
    block_settings_folder();
    HallOfFame hall;
    hall.insert(0, 999, QStringLiteral("Kept"));
    // A failed save leaves the in-memory list as it was, with the new entry at rank 1.
    EXPECT_FALSE(hall.save());
    EXPECT_EQ(hall.lines()[0], QStringLiteral("1.    999       Kept"));
}

// What a copy of the game starting now in `regular_mode` would show.
QStringList loaded_lines(bool regular_mode = true)
{
    // A fresh instance is used, so the result is what the settings hold, not what any running copy
    // has in memory.
    HallOfFame hall(regular_mode);
    hall.load();
    return hall.lines();
}

TEST_F(HallOfFameStore, TwoCopiesRunningAtOnceKeepEachOthersEntries)
{
    HallOfFame first;
    HallOfFame second;
    first.load();
    second.load();

    first.insert(0, 400, QStringLiteral("Ann"));
    ASSERT_TRUE(first.save());
    // Bob is inserted at index 1 of the second copy's own list. The save merges in Ann's stored
    // 400 and Vex's 150, which puts his 140 at rank 3.
    second.insert(1, 140, QStringLiteral("Bob"));
    ASSERT_TRUE(second.save());
    // The second copy now shows the first one's entry too.
    EXPECT_EQ(second.lines()[0], QStringLiteral("1.    400       Ann"));
    EXPECT_EQ(second.lines()[2], QStringLiteral("3.    140       Bob"));
    // Quitting, the first copy writes what it has: nothing of Bob's is lost,
    // and nothing of Ann's is added twice.
    ASSERT_TRUE(first.save());
    ASSERT_TRUE(second.save());

    const QStringList stored = loaded_lines();
    // With two entries added, rank 9 holds Milo Dantry's 60.
    EXPECT_EQ(stored.mid(0, 4),
              (QStringList{"1.    400       Ann", "2.    150      Vex", "3.    140       Bob",
                           "4.    135      Orla"}));
    EXPECT_EQ(stored[8], QStringLiteral("9.    60       Milo Dantry"));
}

TEST_F(HallOfFameStore, ANewEntryGoesBelowAStoredEntryOfTheSameScore)
{
    HallOfFame first;
    HallOfFame second;
    // Both copies insert 300 at rank 1. The copy that saves second finds Ann's stored 300 and puts
    // Bob below it.
    first.insert(0, 300, QStringLiteral("Ann"));
    second.insert(0, 300, QStringLiteral("Bob"));
    ASSERT_TRUE(first.save());
    ASSERT_TRUE(second.save());
    EXPECT_EQ(loaded_lines().mid(0, 2),
              (QStringList{"1.    300       Ann", "2.    300       Bob"}));
}

TEST_F(HallOfFameStore, AnEntryTheStoredListOutranksIsDropped)
{
    HallOfFame first;
    HallOfFame second;
    // Ranks 1 to 9 get 900 down to 892, each above 31. "Weak" has no place once the stored list is
    // merged, and the second copy ends up with the first one's lines.
    for (int rank = 0; rank < HallOfFame::ranks; ++rank)
        first.insert(rank, 900 - rank, QStringLiteral("Strong"));
    ASSERT_TRUE(first.save());
    second.insert(8, 31, QStringLiteral("Weak"));
    ASSERT_TRUE(second.save());
    EXPECT_EQ(second.lines(), first.lines());
    EXPECT_EQ(loaded_lines(), first.lines());
}

TEST_F(HallOfFameStore, CopiesInDifferentModesEachAddToTheirOwnList)
{
    HallOfFame regular(true);
    // Both copies start in regular mode, and exchanging modes makes this one the difficult copy.
    // Each save adds only to its own list, and index 20 is where the other mode's list starts.
    HallOfFame difficult(true);
    difficult.exchange_modes();
    difficult.insert(0, 400, QStringLiteral("Dee"));
    ASSERT_TRUE(difficult.save());
    regular.insert(0, 300, QStringLiteral("Reg"));
    ASSERT_TRUE(regular.save());

    const QStringList in_regular = loaded_lines(true);
    EXPECT_EQ(in_regular[0], QStringLiteral("1.    300       Reg"));
    EXPECT_EQ(in_regular[20], QStringLiteral("1.    400       Dee"));
    const QStringList in_difficult = loaded_lines(false);
    EXPECT_EQ(in_difficult[0], QStringLiteral("1.    400       Dee"));
    EXPECT_EQ(in_difficult[20], QStringLiteral("1.    300       Reg"));
}

TEST_F(HallOfFameStore, AStoreThatNamesNoModeHoldsTheCurrentModesListFirst)
{
    HallOfFame earlier;
    earlier.insert(0, 400, QStringLiteral("Old"));
    ASSERT_TRUE(earlier.save());
    // Without hi/mode, the loader takes the first stored list as its current mode's. A
    // difficult-mode start therefore shows "Old" at rank 1, though it was saved in regular mode.
    stored().remove(QStringLiteral("hi/mode"));
    EXPECT_EQ(loaded_lines(false)[0], QStringLiteral("1.    400       Old"));
}

TEST_F(HallOfFameStore, AnEntryThatCouldNotBeSavedIsSavedByTheNextSave)
{
    block_settings_folder();
    HallOfFame hall;
    hall.insert(0, 600, QStringLiteral("Kept"));
    ASSERT_FALSE(hall.save());
    unblock_settings_folder();
    // The first good save writes the entry. The second must find it stored and not add it again,
    // which leaves Vex at rank 2.
    ASSERT_TRUE(hall.save());
    ASSERT_TRUE(hall.save());
    EXPECT_EQ(loaded_lines().mid(0, 3), (QStringList{"1.    600       Kept", "2.    150      Vex",
                                                    "3.    135      Orla"}));
}

// A disk that fills up: every write beyond `bytes` fails, while the settings
// file that is there already stays.
class FullDisk {
public:
    // Lowers the soft file-size limit to `bytes` and ignores SIGXFSZ, so a write past the limit
    // fails with an error instead of ending the test process. The destructor restores the old
    // limit and handler.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    // Not copyable, since each copy would restore the limit and the handler again.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previous_handler_)(int) = nullptr;
};

TEST_F(HallOfFameStore, AnEntryWhoseSavesFailedOnAFullDiskIsStoredOnce)
{
    HallOfFame hall;
    // The defaults are saved first, so a settings file exists before the limit is set.
    ASSERT_TRUE(hall.save());
    hall.insert(0, 600, QStringLiteral("Kept"));
    const QString entry = QStringLiteral("1.    600       Kept");
    {
        const FullDisk full(64);
        // Two failed saves in a row must not leave the entry twice in memory. The save after the
        // limit is lifted stores it once, with Vex still at rank 2.
        ASSERT_FALSE(hall.save());
        ASSERT_FALSE(hall.save());
        EXPECT_EQ(hall.lines().count(entry), 1);
    }
    ASSERT_TRUE(hall.save());
    EXPECT_EQ(hall.lines().count(entry), 1);
    EXPECT_EQ(loaded_lines().count(entry), 1);
    EXPECT_EQ(loaded_lines()[1], QStringLiteral("2.    150      Vex"));
}

TEST_F(HallOfFameStore, AStoreThatNamesNoModeKeepsItsListsAcrossAModeChange)
{
    HallOfFame earlier;
    earlier.insert(0, 400, QStringLiteral("Reg"));
    ASSERT_TRUE(earlier.save());
    stored().remove(QStringLiteral("hi/mode"));

    HallOfFame hall(true);
    hall.load();
    // The first save after exchanging modes names the mode. A difficult start then shows the
    // built-in list with Vex first and Reg's entry at index 20.
    hall.exchange_modes();
    ASSERT_TRUE(hall.save());
    const QStringList in_difficult = loaded_lines(false);
    EXPECT_EQ(in_difficult[0], QStringLiteral("1.    150      Vex"));
    EXPECT_EQ(in_difficult[20], QStringLiteral("1.    400       Reg"));
}

TEST_F(HallOfFameStore, ASaveWaitsWhileAnotherCopySaves)
{
    ASSERT_TRUE(HallOfFame().save());
    // The lock file sits next to the settings file with the suffix .hall-lock. Holding it here
    // plays the part of another copy in the middle of its save.
    QLockFile other_copy(stored().fileName() + QStringLiteral(".hall-lock"));
    ASSERT_TRUE(other_copy.lock());
    HallOfFame hall;
    hall.insert(0, 600, QStringLiteral("Waited"));
    // Atomic because the saving thread writes it while the test thread reads it.
    std::atomic<bool> saved = false;
    std::thread saving([&hall, &saved] {
        hall.save();
        saved = true;
    });
    QThread::msleep(300);
    // After 300 ms the save must still be waiting for the lock.
    EXPECT_FALSE(saved);
    // The other copy writes its new entry, then lets go.
    {
        QSettings settings = stored();
        settings.setValue(QStringLiteral("hi/1"), scrambled(QStringLiteral("1.    700       Other")));
        settings.setValue(QStringLiteral("hi/2"), scrambled(QStringLiteral("2.    150      Vex")));
    }
    other_copy.unlock();
    saving.join();
    // The waiting save reads the other copy's 700 before writing, so its 600 goes below it.
    EXPECT_EQ(loaded_lines().mid(0, 3), (QStringList{"1.    700       Other", "2.    600       Waited",
                                                    "3.    150      Vex"}));
}

TEST_F(HallOfFameStore, AStoredLineBreakBecomesABlank)
{
    ASSERT_TRUE(HallOfFame().save());
    // Key 3 is rank 3. A line break in the stored text comes back as a blank, and the list keeps
    // line_count lines.
    stored().setValue(QStringLiteral("hi/3"), scrambled(QStringLiteral("3.    120      A\nB")));
    const QStringList lines = loaded_lines();
    EXPECT_EQ(lines.size(), HallOfFame::line_count);
    EXPECT_EQ(lines[2], QStringLiteral("3.    120      A B"));
}

// Writes the default hall of fame, then damages it with `damage`.
using Damage = std::function<void(QSettings&)>;

struct DamageCase {
    const char* name;
    Damage damage;
};

// Gives gtest the case name when it prints a parameter.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

// Index 2 in lines() is what key 3 of the hi group holds, and every damage case changes that key.
class DamagedStore : public SettingsSandbox, public testing::WithParamInterface<DamageCase> {
protected:
    // Rank 3 is damaged in every case.
    static constexpr int damaged_line = 2;
};

TEST_P(DamagedStore, TheLineIsEmptyOrUnreadableAndCountsAsZero)
{
    ASSERT_TRUE(HallOfFame().save());
    {
        QSettings settings = stored();
        settings.beginGroup(QStringLiteral("hi"));
        GetParam().damage(settings);
    }
    HallOfFame hall;
    hall.load();

    // Whatever the damage, the line scores 0 and the lines around it keep their text.
    EXPECT_EQ(line_score(hall.lines()[damaged_line]), 0);
    EXPECT_EQ(hall.lines()[1], QStringLiteral("2.    135      Orla"));
    EXPECT_EQ(hall.lines()[3], QStringLiteral("4.    105      Anton Lisle Marrow"));
    // The damaged line moves down like any other.
    EXPECT_EQ(hall.entry_index(1), damaged_line);
    // A score of 1 ranks at the damaged line, since only 0 is below it. Inserting there moves the
    // damaged text to rank 4 with only its leading rank digit changed.
    const QString damaged = hall.lines()[damaged_line];
    hall.insert(damaged_line, 1, QStringLiteral("Low"));
    EXPECT_EQ(hall.lines()[damaged_line + 1], QStringLiteral("4") + damaged.mid(1));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedStore,
    testing::Values(
        DamageCase{"missing",
                   [](QSettings& s) { s.remove(QStringLiteral("3")); }},
        DamageCase{"byte_array",
                   [](QSettings& s) { s.setValue(QStringLiteral("3"), QByteArray("\x01\x02")); }},
        DamageCase{"list_of_texts",
                   [](QSettings& s) {
                       s.setValue(QStringLiteral("3"), QStringList{"3.", "120"});
                   }},
        DamageCase{"rectangle",
                   [](QSettings& s) { s.setValue(QStringLiteral("3"), QRect(1, 2, 3, 4)); }},
        DamageCase{"plain_text_not_scrambled",
                   [](QSettings& s) {
                       s.setValue(QStringLiteral("3"), QStringLiteral("3.    120      Mr. Brandt"));
                   }},
        DamageCase{"characters_above_255",
                   [](QSettings& s) {
                       s.setValue(QStringLiteral("3"), QStringLiteral("☺☺☺☺☺☺☺☺☺☺"));
                   }},
        DamageCase{"score_of_letters",
                   [](QSettings& s) {
                       // The score field holds a letter, so the line cannot give a number.
                       s.setValue(QStringLiteral("3"), scrambled(QStringLiteral("3.    x20  Bo")));
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A hi group that exists but has no numbered keys yields only empty lines, and a score of 1 then
// ranks first.
TEST_F(HallOfFameStore, AGroupWithoutValuesGivesEmptyLinesThatCountAsZero)
{
    {
        QSettings settings = stored();
        settings.setValue(QStringLiteral("hi/unrelated"), QStringLiteral("x"));
    }
    HallOfFame hall;
    hall.load();
    for (const QString& line : hall.lines())
        EXPECT_TRUE(line.isEmpty());
    EXPECT_EQ(hall.entry_index(1), 0);
}

TEST_F(HallOfFameStore, ADamagedSettingsFileStillStarts)
{
    {
        QSettings settings = stored();
        settings.setValue(QStringLiteral("set/1"), QStringLiteral("1"));
    }
    const QString file = stored().fileName();
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // sizeof counts the array's terminating zero, so that byte is written too. The test only
        // asks that load still gives 29 lines.
        static constexpr char damaged[] = "[hi]\n1=\xff\xfe\x00\x01garbage\n[hi\n2=@ByteArray(\n\x00";
        out.write(damaged, sizeof damaged);
    }
    HallOfFame hall;
    hall.load();
    EXPECT_EQ(hall.lines().size(), 29);
}

}  // namespace
}  // namespace lumbra
