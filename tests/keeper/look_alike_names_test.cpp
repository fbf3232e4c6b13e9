// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "qstring_printing.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sysexits.h>

namespace lumbra::keeper::testing_keeper {
namespace {

// A name as a player might send it while "Web1" holds 500 points on the
// page, and what becomes of its 400 points.
struct NameCase {
    const char* name;
    QString sent;
    QString refused;  // the entry as refused ("points name / country"), or empty
    QString pending;  // the entry as kept waiting, or empty
};

class LookAlike : public KeeperFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(LookAlike, names_are_compared_by_what_a_reader_sees)
{
    const NameCase& c = GetParam();
    // Entry 1 is Web1 with 500 points from the default sender; approving it puts Web1 on the
    // regular page, so every case below meets a published name held by someone else.
    deliver(game_mail(true, {entry(500, QStringLiteral("Web1"))}, QStringLiteral("X")));
    keeper({QStringLiteral("approve"), QStringLiteral("1")});
    // The mail itself is taken (EX_OK) even when its entry is refused, so the mail server neither
    // bounces it nor retries it.
    ASSERT_EQ(deliver(game_mail(true, {entry(400, c.sent)}, QStringLiteral("X"), QStringLiteral("other@example.net"))).code,
              EX_OK);
    // An empty expectation stands for an empty list, so each case checks both lists and the 400
    // entry lands in exactly one of them.
    EXPECT_EQ(kept(QStringLiteral("refused")), c.refused.isEmpty() ? QStringList() : QStringList{c.refused});
    EXPECT_EQ(kept(QStringLiteral("pending")), c.pending.isEmpty() ? QStringList() : QStringList{c.pending});
}

// The lambda turns each case's name into the test name suffix, so every name must be a distinct
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Names, LookAlike,
    testing::Values(
        NameCase{"cyrillic_ie", QStringLiteral("W\u0435b1"), QStringLiteral("400 W\u0435b1 / X"), {}},
        NameCase{"zero_width_space_inside", QStringLiteral("Web\u200b1"), QStringLiteral("400 Web\u200b1 / X"), {}},
        NameCase{"fullwidth_letter", QStringLiteral("\uff37eb1"), QStringLiteral("400 \uff37eb1 / X"), {}},
        NameCase{"small_l_for_one", QStringLiteral("Webl"), QStringLiteral("400 Webl / X"), {}},
        NameCase{"left_to_right_mark_removed", QStringLiteral("\u200eWeb1"), QStringLiteral("400 Web1 / X"), {}},
        NameCase{"right_to_left_mark_removed", QStringLiteral("Web1\u200f"), QStringLiteral("400 Web1 / X"), {}},
        NameCase{"arabic_letter_mark_removed", QStringLiteral("\u061cWeb1"), QStringLiteral("400 Web1 / X"), {}},
        NameCase{"only_a_zero_width_space", QStringLiteral("\u200b"), QStringLiteral("400 \u200b / X"), {}},
        NameCase{"only_joiners_and_marks", QStringLiteral("\u200d\u200f\u2060\u200c"), QStringLiteral("400 \u200d\u2060\u200c / X"), {}},
        NameCase{"another_name", QStringLiteral("Web2"), {}, QStringLiteral("400 Web2 / X")},
        NameCase{"greek_name_of_its_own", QStringLiteral("\u0391\u03b8\u03b7\u03bd\u03ac"), {},
                 QStringLiteral("400 \u0391\u03b8\u03b7\u03bd\u03ac / X")}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// All four mails come from the default sender with auto_publish on. Web1 (300), its Cyrillic form
// (700), its fullwidth form (600) and its zero-width-space form (800) count as one name. The page
// shows that name once, at 800, with the spelling and country (Q) of that entry, and Ann at 200
// follows.
TEST_F(KeeperFixture, names_that_look_alike_are_published_once_at_their_best)
{
    configure(QStringLiteral("auto_publish = true\n"));
    deliver(game_mail(true, {entry(300, QStringLiteral("Web1")), entry(200, QStringLiteral("Ann"))}, QStringLiteral("X")));
    deliver(game_mail(true, {entry(700, QStringLiteral("W\u0435b1"))}, QStringLiteral("Y")));
    deliver(game_mail(true, {entry(600, QStringLiteral("\uff37eb1"))}, QStringLiteral("Z")));
    deliver(game_mail(true, {entry(800, QStringLiteral("Web\u200b1"))}, QStringLiteral("Q")));
    QList<score> expected = {entry(800, QStringLiteral("Web\u200b1"), QStringLiteral("Q")),
                             entry(200, QStringLiteral("Ann"), QStringLiteral("X"))};
    // Pages always hold nine rows, so the expectation is filled up with default scores.
    while (expected.size() < 9)
        expected.append(score());
    EXPECT_EQ(page_rows("regular.htm"), expected);
}

// The tables as an older keeper made them, with one published entry.
void make_older_store(const StoreConfig& config)
{
    // The same config can describe either store, so the driver picks both the Qt plugin and which
    // field names the database.
    const bool sqlite = config.driver == QLatin1StringView("sqlite");
    {
        // A named connection keeps these raw statements off any connection the keeper code may
        // open by default.
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                    QStringLiteral("older"));
        // SQLite takes the file path as its database name; PostgreSQL takes the database name from
        // the config.
        db.setDatabaseName(sqlite ? config.path : config.database);
        db.setHostName(config.host);
        db.setPort(config.port);
        db.setUserName(config.user);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& statement :
             {QStringLiteral("CREATE TABLE mails (message_id TEXT PRIMARY KEY, received TEXT NOT NULL, sender TEXT NOT NULL)"),
              QStringLiteral("CREATE TABLE submissions (id %1, message_id TEXT NOT NULL, received TEXT NOT NULL,"
                             " sender TEXT NOT NULL, version TEXT NOT NULL, color_depth TEXT NOT NULL, mode TEXT NOT NULL,"
                             " points BIGINT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL, state TEXT NOT NULL,"
                             " reason TEXT NOT NULL)")
                  .arg(sqlite ? QStringLiteral("INTEGER PRIMARY KEY") : QStringLiteral("BIGSERIAL PRIMARY KEY")),
              QStringLiteral("CREATE INDEX submissions_by_name ON submissions (mode, name, points)"),
              QStringLiteral("INSERT INTO mails VALUES ('old@example.net', '2026-01-01T00:00:00Z', 'old@example.net')"),
              QStringLiteral("INSERT INTO submissions (message_id, received, sender, version, color_depth, mode, points,"
                             " name, country, state, reason) VALUES ('old@example.net', '2026-01-01T00:00:00Z',"
                             " 'old@example.net', '2.51', '24', 'regular', 500, 'Web1', 'X', 'approved', '')")}) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        // The QSqlDatabase handle must leave scope before removeDatabase below; otherwise Qt
        // reports the connection as still in use.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
}

TEST_F(KeeperFixture, an_older_keepers_store_compares_its_names_by_sight_too)
{
    // The store is built before the keeper first opens it, so the keeper has to work on these
    // tables as they are.
    make_older_store(store_);
    deliver(game_mail(true, {entry(400, QStringLiteral("W\u0435b1")), entry(300, QStringLiteral("Ann"))}, QStringLiteral("Y")));
    // The approved Web1 from the old table refuses the Cyrillic look-alike. Ann from the same mail
    // only waits, and the old entry stays approved.
    EXPECT_EQ(kept(QStringLiteral("refused")), QStringList({QStringLiteral("400 W\u0435b1 / Y")}));
    EXPECT_EQ(kept(QStringLiteral("pending")), QStringList({QStringLiteral("300 Ann / Y")}));
    EXPECT_EQ(kept(QStringLiteral("approved")), QStringList({QStringLiteral("500 Web1 / X")}));
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
