// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include "animation_timers.h"
#include "board_view.h"
#include "graphics_library.h"
#include "scrambled_text.h"
#include "spiel.h"
#include "tmy_image.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

// One menu speed, 1 to 3, with the move and highlight timer intervals in milliseconds it must set;
// name labels the test case.
struct SpeedCase {
    const char* name;
    int speed;
    int move_ms;
    int highlight_ms;
};

// Makes gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const SpeedCase& speed, std::ostream* out)
{
    *out << speed.name;
}

class Speed : public WindowTest, public testing::WithParamInterface<SpeedCase> {
protected:
    // Maps speed 1, 2 or 3 to the Normal, Fast and Lightning menu items; speed must lie in 1 to 3,
    // since speed - 1 indexes the three-item array.
    QAction* item(int speed) const
    {
        const TForm1::Menu& menu = window().menu();
        return std::array{menu.Normal1, menu.Fast1, menu.Lightning1}[static_cast<std::size_t>(speed - 1)];
    }
    // Checks both timer intervals, that only the item for this speed is checked, and that the
    // settings hold the speed number.
    void expect_speed(const SpeedCase& speed) const
    {
        EXPECT_EQ(window().timers().move_timer().interval(), speed.move_ms);
        EXPECT_EQ(window().timers().highlight_timer().interval(), speed.highlight_ms);
        for (int other = 1; other <= 3; ++other) {
            EXPECT_EQ(item(other)->isChecked(), other == speed.speed) << "item " << other;
        }
        EXPECT_EQ(window().settings().number(SettingsStore::speed), speed.speed);
    }
};

// Checking again after restart shows that the choice is stored in the settings and applied on the
// next start.
TEST_P(Speed, SetsBothIntervalsAndSurvivesARestart)
{
    start();
    item(GetParam().speed)->trigger();
    expect_speed(GetParam());
    restart();
    expect_speed(GetParam());
}

// For example, "fast" is speed 2, with a 50 ms move interval and a 100 ms highlight interval.
INSTANTIATE_TEST_SUITE_P(Menu, Speed,
                         testing::Values(SpeedCase{"normal", 1, 85, 150}, SpeedCase{"fast", 2, 50, 100},
                                         SpeedCase{"lightning", 3, 15, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ASoundNumberOutOfRangeStopsTheProgramNamingTheCondition)
{
    // The threadsafe style has gtest run the death test in a fresh run of the test binary rather
    // than a plain fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    start();
    // The escaped parentheses make the message match the checked condition word for word; 0 and 4
    // lie just outside the allowed 1 to 3.
    EXPECT_DEATH(window().play_sound(4), "\\(sound_nr>=1\\)&&\\(sound_nr<=3\\)");
    EXPECT_DEATH(window().play_sound(0), "\\(sound_nr>=1\\)&&\\(sound_nr<=3\\)");
}

// Sound starts on; each trigger flips the menu item and the game's sound_on together, and both
// states must come back after a restart.
TEST_F(WindowTest, SoundOffAndOnSurviveARestart)
{
    start();
    EXPECT_FALSE(window().menu().Turn_Off_Sound1->isChecked());
    EXPECT_TRUE(window().game().sound_on);

    window().menu().Turn_Off_Sound1->trigger();
    EXPECT_TRUE(window().menu().Turn_Off_Sound1->isChecked());
    EXPECT_FALSE(window().game().sound_on);
    restart();
    EXPECT_TRUE(window().menu().Turn_Off_Sound1->isChecked());
    EXPECT_FALSE(window().game().sound_on);

    window().menu().Turn_Off_Sound1->trigger();
    restart();
    EXPECT_FALSE(window().menu().Turn_Off_Sound1->isChecked());
    EXPECT_TRUE(window().game().sound_on);
}

// A value of the settings damaged by hand or by another program, and the line
// it must give after the start's repair.
struct DamageCase {
    const char* name;
    const char* value_name;
    // An invalid QVariant here means the key is removed rather than overwritten.
    QVariant stored;
    // Index into the twenty lines that the check reads after the restart.
    int line;
    const char* repaired;
};

void PrintTo(const DamageCase& damage, std::ostream* out)
{
    *out << damage.name;
}

class Repair : public WindowTest, public testing::WithParamInterface<DamageCase> {};

// The first start creates the settings, which the test damages while the window is closed; the
// second start must repair them and still leave a playable game: twenty lines, three stones placed
// and the highlight timer running.
TEST_P(Repair, TheProgramStartsRepairedAndPlays)
{
    start();
    close_window();
    const DamageCase& damage = GetParam();
    if (damage.stored.isValid()) {
        stored_settings()->setValue(QString::fromLatin1(damage.value_name), damage.stored);
    } else {
        stored_settings()->remove(QString::fromLatin1(damage.value_name));
    }

    start();
    EXPECT_EQ(window().settings().line(damage.line), QString::fromLatin1(damage.repaired));
    EXPECT_EQ(window().settings().lines().size(), 20);
    EXPECT_EQ(window().game().count_stones(), 3);
    EXPECT_TRUE(window().timers().highlight_timer().isActive());
}

// Wraps scrambled for C string literals, read as UTF-8.
QVariant scrambled_text(const char* plain)
{
    return scrambled(QString::fromUtf8(plain));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Repair,
    testing::Values(
        DamageCase{"speed_missing", "13", QVariant(), SettingsStore::speed, "1"},
        DamageCase{"speed_of_words", "13", scrambled_text("fast please"), SettingsStore::speed, "1"},
        DamageCase{"speed_unscrambled", "13", QVariant(QStringLiteral("2")), SettingsStore::speed, "1"},
        DamageCase{"sound_not_text", "3", QVariant(QByteArray("\x01\x02", 2)), SettingsStore::sound_on, "1"},
        DamageCase{"sound_a_list", "3", QVariant(QStringList{"a", "b"}), SettingsStore::sound_on, "1"},
        DamageCase{"left_empty", "4", scrambled_text(""), SettingsStore::window_left, "1"},
        DamageCase{"reserved_line_repaired", "2", scrambled_text("x"), 1, "1"},
        DamageCase{"first_line_left_as_it_is", "1", scrambled_text("x"), 0, "x"},
        DamageCase{"saved_board_left_as_it_is", "15", scrambled_text("x"), SettingsStore::saved_kinds, "x"},
        DamageCase{"library_gone", "12", scrambled_text("/nowhere/gone.lgr"), SettingsStore::additional_library,
                   "/nowhere/gone.lgr"},
        DamageCase{"library_empty", "12", scrambled_text(""), SettingsStore::additional_library, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A speed of 7 matches no menu item: no item is checked, the line keeps "7", and the timers keep
// 100 ms and 150 ms, which differ from the normal speed's 85 ms.
TEST_F(WindowTest, ASpeedOfSevenTicksNoItemAndKeepsTheFirstIntervals)
{
    start();
    close_window();
    stored_settings()->setValue(QStringLiteral("13"), scrambled(QStringLiteral("7")));
    start();
    EXPECT_EQ(window().timers().move_timer().interval(), 100);
    EXPECT_EQ(window().timers().highlight_timer().interval(), 150);
    for (QAction* item : {window().menu().Normal1, window().menu().Fast1, window().menu().Lightning1}) {
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_EQ(window().settings().line(SettingsStore::speed), QStringLiteral("7"));
}

// A zero written with a sign or blanks is still a zero: the menu and the
// game read every flag the same way.
class ZeroWrittenOddly : public WindowTest, public testing::WithParamInterface<const char*> {};

// Each form of zero is written under the sound, mode and cursor keys; every flag must then read as
// off, so the game uses beginner mode and its own cursors.
TEST_P(ZeroWrittenOddly, IsOffForTheMenuAndTheGameAlike)
{
    start();
    close_window();
    const QString zero = QString::fromLatin1(GetParam());
    for (const char* value : {"3", "7", "14"}) {  // sounds, regular mode, standard cursor
        stored_settings()->setValue(QString::fromLatin1(value), scrambled(zero));
    }
    start();

    EXPECT_TRUE(window().menu().Turn_Off_Sound1->isChecked());
    EXPECT_FALSE(window().game().sound_on);
    EXPECT_TRUE(window().menu().beginner_mode1->isChecked());
    EXPECT_FALSE(window().game().regular_mode);
    EXPECT_FALSE(window().menu().CursorSetting->isChecked());
    // update_cursors is called so the board shows the cursor chosen from the flag, which must be
    // non-zero on square 40.
    window().game().update_cursors();
    EXPECT_NE(window().board().board_square(40)->shown_cursor(), 0) << "the game's own cursors";
}

INSTANTIATE_TEST_SUITE_P(Settings, ZeroWrittenOddly, testing::Values(" 0", "+0", "0 "),
                         [](const auto& info) {
                             // Names each case after the place of its odd character, by its index
                             // in the values list.
                             return std::string(info.index == 0 ? "leading_blank"
                                                : info.index == 1 ? "plus_sign"
                                                                  : "trailing_blank");
                         });

// A library named without a folder is looked for where the files that come
// with the program lie, never in whatever folder the program was started in.
TEST_F(WindowTest, ABareLibraryNameIsNeverTakenFromTheCurrentFolder)
{
    start();
    close_window();
    // The test makes own.lgr in the folder of the program's files and copies a different library
    // into a temporary folder, both as own.lgr and only-here.lgr, then makes that folder the
    // current one.
    const QString shipped = test_library(QStringLiteral("own.lgr"), 6);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(test_library(QStringLiteral("stranger.lgr"), 7),
                            QDir(elsewhere.path()).filePath(QStringLiteral("own.lgr"))));
    ASSERT_TRUE(QFile::copy(test_library(QStringLiteral("stranger.lgr"), 7),
                            QDir(elsewhere.path()).filePath(QStringLiteral("only-here.lgr"))));
    const QString started_in = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    stored_settings()->setValue(QStringLiteral("12"), scrambled(QStringLiteral("own.lgr")));
    start();
    // The bare name resolves to the shipped own.lgr, not the copy in the current folder.
    EXPECT_EQ(window().library().file_path(), shipped);

    close_window();
    // A name that exists only in the current folder is not found, so the standard library
    // lrestd.lgr is loaded.
    stored_settings()->setValue(QStringLiteral("12"), scrambled(QStringLiteral("only-here.lgr")));
    start();
    EXPECT_TRUE(window().library().file_path().endsWith(QStringLiteral("lrestd.lgr")));
    QDir::setCurrent(started_in);
}

TEST_F(WindowTest, AMissingAdditionalLibraryFallsBackToTheStandardOne)
{
    start();
    close_window();
    // An absolute path to a file that does not exist also ends in the standard library.
    stored_settings()->setValue(QStringLiteral("12"), scrambled(QStringLiteral("/nowhere/gone.lgr")));
    start();
    EXPECT_TRUE(window().library().file_path().endsWith(QStringLiteral("lrestd.lgr")));
}

}  // namespace
}  // namespace lumbra
