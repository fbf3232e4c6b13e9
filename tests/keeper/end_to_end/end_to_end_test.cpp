// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole road of a posted score with real servers only: the game's own
// mail client posts to a Postfix on 127.0.0.1, Postfix pipes the mail into
// lumbra-keeper, the entry is approved and published, an nginx on 127.0.0.1
// serves the page, and the game's own fetcher and evaluation read the row
// back and no longer offer it; and a game played to its end in the real
// window is posted with its record and published as verified. The script
// end_to_end_check.sh starts the servers and names them in the environment;
// without them the tests are skipped.
#include "game_recorder.h"
#include "hall_of_fame.h"
#include "internet_settings.h"
#include "saved_game.h"
#include "score_evaluation.h"
#include "score_mail.h"
#include "score_page_fetcher.h"
#include "score_page_fixture.h"
#include "smtp_client.h"

#include "qstring_printing.h"
#include "real_program.h"
#include "recording_window.h"
#include "scripted_player.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// Runs a command of the keeper as the moderator would, as the user its
// files belong to (the one the mail server runs it as), and gives its output.
QString keeper(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), environment("LUMBRA_E2E_KEEPER"),
                              QStringLiteral("--config"), environment("LUMBRA_E2E_KEEPER_CONFIG")} +
                      arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page as the game's fetcher receives it, waited for here.
PageFetchResult fetch_now(ScorePageFetcher& fetcher, const QUrl& page)
{
    PageFetchResult result;
    QEventLoop loop;
    QObject::connect(&fetcher, &ScorePageFetcher::fetched, &loop, [&](const PageFetchResult& fetched) {
        result = fetched;
        loop.quit();
    });
    if (fetcher.fetch(page, QStringLiteral("regular_scores.htm")))
        loop.exec();
    return result;
}

// The relay's verdict on a mail the game's client hands over, waited for here.
MailOutcome send_now(SmtpClient& client, const MailMessage& message)
{
    MailOutcome outcome = MailOutcome::failed;
    QEventLoop loop;
    QObject::connect(&client, &SmtpClient::finished, &loop, [&](MailOutcome finished) {
        outcome = finished;
        loop.quit();
    });
    if (client.send(message))
        loop.exec();
    return outcome;
}

// The entries waiting for a decision once the mail server has delivered.
QStringList pending_after_delivery()
{
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        const QStringList lines = keeper({QStringLiteral("pending")}).split(u'\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            return lines;
        QThread::msleep(200);
    }
    return {};
}

TEST(EndToEnd, a_posted_score_is_approved_published_and_read_back_by_the_game)
{
    if (environment("LUMBRA_E2E_SMTP_PORT").isEmpty())
        GTEST_SKIP() << "run by end_to_end_check.sh, which starts Postfix and nginx";
    const QUrl page(QStringLiteral("http://127.0.0.1:%1/lumbra/regular.htm").arg(environment("LUMBRA_E2E_HTTP_PORT")));
    QTemporaryDir fetched;
    ScorePageFetcher fetcher;
    fetcher.set_folder(fetched.path());

    // The player holds two entries the empty page has no row for.
    const QList<score> entries = {testing_pages::row(1777, QStringLiteral("\u00c5sa \u00d6berg")),
                                  testing_pages::row(1500, QStringLiteral("\u674e\u5c0f\u9f99"))};
    const QStringList hall = testing_pages::hall_of_fame(entries);
    const PageFetchResult empty_page = fetch_now(fetcher, page);
    ASSERT_EQ(empty_page.outcome, PageFetchResult::Outcome::fetched);
    QStringList posted;
    const std::optional<ScoreEvaluation> before = evaluate_page(empty_page.page_lines, hall, posted);
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(before->any_qualifies());

    // Posted as the high-score dialog posts them.
    QStringList body = score_mail_head(true, QStringLiteral("2.51"), 24);
    body.append(QStringLiteral("asa@example.net"));
    body += score_entry_lines(before->web_rows, before->post_index, QStringLiteral("Sverige"));
    const ScoreMailAddresses addresses{QStringLiteral("scores@keeper.test"), QStringLiteral("archive@keeper.test")};
    SmtpSettings relay;
    relay.relay_host = QStringLiteral("127.0.0.1");
    relay.relay_port = environment("LUMBRA_E2E_SMTP_PORT").toInt();
    relay.helo_name = QStringLiteral("lumbra");
    SmtpClient client;
    client.set_settings(relay);
    QStringList trace;
    QObject::connect(&client, &SmtpClient::trace, [&trace](const QString& line) { trace.append(line); });
    ASSERT_EQ(send_now(client, score_mail(QStringLiteral("asa@example.net"), true, body, addresses)),
              MailOutcome::accepted)
        << trace.join(u'\n').toStdString();

    // Both recipients reach the keeper; the mail is kept once.
    const QStringList waiting = pending_after_delivery();
    ASSERT_EQ(waiting.size(), 2) << waiting.join(u'\n').toStdString();
    QStringList ids;
    for (const QString& line : waiting)
        ids.append(line.section(u'\t', 0, 0));
    keeper(QStringList{QStringLiteral("approve")} + ids);

    const PageFetchResult published = fetch_now(fetcher, page);
    ASSERT_EQ(published.outcome, PageFetchResult::Outcome::fetched);
    const std::optional<QList<score>> rows = read_web_table(published.page_lines);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->at(0), testing_pages::row(1777, QStringLiteral("\u00c5sa \u00d6berg"), QStringLiteral("Sverige")));
    EXPECT_EQ(rows->at(1), testing_pages::row(1500, QStringLiteral("\u674e\u5c0f\u9f99"), QStringLiteral("Sverige")));

    // Even with an empty record of posted scores the game offers neither again.
    QStringList nothing_posted;
    const std::optional<ScoreEvaluation> after = evaluate_page(published.page_lines, hall, nothing_posted);
    ASSERT_TRUE(after.has_value());
    EXPECT_FALSE(after->any_qualifies());
}

// One SMTP command, or the mail's text, and the relay's reply code to it.
int smtp_reply(QTcpSocket& relay, const QByteArray& sent)
{
    if (!sent.isEmpty())
        relay.write(sent);
    QByteArray line;
    while (relay.waitForReadyRead(30000) || relay.canReadLine()) {
        while (relay.canReadLine()) {
            line = relay.readLine();
            if (line.size() > 3 && line[3] == ' ')  // the last line of the reply
                return line.left(3).toInt();
        }
    }
    return 0;
}

// A sender anyone can forge, with the terminal's controls inside its quoted
// local part, as Postfix takes it; the moderator's listing of the entry and
// the keeper's log must show them as text.
TEST(EndToEnd, a_forged_sender_reaches_the_moderator_without_its_controls)
{
    if (environment("LUMBRA_E2E_SMTP_PORT").isEmpty())
        GTEST_SKIP() << "run by end_to_end_check.sh, which starts Postfix and nginx";
    const QByteArray disguise = "\"\x1b[1G\x1b[2K4  regular  150  Modest Mo  Norway  <mo\"@localhost";
    QTcpSocket relay;
    relay.connectToHost(QStringLiteral("127.0.0.1"), quint16(environment("LUMBRA_E2E_SMTP_PORT").toInt()));
    ASSERT_TRUE(relay.waitForConnected(30000));
    ASSERT_EQ(smtp_reply(relay, {}), 220);
    ASSERT_EQ(smtp_reply(relay, "HELO lumbra\r\n"), 250);
    ASSERT_EQ(smtp_reply(relay, "MAIL FROM:<" + disguise + ">\r\n"), 250);
    ASSERT_EQ(smtp_reply(relay, "RCPT TO:<scores@keeper.test>\r\n"), 250);
    ASSERT_EQ(smtp_reply(relay, "DATA\r\n"), 354);
    ASSERT_EQ(smtp_reply(relay, "Subject: regular Lumbra 2.1 highscore\r\n\r\nregular mode highscore\r\n"
                                "99999 points  by Cheater from Nowhere\r\n.\r\n"),
              250);
    smtp_reply(relay, "QUIT\r\n");

    const QStringList waiting = pending_after_delivery();
    ASSERT_EQ(waiting.size(), 1) << waiting.join(u'\n').toStdString();
    EXPECT_TRUE(waiting[0].contains(QStringLiteral("\t99999\tCheater\tNowhere\t<\"\\x1b[1G\\x1b[2K4  regular")))
        << waiting[0].toStdString();
    for (const QChar c : waiting[0])
        EXPECT_TRUE(c == u'\t' || c.category() != QChar::Other_Control) << waiting[0].toStdString();
    keeper({QStringLiteral("reject"), waiting[0].section(u'\t', 0, 0)});
}

// A regular game of the engine tests' player, recorded and autosaved as the
// program keeps a game, one move before its end: the move that fills the
// board so that the next drop ends the game.
struct GameBeforeItsEnd {
    SavedGame saved;
    QByteArray record;
    engine_test::ScriptedPlayer::Move last_move{};
};

std::optional<GameBeforeItsEnd> game_before_its_end(std::uint64_t seed)
{
    engine_test::RecordingWindow window;
    GameRecorder recorder(window, 251);
    Spielklasse game(recorder, 9, 9);
    game.set_input_log(&recorder);
    window.clock = 1'765'000'000 + static_cast<std::int64_t>(seed);
    bool over = false;
    window.on_game_over = [&over] { over = true; };
    game.first_drops();
    engine_test::ScriptedPlayer player(game, seed);
    for (int turn = 0; turn < 2000; ++turn) {
        const std::optional<engine_test::ScriptedPlayer::Move> move = player.choose_move();
        if (!move)
            return std::nullopt;
        const std::string record = encode_record(recorder.record());
        GameBeforeItsEnd before{saved_game_of(game), QByteArray(record.data(), qsizetype(record.size())), *move};
        player.start(*move);
        player.settle();
        window.clock += 2;
        if (over)
            return before;
    }
    return std::nullopt;
}

// The whole road of a game's record: a game played to its end in the real
// window enters the hall of fame with its record, the player posts it from
// the high-score dialog to the keeper, whose page says that it checks
// records, and the keeper, publishing verified entries at once
// (auto_publish = verified), shows it as verified with no moderator.
class RecordedGameEndToEnd : public RealProgram {
protected:
    void SetUp() override
    {
        if (environment("LUMBRA_E2E_SMTP_PORT").isEmpty())
            GTEST_SKIP() << "run by end_to_end_check.sh, which starts Postfix and nginx";
        RealProgram::SetUp();
    }

    // Points the program at the keeper's servers.
    void use_the_keeper()
    {
        QSettings settings(settings_file(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("internet"));
        settings.setValue(QStringLiteral("regular_score_page"), page().toString());
        settings.setValue(QStringLiteral("difficult_score_page"), page().toString());
        settings.setValue(QStringLiteral("smtp_relay_host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("smtp_relay_port"), environment("LUMBRA_E2E_SMTP_PORT"));
        settings.setValue(QStringLiteral("score_keeper_address"), QStringLiteral("scores@keeper.test"));
        settings.setValue(QStringLiteral("second_recipient_address"), QStringLiteral("archive@keeper.test"));
        settings.setValue(QStringLiteral("helo_name"), QStringLiteral("lumbra"));
    }

    static QUrl page()
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/lumbra/regular.htm").arg(environment("LUMBRA_E2E_HTTP_PORT")));
    }

    // Clicks the middle of square `square` of the board in the main window.
    void click_square(const QString& window, int menu_bar, int square)
    {
        const int x = (square % 9) * 40 + 20;
        const int y = menu_bar + 50 + (square / 9) * 40 + 20;
        xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
        QThread::msleep(300);
    }

    void click_at(const QString& window, QPoint at)
    {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QThread::msleep(300);
    }

    // The page's row of `name`, once the keeper has published it.
    std::optional<std::pair<score, QString>> published_row(const QString& name)
    {
        QTemporaryDir fetched;
        ScorePageFetcher fetcher;
        fetcher.set_folder(fetched.path());
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            const PageFetchResult result = fetch_now(fetcher, page());
            for (const QString& line : result.page_lines) {
                const std::optional<score> row = line.contains(QStringLiteral("<!--nam-->") + name + QStringLiteral("<"))
                                                     ? parse_web_row(line)
                                                     : std::nullopt;
                if (row)
                    return std::pair{*row, line};
            }
            QThread::msleep(300);
        }
        return std::nullopt;
    }
};

TEST_F(RecordedGameEndToEnd, a_game_played_in_the_window_is_published_as_verified_without_a_moderator)
{
    // A game that ends with points enough for the hall of fame.
    std::optional<GameBeforeItsEnd> game;
    for (std::uint64_t seed = 1; seed < 50 && !(game && game->saved.score.toInt() > 30); ++seed)
        game = game_before_its_end(seed);
    ASSERT_TRUE(game && game->saved.score.toInt() > 30);
    const int points = game->saved.score.toInt();

    // Kept as the program keeps an autosaved game and its record.
    prepare_saved_game(game->saved);
    use_the_keeper();
    ASSERT_TRUE(QDir().mkpath(data_folder()));
    QSaveFile running(QDir(data_folder()).filePath(QStringLiteral("running_game.lmrc")));
    ASSERT_TRUE(running.open(QIODevice::WriteOnly));
    running.write(game->record);
    ASSERT_TRUE(running.commit());

    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << program_.readAllStandardError().toStdString();
    const int menu_bar = xdotool({"getwindowgeometry", "--shell", window})
                             .section(QStringLiteral("HEIGHT="), 1)
                             .section(u'\n', 0, 0)
                             .toInt() -
                         411;
    ASSERT_GT(menu_bar, 0);
    click_square(window, menu_bar, game->last_move.from);
    click_square(window, menu_bar, game->last_move.to);
    keys_in(QStringLiteral("^ $"), {"Return"});
    keys_in(QStringLiteral("Please enter your full name"), {"ctrl+a", "K", "a", "y", "Return"});
    const QString highscores = wait_for_window(QStringLiteral("Regular Game Mode Highscores"));
    ASSERT_FALSE(highscores.isEmpty());
    const QStringList records = QDir(QDir(data_folder()).filePath(QStringLiteral("records"))).entryList(QDir::Files);
    ASSERT_EQ(records.size(), 1) << "the entry keeps its record";
    const QString kept_record = QDir(data_folder()).filePath(QStringLiteral("records/") + records[0]);

    // The post button fetches the page, then posts; the page may take a
    // moment to come.
    const QPoint post_button(368 + 209 / 2, 288 + 33 / 2);
    QString asked;
    for (int click = 0; click < 10 && asked.isEmpty(); ++click) {
        click_at(highscores, post_button);
        QThread::msleep(1000);
        asked = xdotool({"search", "--onlyvisible", "--name", "Posting Your Highscores"}).section(u'\n', 0, 0);
    }
    ASSERT_FALSE(asked.isEmpty()) << "the post was never offered";
    click_at(asked, QPoint(8 + 249 / 2, 88 + 10));
    xdotool({"type", "--delay", "50", "kay@example.net"});
    click_at(asked, QPoint(8 + 249 / 2, 128 + 10));
    xdotool({"type", "--delay", "50", "Norway"});
    type_keys(asked, {"Return"});
    keys_in(QStringLiteral("Your score has been successfully posted"), {"Return"});
    type_keys(highscores, {"Escape"});
    keys_in(QStringLiteral("Lumbra 2.51"), {"ctrl+q"});
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
    const int rank = HallOfFame().entry_index(points).value_or(-1);
    EXPECT_EQ(hall_of_fame_line(rank + 1), new_line_start(rank, points) + QStringLiteral("Kay"));

    // Published without anyone's word, marked verified, its record served.
    const std::optional<std::pair<score, QString>> row = published_row(QStringLiteral("Kay"));
    ASSERT_TRUE(row.has_value()) << "the entry was not published; waiting:\n"
                                 << keeper({QStringLiteral("pending")}).toStdString() << "refused:\n"
                                 << keeper({QStringLiteral("refused")}).toStdString();
    EXPECT_EQ(row->first.points, points);
    EXPECT_EQ(row->first.country, QStringLiteral("Norway"));
    const QString link = row->second.section(QStringLiteral("<a href=\""), 1).section(u'"', 0, 0);
    EXPECT_TRUE(row->second.contains(QStringLiteral("\">verified</a>"))) << row->second.toStdString();
    QFile served(QFileInfo(environment("LUMBRA_E2E_KEEPER_CONFIG")).dir().filePath(QStringLiteral("www/") + link));
    QFile kept(kept_record);
    ASSERT_TRUE(served.open(QIODevice::ReadOnly)) << link.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(served.readAll(), kept.readAll());
}

}  // namespace
}  // namespace lumbra
