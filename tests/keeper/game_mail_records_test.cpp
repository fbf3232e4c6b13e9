// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own score mail with the records its hall of fame keeps, read
// by the keeper's own reader and judged by replay: the game and the keeper
// in one program, with nothing between them but the mail's bytes.

#include "hall_of_fame.h"
#include "mail_with_files.h"
#include "record_check.h"
#include "recorded_game.h"
#include "score_evaluation.h"
#include "score_mail.h"
#include "score_mail_reader.h"
#include "score_page_fixture.h"
#include "scrambled_text.h"
#include "settings_sandbox.h"

#include "qstring_printing.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace lumbra::keeper {
namespace {

// Three regular games of the engine tests' player.
const engine_test::RecordedGames& played()
{
    static const engine_test::RecordedGames games({.regular = true, .seed = 2112, .games = 3});
    return games;
}

QByteArray record_bytes(int game)
{
    const std::string bytes = encode_record(played().records.at(size_t(game)));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

class GameMailRecords : public SettingsSandbox {
protected:
    // The mail the game posts from its stored hall of fame to a keeper whose
    // page declares that it checks records; the page's rows are all below
    // the player's entries.
    static ArrivedMail mail_from_the_game()
    {
        HallOfFame hall;
        hall.load();
        QStringList page = testing_pages::page_with_rows(QList<score>(9, testing_pages::row(1, QStringLiteral("Web"))));
        page.insert(0, QString::fromLatin1(record_checking_meta));
        QStringList posted;
        const std::optional<ScoreEvaluation> evaluation = evaluate_page(page, hall.lines(), posted);
        EXPECT_TRUE(evaluation.has_value());
        if (!evaluation)
            return {};
        QStringList record_files;
        for (int line = 0; line < HallOfFame::ranks; ++line)
            record_files.append(hall.record_file(line).value_or(QString()));

        QStringList body = score_mail_head(true, QStringLiteral("2.51"), 24);
        body.append(QStringLiteral("ann@example.net"));
        body += score_entry_lines(evaluation->web_rows, evaluation->post_index, QStringLiteral("Norway"));
        MailMessage message = score_mail(QStringLiteral("ann@example.net"), true, body,
                                         {QStringLiteral("scores@example.org"), QStringLiteral("archive@example.org")});
        message.files = entry_records(*evaluation, record_files);
        return read_score_mail(mail_to_send(message, QDateTime(QDate(2026, 12, 13), QTime(11, 0), QTimeZone::utc())));
    }

    static RecordVerdict verdict(const ArrivedEntry& entry) { return check_entry_record(entry.record, true, entry.points); }
};

// Entries with and without records, one name twice: each record reaches
// the keeper with its own entry line and replays to its points.
TEST_F(GameMailRecords, EachRecordIsReadWithItsEntryAndVerified)
{
    ASSERT_EQ(played().records.size(), 3u);
    // The games by their points, best first, as the hall of fame ranks them.
    std::array<int, 3> ranked = {0, 1, 2};
    std::sort(ranked.begin(), ranked.end(),
              [](int a, int b) { return played().final_points.at(size_t(a)) > played().final_points.at(size_t(b)); });
    ASSERT_GT(played().final_points.at(size_t(ranked[2])), 1);
    HallOfFame hall;
    hall.insert(0, 100000, QStringLiteral("Without"));
    const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")};
    for (int rank = 0; rank < 3; ++rank) {
        const int game = ranked[size_t(rank)];
        hall.insert(rank + 1, played().final_points.at(size_t(game)), names[rank], record_bytes(game));
    }
    ASSERT_TRUE(hall.save());

    const ArrivedMail mail = mail_from_the_game();
    ASSERT_TRUE(mail.junk.isEmpty()) << mail.junk.toStdString();
    ASSERT_EQ(mail.entries.size(), 4);
    EXPECT_EQ(mail.entries[0].name, QStringLiteral("Without"));
    EXPECT_EQ(verdict(mail.entries[0]).outcome, record_none);
    for (int rank = 0; rank < 3; ++rank) {
        const int game = ranked[size_t(rank)];
        const ArrivedEntry& entry = mail.entries[rank + 1];
        EXPECT_EQ(entry.name, names[rank]);
        EXPECT_EQ(entry.points, played().final_points.at(size_t(game)));
        EXPECT_EQ(entry.record, record_bytes(game));
        const RecordVerdict judged = verdict(entry);
        EXPECT_EQ(judged.outcome, record_verified) << judged.reason.toStdString();
        EXPECT_EQ(judged.moves, played().moves.at(size_t(game)));
    }
}

// Points raised by hand in the settings file, scrambled as the game stores
// them: the entry goes with its record, which the keeper finds disproves it.
TEST_F(GameMailRecords, PointsEditedInTheSettingsAreRefusedWithTheReason)
{
    const int points = played().final_points.at(0);
    HallOfFame hall;
    hall.insert(0, points, QStringLiteral("Ann"), record_bytes(0));
    ASSERT_TRUE(hall.save());
    stored().setValue(QStringLiteral("hi/1"), scrambled(new_line_start(0, points + 5000) + QStringLiteral("Ann")));

    const ArrivedMail mail = mail_from_the_game();
    ASSERT_EQ(mail.entries.size(), 1);
    EXPECT_EQ(mail.entries[0].points, points + 5000);
    const RecordVerdict judged = verdict(mail.entries[0]);
    EXPECT_EQ(judged.outcome, record_failed);
    EXPECT_EQ(judged.reason, QStringLiteral("the recorded game made %1 points, not %2").arg(points).arg(points + 5000));
}

}  // namespace
}  // namespace lumbra::keeper
