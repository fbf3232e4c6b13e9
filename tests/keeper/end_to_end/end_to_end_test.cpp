// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole road of a posted score with real servers only: the game's own
// mail client posts to a Postfix on 127.0.0.1, Postfix pipes the mail into
// lumbra-keeper, the entry is approved and published, an nginx on 127.0.0.1
// serves the page, and the game's own fetcher and evaluation read the row
// back and no longer offer it. end_to_end_check.sh starts the servers and
// names them in the environment; without them the test is skipped.
#include "internet_settings.h"
#include "score_evaluation.h"
#include "score_mail.h"
#include "score_page_fetcher.h"
#include "score_page_fixture.h"
#include "smtp_client.h"

#include "qstring_printing.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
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

// Runs a command of the keeper as the moderator would and gives its output.
QString keeper(const QStringList& arguments)
{
    QProcess process;
    process.start(environment("LUMBRA_E2E_KEEPER"),
                  QStringList{QStringLiteral("--config"), environment("LUMBRA_E2E_KEEPER_CONFIG")} + arguments);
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

}  // namespace
}  // namespace lumbra
