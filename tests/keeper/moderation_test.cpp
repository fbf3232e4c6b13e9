// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "qstring_printing.h"

#include <sysexits.h>

namespace lumbra::keeper::testing_keeper {
namespace {

// Compares against page_rows, which always yields nine rows; missing rows are default scores.
QList<score> padded(QList<score> rows)
{
    while (rows.size() < 9)
        rows.append(score());
    return rows;
}

TEST_F(KeeperFixture, entries_wait_until_approved_and_only_approved_ones_are_published)
{
    // Entries are numbered in delivery order across mails: Ann is 1, Bo is 2, and Cy (a
    // difficult-mode mail) is 3.
    deliver(game_mail(true, {entry(300, QStringLiteral("Ann")), entry(200, QStringLiteral("Bo"))}, QStringLiteral("NO")));
    deliver(game_mail(false, {entry(900, QStringLiteral("Cy"))}, QStringLiteral("SE")));

    const KeeperRun listed = keeper({QStringLiteral("pending")});
    EXPECT_EQ(listed.code, EX_OK);
    // SkipEmptyParts drops the empty piece after the final newline, so three entries give three
    // lines.
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Columns are number, mode, points, name, country and sender in angle brackets; more fields
    // follow, unchecked here.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1\tregular\t300\tAnn\tNO\t<ann@example.net>\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("3\tdifficult\t900\tCy\tSE\t"))) << lines[2].toStdString();

    // One approve takes several numbers. The pages are checked below without any publish command,
    // so the decision itself updates them.
    EXPECT_EQ(keeper({QStringLiteral("approve"), QStringLiteral("1"), QStringLiteral("3")}).code, EX_OK);
    EXPECT_EQ(keeper({QStringLiteral("reject"), QStringLiteral("2")}).code, EX_OK);
    EXPECT_EQ(page_rows("regular.htm"), padded({entry(300, QStringLiteral("Ann"), QStringLiteral("NO"))}));
    EXPECT_EQ(page_rows("difficult.htm"), padded({entry(900, QStringLiteral("Cy"), QStringLiteral("SE"))}));
    EXPECT_EQ(kept(QStringLiteral("rejected")), QStringList({QStringLiteral("200 Bo / NO")}));
    EXPECT_TRUE(keeper({QStringLiteral("pending")}).out.isEmpty());
}

// Bo stays pending after Ann is rejected, so this test mixes a decided entry, a waiting one and
// one that does not exist.
TEST_F(KeeperFixture, a_decision_on_an_entry_that_is_not_waiting_is_refused_and_changes_nothing_else)
{
    deliver(game_mail(true, {entry(300, QStringLiteral("Ann")), entry(200, QStringLiteral("Bo"))}, QStringLiteral("NO")));
    EXPECT_EQ(keeper({QStringLiteral("reject"), QStringLiteral("1")}).code, EX_OK);
    const KeeperRun again = keeper({QStringLiteral("approve"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("77")});
    // The valid number is still applied (entry 2 approved), while the exit code reports that
    // others failed. One log line per bad number follows in argument order.
    EXPECT_EQ(again.code, EX_DATAERR);
    EXPECT_EQ(again.out, QStringLiteral("approved 2\n"));
    EXPECT_EQ(again.log, QStringList({QStringLiteral("entry 1 is not waiting for a decision"),
                                      QStringLiteral("entry 77 is not waiting for a decision")}));
    EXPECT_EQ(page_rows("regular.htm"), padded({entry(200, QStringLiteral("Bo"), QStringLiteral("NO"))}));
}

// A forger's waiting entry under a player's name, and even one a moderator
// approved by mistake, cannot keep that player's own score out for good.
TEST_F(KeeperFixture, a_fake_under_a_players_name_never_keeps_the_real_score_out)
{
    const QString player = QStringLiteral("Real Player");
    const QString norway = QStringLiteral("Norway");
    // The forger's 99999 arrives first as entry 1 and the real 5000 as entry 2. Both wait: a
    // waiting entry under a name refuses nobody.
    deliver(game_mail(true, {entry(99999, player)}, norway, QStringLiteral("forger@example.net")));
    deliver(game_mail(true, {entry(5000, player)}, norway, QStringLiteral("real@example.net")));
    EXPECT_EQ(kept(QStringLiteral("pending")),
              QStringList({QStringLiteral("99999 Real Player / Norway"), QStringLiteral("5000 Real Player / Norway")}));

    // Published by mistake, the fake refuses the next real score until it is
    // rejected; then that score waits for the moderator again.
    keeper({QStringLiteral("approve"), QStringLiteral("1")});
    // With the fake approved and on the page, the real sender's 6000 (entry 3) is refused as a
    // name held by another sender.
    deliver(game_mail(true, {entry(6000, player)}, norway, QStringLiteral("real@example.net")));
    EXPECT_EQ(kept(QStringLiteral("refused")), QStringList({QStringLiteral("6000 Real Player / Norway")}));
    const KeeperRun rejected = keeper({QStringLiteral("reject"), QStringLiteral("1")});
    EXPECT_EQ(rejected.code, EX_OK);
    // Rejecting entry 1 re-examines what it had refused: entry 3 goes back to pending and is
    // reported as "pending 3".
    EXPECT_EQ(rejected.out, QStringLiteral("rejected 1\npending 3\n"));
    EXPECT_EQ(kept(QStringLiteral("pending")),
              QStringList({QStringLiteral("5000 Real Player / Norway"), QStringLiteral("6000 Real Player / Norway")}));
    EXPECT_TRUE(kept(QStringLiteral("refused")).isEmpty());
    // Nothing is approved any more, so the page holds nine empty rows.
    EXPECT_EQ(page_rows("regular.htm"), padded({}));
}

TEST_F(KeeperFixture, refused_entries_are_listed_with_their_reason_and_can_be_approved)
{
    // 100001 is above the 100000 limit and is refused; Ann's 300 only waits, so the refused list
    // holds one line.
    deliver(game_mail(true, {entry(100001, QStringLiteral("Big")), entry(300, QStringLiteral("Ann"))}, QStringLiteral("NO")));
    const KeeperRun listed = keeper({QStringLiteral("refused")});
    EXPECT_EQ(listed.code, EX_OK);
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << listed.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1\tregular\t100001\tBig\tNO\t<ann@example.net>\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tpoints outside 1 to 100000"))) << lines[0].toStdString();

    // A moderator's approval overrides the refusal, and the out-of-range score is published as
    // sent.
    EXPECT_EQ(keeper({QStringLiteral("approve"), QStringLiteral("1")}).out, QStringLiteral("approved 1\n"));
    EXPECT_EQ(page_rows("regular.htm"), padded({entry(100001, QStringLiteral("Big"), QStringLiteral("NO"))}));
    EXPECT_TRUE(keeper({QStringLiteral("refused")}).out.isEmpty());
}

TEST_F(KeeperFixture, auto_publish_puts_a_delivered_entry_on_the_page_at_once)
{
    // This config line turns on auto_publish, so the delivery itself writes the page with no
    // approve step.
    configure(QStringLiteral("auto_publish = true\n"));
    deliver(game_mail(true, {entry(300, QStringLiteral("Ann")), entry(200, QStringLiteral("Bo"))}, QStringLiteral("NO")));
    EXPECT_EQ(page_rows("regular.htm"),
              padded({entry(300, QStringLiteral("Ann"), QStringLiteral("NO")), entry(200, QStringLiteral("Bo"), QStringLiteral("NO"))}));
}

TEST_F(KeeperFixture, the_page_shows_each_name_once_at_its_best_and_nine_names_at_most)
{
    configure(QStringLiteral("auto_publish = true\n"));
    for (int i = 0; i < 12; ++i)
        deliver(game_mail(true, {entry(100 + 10 * i, QStringLiteral("P%1").arg(i % 10))}, QStringLiteral("X")));
    deliver(game_mail(true, {entry(150, QStringLiteral("Tie"))}, QStringLiteral("Late")));
    // Trace: P1 210, P0 200, then P9 down to P5 (150), then Tie 150, then P4 140 makes nine rows;
    // P3 and P2 fall off. Tie ranks below P5 because it arrived later with an equal score.
    QList<score> expected = {entry(210, QStringLiteral("P1"), QStringLiteral("X")),
                             entry(200, QStringLiteral("P0"), QStringLiteral("X"))};
    for (int i = 9; i >= 2; --i) {
        if (i == 4)
            expected.append(entry(150, QStringLiteral("Tie"), QStringLiteral("Late")));  // below the earlier 150
        if (expected.size() < 9)
            expected.append(entry(100 + 10 * i, QStringLiteral("P%1").arg(i), QStringLiteral("X")));
    }
    EXPECT_EQ(page_rows("regular.htm"), expected);
}

TEST_F(KeeperFixture, commands_say_how_they_are_used)
{
    // Cases covered: no command, an unknown one, a missing or non-numeric number, an argument
    // where none is taken, and migrate without its one config path or with too many.
    for (const QStringList& wrong : {QStringList(), QStringList{QStringLiteral("destroy")},
                                     QStringList{QStringLiteral("approve")},
                                     QStringList{QStringLiteral("approve"), QStringLiteral("x1")},
                                     QStringList{QStringLiteral("publish"), QStringLiteral("now")},
                                     QStringList{QStringLiteral("refused"), QStringLiteral("1")},
                                     QStringList{QStringLiteral("migrate")},
                                     QStringList{QStringLiteral("migrate"), QStringLiteral("a"), QStringLiteral("b")}}) {
        const KeeperRun run = keeper(wrong);
        // Every misuse gives EX_USAGE and at least one log line, not silence.
        EXPECT_EQ(run.code, EX_USAGE) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(run.log.isEmpty());
    }
}

// The moderator reads what the keeper says; a store that already holds its
// tables must not add chatter of its own (PostgreSQL's notices) to that.
TEST_F(KeeperFixture, a_command_on_a_store_made_before_writes_nothing_to_standard_error)
{
    // The first command creates the tables, so the second one runs on a store that already holds
    // them.
    ASSERT_EQ(keeper({QStringLiteral("pending")}).code, EX_OK);
    // Only the second command's writes to this process's standard error are captured.
    testing::internal::CaptureStderr();
    const KeeperRun again = keeper({QStringLiteral("pending")});
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(again.code, EX_OK);
    EXPECT_EQ(written, "");
}

TEST_F(KeeperFixture, publish_writes_both_pages_and_says_when_it_cannot)
{
    // Publish on an empty store still writes both pages, each with nine empty rows.
    EXPECT_EQ(keeper({QStringLiteral("publish")}).code, EX_OK);
    EXPECT_EQ(page_rows("regular.htm"), padded({}));
    EXPECT_EQ(page_rows("difficult.htm"), padded({}));

    // web_root is pointed at a directory this test never creates, so writing the page fails and
    // publish exits with EX_CANTCREAT.
    configure(QStringLiteral("web_root = ") + path(QStringLiteral("gone")) + u'\n');
    const KeeperRun run = keeper({QStringLiteral("publish")});
    EXPECT_EQ(run.code, EX_CANTCREAT);
    EXPECT_TRUE(run.log.join(u'\n').contains(QStringLiteral("cannot write"))) << run.log.join(u'\n').toStdString();
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
