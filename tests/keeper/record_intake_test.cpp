// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Score mails that carry the records of their games: each record is
// replayed, a record that fails refuses its entry, and auto_publish =
// verified publishes verified entries alone.

#include "keeper_fixture.h"

#include "qstring_printing.h"
#include "record_check.h"
#include "recorded_game.h"
#include "score_page.h"
#include "score_store.h"

#include <QFile>

#include <functional>

namespace lumbra::keeper::testing_keeper {
namespace {

// A regular game of the engine tests' player, with its record.
const engine_test::RecordedGames& played()
{
    // A function-local static: the game is played on the first call and reused by every test after
    // it.
    static const engine_test::RecordedGames game({.regular = true, .seed = 777});
    return game;
}

QByteArray record_bytes(const GameRecord& record)
{
    // The size is passed explicitly, so zero bytes inside the encoded record are kept.
    const std::string bytes = encode_record(record);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

struct IntakeCase {
    const char* name;
    // Pasted as-is after "auto_publish =" in the [pages] section: "verified", "true" or "false".
    const char* auto_publish;
    // The mail: the played game's points are `points`, its record `record`.
    std::function<QByteArray(int points, const QByteArray& record)> mail;
    // The one state the entry must be stored in, with record_check its expected check result.
    // reason_part is a substring of the reason; an empty one matches any reason.
    const char* state;
    const char* record_check;
    const char* reason_part;
};

class RecordIntake : public KeeperFixture, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(RecordIntake, stores_what_the_record_shows)
{
    const IntakeCase& c = GetParam();
    configure(QStringLiteral("[pages]\nauto_publish = %1\n").arg(QString::fromUtf8(c.auto_publish)));
    const int points = played().final_points.at(0);
    // Default page rows have 0 points, so a 0-point game would make the on-page check below pass
    // on an empty page.
    ASSERT_GT(points, 0);
    EXPECT_EQ(deliver(c.mail(points, record_bytes(played().records.at(0)))).code, 0);

    // The store is read directly with the test's own store config, not through a keeper command.
    ScoreStore store(store_);
    const QList<Submission> kept = store.with_state(QString::fromUtf8(c.state));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].record_check, QString::fromUtf8(c.record_check));
    EXPECT_TRUE(kept[0].reason.contains(QString::fromUtf8(c.reason_part))) << kept[0].reason.toStdString();
    // Only a replayed record yields move count and game length, so these are checked for verified
    // entries alone.
    if (kept[0].record_check == record_verified) {
        EXPECT_EQ(kept[0].moves, played().moves.at(0));
        EXPECT_GT(kept[0].game_seconds, 0);
    }
    const bool on_page = QString::fromUtf8(c.state) == QLatin1StringView("approved");
    // A missing page or empty table gives a default score of 0 points, which is what every case
    // that does not end approved expects.
    EXPECT_EQ(page_rows("regular.htm").value_or(QList<score>()).value(0).points, on_page ? points : 0);
}

QByteArray mail_of(int points, const QList<std::pair<int, QByteArray>>& records, bool regular = true)
{
    return with_records(game_mail(regular, {entry(points, QStringLiteral("Ann"))}, QStringLiteral("NO")), records);
}

// Each failing case breaks one thing: 10 extra points, a difficult-mode mail around the regular
// record, or a record cut to 40 bytes. Each shows a different reason.
const IntakeCase intake_cases[] = {
    {"verified_goes_on_the_page_at_once", "verified",
     [](int points, const QByteArray& record) { return mail_of(points, {{1, record}}); }, "approved", "verified", ""},
    {"verified_waits_when_every_entry_waits", "false",
     [](int points, const QByteArray& record) { return mail_of(points, {{1, record}}); }, "pending", "verified", ""},
    {"more_points_than_the_game_made_are_refused", "true",
     [](int points, const QByteArray& record) { return mail_of(points + 10, {{1, record}}); }, "refused", "failed",
     "points, not"},
    {"a_game_of_the_other_mode_is_refused", "true",
     [](int points, const QByteArray& record) { return mail_of(points, {{1, record}}, false); }, "refused", "failed",
     "regular mode"},
    {"a_damaged_record_is_refused", "true",
     [](int points, const QByteArray& record) { return mail_of(points, {{1, record.left(40)}}); }, "refused",
     "failed", "the record: "},
    {"without_a_record_it_waits_for_the_moderator", "verified",
     [](int points, const QByteArray&) { return mail_of(points, {}); }, "pending", "none", ""},
    {"a_plain_mail_as_today_waits_too", "verified",
     [](int points, const QByteArray&) {
         // A mail with no records attached at all, built without with_records.
         return game_mail(true, {entry(points, QStringLiteral("Ann"))}, QStringLiteral("NO"));
     },
     "pending", "none", ""},
};

INSTANTIATE_TEST_SUITE_P(Keeper, RecordIntake, ::testing::ValuesIn(intake_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeeperFixture, pending_shows_what_each_record_showed)
{
    // Default config with no auto_publish, so the verified entry waits and appears in the pending
    // list with its replay result.
    configure();
    const int points = played().final_points.at(0);
    deliver(mail_of(points, {{1, record_bytes(played().records.at(0))}}));
    const QString listed = keeper({QStringLiteral("pending")}).out;
    EXPECT_TRUE(listed.contains(QStringLiteral("\tverified %1 moves ").arg(played().moves.at(0))))
        << listed.toStdString();
}

// The page says that the keeper replays records, and marks the verified
// row with a link to its record beside the page; the game reads the rows as
// before.
TEST_F(KeeperFixture, a_verified_row_links_to_its_record_beside_the_page)
{
    configure(QStringLiteral("[pages]\nauto_publish = true\n"));
    const int points = played().final_points.at(0);
    const QByteArray record = record_bytes(played().records.at(0));
    deliver(mail_of(points, {{1, record}}));
    // Bo's mail carries no record; with auto_publish true it is published too, one point below
    // Ann.
    deliver(game_mail(true, {entry(points - 1, QStringLiteral("Bo"))}, QStringLiteral("SE")));

    QFile page(path(QStringLiteral("www/regular.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QString::fromLatin1(record_checking_meta)));
    // Ann's row gets a link named after the entry's number, 1. Bo's row gets an empty cell in that
    // column.
    EXPECT_TRUE(text.contains(QStringLiteral("Ann</TD><td><!--cou-->NO</TD><td><a href=\"records/1.lmrc\">verified</a></td>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bo</TD><td><!--cou-->SE</TD><td></td>")));
    QFile served(path(QStringLiteral("www/records/1.lmrc")));
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    // The linked file holds the mailed record byte for byte.
    EXPECT_EQ(served.readAll(), record);
    const auto rows = page_rows("regular.htm");
    ASSERT_TRUE(rows.has_value());
    // The game's reader ignores the extra column and reads both rows as plain scores.
    EXPECT_EQ(rows->at(0), entry(points, QStringLiteral("Ann"), QStringLiteral("NO")));
    EXPECT_EQ(rows->at(1), entry(points - 1, QStringLiteral("Bo"), QStringLiteral("SE")));
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
