// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smtp_client.h"

#include "event_watch.h"
#include "local_server.h"
#include "mail_folder.h"
#include "qstring_printing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

using testing_servers::LocalServer;
using testing_servers::received_mails;

// Tests the SMTP client against small relays started on the loopback address, each storing what it
// accepts in the fixture's temporary folder. A test starts a relay, points the client at it with
// use_relay, sends a message built by mail() through send(), then reads the stored mails back with
// received_mails or inspects the trace. The trace signal is connected in SetUp, so trace_ holds
// every line of the exchange and failures can print it. send() runs a local event loop until the
// client's finished signal reports an outcome, so the asynchronous client is driven from a
// synchronous test. One client_ serves the whole test, so a later send can depend on the state an
// earlier one left behind.
class SmtpClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Relays store received mail in this folder, so nothing else can work without it.
        ASSERT_TRUE(folder_.isValid());
        // Connected before any send, so the trace starts with the first line of the first
        // exchange.
        QObject::connect(&client_, &SmtpClient::trace, [this](const QString& line) { trace_.append(line); });
    }

    // Settings are replaced whole on each call, so switching relays between sends needs only
    // another call. The silent-relay test lowers reply_limit to one second so that its timeout
    // comes quickly.
    void use_relay(const LocalServer& relay, std::chrono::seconds reply_limit = std::chrono::seconds(15))
    {
        SmtpSettings settings;
        settings.relay_host = QStringLiteral("127.0.0.1");
        settings.relay_port = relay.port();
        settings.helo_name = QStringLiteral("lumbra-test");
        settings.reply_limit = reply_limit;
        client_.set_settings(settings);
    }

    // Every mail has two envelope recipients, keeper and archive, while only the keeper is named
    // in the To header. The first test checks both of these.
    static MailMessage mail(const QStringList& body, const QString& sender = QStringLiteral("ann@example.org"))
    {
        return {sender,
                {QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")},
                QStringLiteral("keeper@example.org"),
                QStringLiteral("regular Lumbra 2.1 highscore"),
                body};
    }

    // Joins the trace lines with newlines into one string that gtest can stream after a failed
    // expectation.
    std::string trace() const { return trace_.join(u'\n').toStdString(); }

    // Sends and lets the event loop run until the outcome is in; true when
    // the relay took the mail.
    bool send(const MailMessage& message, const QDateTime& date = QDateTime::currentDateTime())
    {
        // Optional so that an outcome reported while client_.send is still running is already
        // caught before the loop starts.
        std::optional<MailOutcome> outcome;
        QEventLoop loop;
        // The connection's context is the local loop, so Qt drops it when loop is destroyed, and a
        // later send never writes into this call's dead optional.
        QObject::connect(&client_, &SmtpClient::finished, &loop, [&](MailOutcome told) {
            outcome = told;
            loop.quit();
        });
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions
        // returning void.
        EXPECT_TRUE(client_.send(message, date));
        // A quit issued before exec would be lost and the loop would never return, so the loop
        // only runs while no outcome has come in yet.
        if (!outcome)
            loop.exec();
        // Any other outcome counts as not accepted. The loop only returns after the outcome is
        // set, so the optional is never empty here.
        return outcome == MailOutcome::accepted;
    }

    // Lets the event loop run until the trace holds `line` (the goodbye comes
    // after the outcome) or a few seconds have passed.
    void wait_for_trace(const QString& line)
    {
        // Five seconds; on expiry the function simply returns, and the test's own expectations
        // then report what is missing.
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !trace_.contains(line))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Removed with the fixture, so mails from one test never reach another.
    QTemporaryDir folder_;
    SmtpClient client_;
    QStringList trace_;
};

// A fixed UTC date makes the Date header predictable: 11 Dec 2026 at 12:00 UTC must come out as
// "11 Dec 2026 12:00:00 +0000".
TEST_F(SmtpClientTest, RelayReceivesTheMailAsComposed)
{
    const auto relay = testing_servers::start_mail_relay(folder_.path());
    ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
    use_relay(*relay);
    // An empty line and a line with leading blanks, both of which must survive the trip unchanged.
    const QStringList body = {QStringLiteral("first line"), QString(), QStringLiteral("  indented"),
                              QStringLiteral("last line")};

    ASSERT_TRUE(send(mail(body), QDateTime(QDate(2026, 12, 11), QTime(12, 0), Qt::UTC))) << trace();

    const auto mails = received_mails(folder_.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].sender, QStringLiteral("ann@example.org"));
    EXPECT_EQ(mails[0].recipients, (QStringList{QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")}));
    // Exact header lines in exact order. This body is plain ASCII, and it is still announced as
    // iso-8859-1 in quoted-printable.
    EXPECT_EQ(mails[0].header,
              (QStringList{QStringLiteral("From: ann@example.org"), QStringLiteral("To: keeper@example.org"),
                           QStringLiteral("Subject: regular Lumbra 2.1 highscore"),
                           QStringLiteral("Date: 11 Dec 2026 12:00:00 +0000"), QStringLiteral("MIME-Version: 1.0"),
                           QStringLiteral("Content-Type: text/plain; charset=iso-8859-1"),
                           QStringLiteral("Content-Transfer-Encoding: quoted-printable")}));
    EXPECT_EQ(mails[0].body, body);
}

// Whether or not the relay offers 8BITMIME, the mail travels in seven bits
// and reads as it was written.
struct RelayCase {
    // Also the test-name suffix and what PrintTo shows.
    const char* name;
    bool offers_8bitmime;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const RelayCase& relay, std::ostream* out) { *out << relay.name; }

class SevenBitBody : public SmtpClientTest, public testing::WithParamInterface<RelayCase> {};

TEST_P(SevenBitBody, ArrivesInSevenBitsAndDecodesToTheSameText)
{
    // The two instantiations differ only in whether this relay offers 8BITMIME.
    const auto relay = testing_servers::start_mail_relay(folder_.path(), {}, false, !GetParam().offers_8bitmime);
    ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
    use_relay(*relay);
    // Latin-1 letters, then a line with "=" and a trailing blank, which quoted-printable must
    // escape. Next comes a line of 101 characters that must be soft-broken, and a lone "." that
    // SMTP would otherwise read as the end of the data.
    const QStringList latin1_body = {QStringLiteral("1250 points  by J\u00f6rg from \u00d6sterreich"),
                                     QStringLiteral("a=b, a blank at the end "), QString(100, u'x') + u'\u00e9',
                                     QStringLiteral(".")};
    // Cyrillic letters lie beyond Latin-1, so this mail cannot use the same charset as the first.
    const QStringList utf8_body = {QStringLiteral("700 points  by \u041e\u043b\u044f from \u0420\u043e\u0441\u0441\u0438\u044f")};

    ASSERT_TRUE(send(mail(latin1_body))) << trace();
    ASSERT_TRUE(send(mail(utf8_body))) << trace();

    const auto mails = received_mails(folder_.path());
    ASSERT_EQ(mails.size(), 2);
    for (const auto& received : mails) {
        // Every byte of the raw mail must have its top bit clear, that is, be seven-bit.
        EXPECT_TRUE(std::all_of(received.raw.cbegin(), received.raw.cend(), [](char c) { return (c & 0x80) == 0; }))
            << received.raw.toStdString();
        // Lines end in CRLF, so splitting on LF leaves the CR on each line. The limit of 76
        // characters therefore becomes 77 bytes.
        const QByteArray longest = std::ranges::max(received.raw.split('\n'), {}, &QByteArray::size);
        EXPECT_LE(longest.size(), 76 + 1) << longest.toStdString();  // with its CR
    }
    EXPECT_EQ(mails[0].body, latin1_body);
    EXPECT_EQ(mails[1].body, utf8_body);
}

INSTANTIATE_TEST_SUITE_P(Relays, SevenBitBody,
                         testing::Values(RelayCase{"relay_with_8bitmime", true},
                                         RelayCase{"relay_without_8bitmime", false}),
                         [](const testing::TestParamInfo<RelayCase>& info) { return info.param.name; });

// A relay that offers STARTTLS, here one that takes no mail without it, gets
// the mail encrypted; its certificate, made for the test, vouches for nothing.
TEST_F(SmtpClientTest, RelayOfferingStartTlsGetsTheMailEncrypted)
{
    // Certificate and key go in their own folder, apart from folder_, where the relay stores
    // mails.
    QTemporaryDir keys;
    const QString certificate = keys.filePath(QStringLiteral("relay.crt"));
    const QString key = keys.filePath(QStringLiteral("relay.key"));
    ASSERT_TRUE(testing_servers::make_certificate(certificate, key));
    const auto relay = testing_servers::start_starttls_mail_relay(folder_.path(), certificate, key);
    ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
    use_relay(*relay);
    const QStringList body = {QStringLiteral("1250 points  by J\u00f6rg from \u00d6sterreich")};

    ASSERT_TRUE(send(mail(body))) << trace();

    // The client itself must have asked for encryption; an accepted mail alone would not show
    // that.
    EXPECT_TRUE(trace_.contains(QStringLiteral("> STARTTLS"))) << trace();
    const auto mails = received_mails(folder_.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].body, body);
}

// Lines starting with "> " are what the client sent, and lines starting with "< " are what it
// received.
TEST_F(SmtpClientTest, TraceShowsBothDirections)
{
    const auto relay = testing_servers::start_mail_relay(folder_.path());
    ASSERT_TRUE(relay->ready());
    use_relay(*relay);

    ASSERT_TRUE(send(mail({QStringLiteral("a body line")})));
    // The client sends QUIT only after it has reported the outcome, so send() returns before QUIT
    // shows up in the trace.
    wait_for_trace(QStringLiteral("> QUIT"));

    EXPECT_TRUE(trace_.contains(QStringLiteral("> EHLO lumbra-test"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("> MAIL FROM:<ann@example.org>"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("> RCPT TO:<archive@example.org>"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("> a body line"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("< 250 2.0.0 Ok: queued as 1"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("> QUIT"))) << trace();
}

TEST_F(SmtpClientTest, NoBodyLineCanEndTheMailEarly)
{
    const auto relay = testing_servers::start_mail_relay(folder_.path());
    ASSERT_TRUE(relay->ready());
    use_relay(*relay);
    // The third line carries CRLF inside it, shaped to close the data and start a QUIT command.
    const QStringList body = {QStringLiteral("."), QStringLiteral(".hidden"), QStringLiteral("Ann\r\n.\r\nQUIT"),
                              QStringLiteral("after")};

    ASSERT_TRUE(send(mail(body))) << trace();

    const auto mails = received_mails(folder_.path());
    ASSERT_EQ(mails.size(), 1);
    // Each CR and each LF inside a line arrives as a space, so "Ann\r\n.\r\nQUIT" comes out as
    // "Ann  .  QUIT". Lines that begin with a dot arrive unchanged.
    EXPECT_EQ(mails[0].body, (QStringList{QStringLiteral("."), QStringLiteral(".hidden"),
                                          QStringLiteral("Ann  .  QUIT"), QStringLiteral("after")}));
}

TEST_F(SmtpClientTest, NamesBeyondLatin1GoAsUtf8)
{
    const auto relay = testing_servers::start_mail_relay(folder_.path());
    ASSERT_TRUE(relay->ready());
    use_relay(*relay);

    // Ł lies outside Latin-1, so the client must declare utf-8 instead of iso-8859-1.
    ASSERT_TRUE(send(mail({QStringLiteral("150 points  by Łukasz from Polska")})));

    const auto mails = received_mails(folder_.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].header.contains(QStringLiteral("Content-Type: text/plain; charset=utf-8")));
    EXPECT_EQ(mails[0].body, QStringList{QStringLiteral("150 points  by Łukasz from Polska")});
}

TEST_F(SmtpClientTest, RefusedRecipientIsNoSuccess)
{
    // The relay refuses the address listed here; the archive is the mail's second recipient, while
    // the keeper stays acceptable.
    const auto relay = testing_servers::start_mail_relay(folder_.path(), {QStringLiteral("archive@example.org")});
    ASSERT_TRUE(relay->ready());
    use_relay(*relay);

    EXPECT_FALSE(send(mail({QStringLiteral("a body line")})));

    // One refused recipient out of two is enough: nothing is stored, and the send fails.
    EXPECT_TRUE(received_mails(folder_.path()).isEmpty());
    EXPECT_TRUE(std::any_of(trace_.cbegin(), trace_.cend(),
                            [](const QString& line) { return line.startsWith(QStringLiteral("< 550")); }))
        << trace();
}

// The words of the body are never taken for the relay's answer.
TEST_F(SmtpClientTest, MailRefusedAfterItsDataIsNoSuccess)
{
    // Here the listed address is the sender, and the relay turns the mail away only after its
    // data, with a 554.
    const auto relay = testing_servers::start_mail_relay(folder_.path(), {QStringLiteral("data@example.org")});
    ASSERT_TRUE(relay->ready());
    use_relay(*relay);

    // The body starts with a number and ends with "OK", shaped like a reply, so that reading a
    // reply from the body would show up as a false success.
    EXPECT_FALSE(send(mail({QStringLiteral("150 points  by Data from OK")}, QStringLiteral("data@example.org"))));

    EXPECT_TRUE(trace_.contains(QStringLiteral("> 150 points  by Data from OK"))) << trace();
    EXPECT_TRUE(trace_.contains(QStringLiteral("< 554 5.7.1 Message rejected"))) << trace();
}

TEST_F(SmtpClientTest, SilentRelayTimesOutWhileEventsGoOn)
{
    // This server accepts the connection but never says a word.
    const auto relay = testing_servers::start_silent_server();
    ASSERT_TRUE(relay->ready());
    use_relay(*relay, std::chrono::seconds(1));
    // Its ticks show that the event loop kept running while the client waited, rather than being
    // blocked.
    const testing_app::EventWatch watch;

    EXPECT_FALSE(send(mail({QStringLiteral("a body line")})));

    // The one-second reply limit must end the send well within five seconds.
    EXPECT_LT(watch.elapsed_ms(), 5000);
    EXPECT_GE(watch.ticks(), 5);
}

TEST_F(SmtpClientTest, NoRelayListeningIsNoSuccess)
{
    SmtpSettings settings;
    settings.relay_host = QStringLiteral("127.0.0.1");
    // Nothing listens on this port, so the connection itself fails.
    settings.relay_port = testing_servers::free_port();
    client_.set_settings(settings);

    EXPECT_FALSE(send(mail({QStringLiteral("a body line")})));
    // Even a failed connection leaves at least one trace line to explain it.
    EXPECT_FALSE(trace_.isEmpty());
}

TEST_F(SmtpClientTest, SecondAttemptAfterAFailureGoesThrough)
{
    // Both relays share folder_, so the single stored mail below also proves the refusing relay
    // stored nothing.
    const auto refusing = testing_servers::start_mail_relay(folder_.path(), {QStringLiteral("archive@example.org")});
    const auto accepting = testing_servers::start_mail_relay(folder_.path());
    ASSERT_TRUE(refusing->ready() && accepting->ready());
    use_relay(*refusing);
    ASSERT_FALSE(send(mail({QStringLiteral("first try")})));

    // The same client, after a failure, is pointed at the other relay.
    use_relay(*accepting);
    EXPECT_TRUE(send(mail({QStringLiteral("second try")}))) << trace();
    ASSERT_EQ(received_mails(folder_.path()).size(), 1);
    // Only the second try's body arrives.
    EXPECT_EQ(received_mails(folder_.path())[0].body, QStringList{QStringLiteral("second try")});
}

}  // namespace
}  // namespace lumbra
