// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "qstring_printing.h"

#include <sysexits.h>

namespace lumbra::keeper::testing_keeper {
namespace {

const QStringList states = {QStringLiteral("pending"), QStringLiteral("approved"), QStringLiteral("rejected"),
                            QStringLiteral("refused")};

// A keeper moving from its SQLite file to the store of this test (another
// SQLite file, or the PostgreSQL server the script beside this file starts)
// takes every entry along, in every state, with its number, and the pages
// read as before.
TEST_F(KeeperFixture, migrate_copies_a_sqlite_store_into_an_empty_store_whole)
{
    const QString new_config = config_path_;
    const StoreConfig new_store = store_;
    StoreConfig old_store;
    old_store.path = path(QStringLiteral("old/scores.sqlite"));
    config_path_ = path(QStringLiteral("old.conf"));
    configure_store(old_store);
    deliver(game_mail(true, {entry(300, QStringLiteral("Ann")), entry(200, QStringLiteral("Bo"))}, QStringLiteral("NO")));
    deliver(game_mail(false, {entry(900, QStringLiteral("Cy")), entry(0, QStringLiteral("Zero"))}, QStringLiteral("SE")));
    deliver(game_mail(true, {entry(100, QStringLiteral("\u0414\u0430\u0448\u0430"))}, QStringLiteral("RU")));
    keeper({QStringLiteral("approve"), QStringLiteral("1"), QStringLiteral("3")});
    keeper({QStringLiteral("reject"), QStringLiteral("2")});
    QList<QStringList> before;
    for (const QString& state : states)
        before.append(kept(state));
    const QString old_pending = keeper({QStringLiteral("pending")}).out;
    const std::optional<QList<score>> regular_page = page_rows("regular.htm");
    const std::optional<QList<score>> difficult_page = page_rows("difficult.htm");

    config_path_ = new_config;
    configure_store(new_store);
    const KeeperRun moved = keeper({QStringLiteral("migrate"), path(QStringLiteral("old.conf"))});
    EXPECT_EQ(moved.code, EX_OK) << moved.log.join(u'\n').toStdString();
    EXPECT_EQ(moved.out, QStringLiteral("copied 5 entries\n"));
    for (qsizetype s = 0; s < states.size(); ++s)
        EXPECT_EQ(kept(states[s]), before[s]) << states[s].toStdString();
    EXPECT_EQ(keeper({QStringLiteral("pending")}).out, old_pending);
    EXPECT_EQ(page_rows("regular.htm"), regular_page);
    EXPECT_EQ(page_rows("difficult.htm"), difficult_page);

    // The next entry is numbered after the copied ones; a second migrate
    // would double the store and is refused.
    deliver(game_mail(true, {entry(400, QStringLiteral("Di"))}, QStringLiteral("DK")));
    EXPECT_TRUE(keeper({QStringLiteral("pending")}).out.contains(QStringLiteral("\n6\tregular\t400\tDi\t")));
    const KeeperRun again = keeper({QStringLiteral("migrate"), path(QStringLiteral("old.conf"))});
    EXPECT_EQ(again.code, EX_DATAERR);
    EXPECT_TRUE(again.log.join(u'\n').contains(QStringLiteral("holds mails already")));
    EXPECT_EQ(kept(QStringLiteral("approved")), before[1]);
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
