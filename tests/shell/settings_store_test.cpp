// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_store.h"

#include <QSettings>

#include "scrambled_text.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

// Each test gets its own FreshSettingsFolder and SettingsStore; members are built in declaration
// order, so the folder exists before the store is constructed and outlives it.
class Store : public testing::Test {
protected:
    FreshSettingsFolder folder;
    SettingsStore store;
};

// With no stored settings, load writes the twenty lines plus a version value, giving 21 keys; the
// pair passed in, 120 and 80, lands scrambled under keys "4" and "5" and plainly in the lines.
TEST_F(Store, AFirstRunCreatesTwentyValuesAndTheVersion)
{
    store.load({120, 80});
    const auto stored = stored_settings();
    EXPECT_EQ(stored->childKeys().size(), 21);
    EXPECT_EQ(unscrambled(stored->value(QStringLiteral("4")).toString()), QStringLiteral("120"));
    EXPECT_EQ(unscrambled(stored->value(QStringLiteral("5")).toString()), QStringLiteral("80"));
    EXPECT_EQ(store.line(SettingsStore::window_left), QStringLiteral("120"));
    EXPECT_EQ(store.lines(), SettingsStore::first_run_lines({120, 80}));
}

TEST_F(Store, SavingWritesTheTwentyLinesAndLeavesTheVersion)
{
    store.load({0, 0});
    // A foreign version value is planted before saving, to show that save rewrites only the twenty
    // numbered keys and leaves the version as it is.
    stored_settings()->setValue(QStringLiteral("version"), QByteArray("kept"));
    store.set_line(SettingsStore::speed, QStringLiteral("3"));
    store.save();
    const auto stored = stored_settings();
    EXPECT_EQ(stored->childKeys().size(), 21);
    // Key "13" holds the speed line, and on disk it holds the scrambled form rather than the plain
    // "3".
    EXPECT_EQ(stored->value(QStringLiteral("13")).toString(), QString(QChar(0xB3)));
    EXPECT_EQ(stored->value(QStringLiteral("version")).toByteArray(), QByteArray("kept"));
    // The lines in memory stay plain.
    EXPECT_EQ(store.line(SettingsStore::speed), QStringLiteral("3"));
}

// Indexes outside 0 to 19 are ignored by set_line and give an empty string from line, so the list
// stays at twenty entries.
TEST_F(Store, TheListNeverGrows)
{
    store.load({0, 0});
    store.set_line(20, QStringLiteral("x"));
    store.set_line(-1, QStringLiteral("x"));
    EXPECT_EQ(store.lines().size(), 20);
    EXPECT_EQ(store.line(20), QString());
    EXPECT_EQ(store.line(-1), QString());
}

// flag treats any non-zero number as on: "5" counts as on just as "1" does.
TEST_F(Store, AnyNumberButNoughtIsOn)
{
    store.load({0, 0});
    store.set_line(SettingsStore::sound_on, QStringLiteral("5"));
    EXPECT_TRUE(store.flag(SettingsStore::sound_on));
    store.set_line(SettingsStore::sound_on, QStringLiteral("0"));
    EXPECT_FALSE(store.flag(SettingsStore::sound_on));
}

TEST_F(Store, RemovedSettingsMeanAFirstRunAgain)
{
    store.load({0, 0});
    store.set_line(SettingsStore::speed, QStringLiteral("2"));
    store.save();
    // QSettings::remove with an empty key removes every key of the group, so the next load sees no
    // settings and falls back to first_run_lines with its own pair.
    stored_settings()->remove(QString());
    SettingsStore again;
    again.load({7, 9});
    EXPECT_EQ(again.lines(), SettingsStore::first_run_lines({7, 9}));
}

TEST_F(Store, ValuesAfterOneOfAnotherTypeAreStillRead)
{
    store.load({0, 0});
    store.set_line(SettingsStore::speed, QStringLiteral("3"));
    store.save();
    // A byte array where text is expected, under key "5", must not stop the read: that line gets
    // "1" while the speed saved under a later key is still read.
    stored_settings()->setValue(QStringLiteral("5"), QByteArray("\xff", 1));
    SettingsStore again;
    again.load({0, 0});
    EXPECT_EQ(again.line(SettingsStore::window_top), QStringLiteral("1"));
    EXPECT_EQ(again.line(SettingsStore::speed), QStringLiteral("3"));
}

}  // namespace
}  // namespace lumbra
