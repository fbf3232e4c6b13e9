// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "qstring_printing.h"
#include "score_mail_reader.h"

#include <sysexits.h>

#include <QTimeZone>

#include <functional>

namespace lumbra::keeper::testing_keeper {
namespace {

// Runs score mails through the keeper's deliver command and checks which entries each one leaves
// in the store as pending or refused. The parameterised Intake cases pair a mail builder with the
// expected entries under each state, in the order they came. The fixed tests cover redelivery, an
// unreachable store, an unreadable config, the per-sender daily limit, a name already on the page
// and the bound on a mail's length. Each test gets a fresh KeeperFixture folder and store, so no
// entry carries over from one test to the next.
const QString latin_name = QStringLiteral("J\u00f6rg \u00c5str\u00f6m");
const QString latin_country = QStringLiteral("\u00d6sterreich");
// Characters outside Latin-1 (Cyrillic, Han, Arabic), used for the cases named utf8.
const QString cyrillic_name = QStringLiteral("\u0410\u043d\u043d\u0430 \u674e");
const QString arabic_country = QStringLiteral("\u0645\u0635\u0631");

// With regular false this builds the other mode's mail; the difficult_as_the_game_spells_it case
// expects the same entries from it.
QByteArray latin1_mail(bool regular = true)
{
    return game_mail(regular, {entry(1250, latin_name), entry(980, QStringLiteral("Bo"))}, latin_country);
}

QByteArray utf8_mail()
{
    return game_mail(true, {entry(700, cyrillic_name)}, arabic_country);
}

// Matches only the regular-mode subject that game_mail writes; when the text is not found, replace
// leaves the mail unchanged.
QByteArray subject_changed(QByteArray mail, const char* subject)
{
    return mail.replace("Subject: regular Lumbra 2.1 highscore", QByteArray("Subject: ") + subject);
}

// A mail as it reaches the keeper, and the entries it must leave in the
// store, by state, in the order they came.
struct IntakeCase {
    const char* name;
    // A builder rather than bytes, so each case's mail is made when its test runs and not while
    // the test values are being set up.
    std::function<QByteArray()> mail;
    // Expected rows as kept() formats them, "points name / country", in arrival order; an empty
    // list means nothing in that state.
    QStringList pending;
    QStringList refused;
};

class Intake : public KeeperFixture, public testing::WithParamInterface<IntakeCase> {};

// Even junk or an empty input must end with EX_OK, so the mail server neither retries nor bounces
// it, and each mail writes exactly one log line.
TEST_P(Intake, every_mail_is_taken_and_only_good_entries_wait_for_the_moderator)
{
    const IntakeCase& c = GetParam();
    const KeeperRun run = deliver(c.mail());
    EXPECT_EQ(run.code, EX_OK) << run.log.join(u'\n').toStdString();
    EXPECT_EQ(kept(QStringLiteral("pending")), c.pending);
    EXPECT_EQ(kept(QStringLiteral("refused")), c.refused);
    EXPECT_EQ(run.log.size(), 1) << "one line in the mail log for every mail";
}

// Both rows carry the same country because game_mail writes its single country argument on every
// entry line.
const QStringList latin_entries = {QStringLiteral("1250 ") + latin_name + QStringLiteral(" / ") + latin_country,
                                   QStringLiteral("980 Bo / ") + latin_country};
const QStringList utf8_entries = {QStringLiteral("700 ") + cyrillic_name + QStringLiteral(" / ") + arabic_country};

// Starts from a game mail with no entries and appends raw lines, so a test can send lines the game
// would never write.
QByteArray entry_lines_mail(const QStringList& lines)
{
    QByteArray mail = game_mail(true, {}, QString());
    for (const QString& line : lines)
        mail += line.toUtf8() + "\r\n";
    // The appended lines are UTF-8 bytes, so the charset the game mail declares is switched to
    // match.
    return mail.replace("charset=iso-8859-1", "charset=utf-8");
}

INSTANTIATE_TEST_SUITE_P(
    Mails, Intake,
    testing::Values(
        IntakeCase{"latin1_as_the_game_sends_it", [] { return latin1_mail(); }, latin_entries, {}},
        IntakeCase{"latin1_quoted_printable", [] { return reencoded(latin1_mail(), "quoted-printable"); },
                   latin_entries, {}},
        IntakeCase{"latin1_base64", [] { return reencoded(latin1_mail(), "base64"); }, latin_entries, {}},
        IntakeCase{"utf8_as_the_game_sends_it", [] { return utf8_mail(); }, utf8_entries, {}},
        IntakeCase{"utf8_quoted_printable", [] { return reencoded(utf8_mail(), "quoted-printable"); }, utf8_entries,
                   {}},
        IntakeCase{"utf8_base64", [] { return reencoded(utf8_mail(), "base64"); }, utf8_entries, {}},
        IntakeCase{"with_the_mailbox_from_line_a_mail_server_may_add",
                   [] { return "From ann@example.net Sat Dec 12 12:00:00 2026\n" + latin1_mail(); }, latin_entries,
                   {}},
        IntakeCase{"difficult_as_the_game_spells_it", [] { return latin1_mail(false); }, latin_entries, {}},
        IntakeCase{"difficult_spelt_right", [] { return subject_changed(latin1_mail(), "Difficult Lumbra 2.1 highscore"); },
                   latin_entries, {}},
        IntakeCase{"not_a_mail_at_all", [] { return QByteArray("\x01\x02 no headers\r\n\r\n\xff\xfe", 12); }, {}, {}},
        IntakeCase{"an_empty_input", [] { return QByteArray(); }, {}, {}},
        IntakeCase{"another_subject", [] { return subject_changed(latin1_mail(), "Buy cheap watches"); }, {}, {}},
        IntakeCase{"no_score_line", [] { return game_mail(true, {}, latin_country); }, {}, {}},
        IntakeCase{"ten_score_lines_is_more_than_the_game_sends",
                   [] {
                       // Ten entry lines: the whole mail is rejected, with nothing left as pending
                       // or as refused.
                       QList<score> ten;
                       for (int i = 0; i < 10; ++i)
                           ten.append(entry(100 + i, QStringLiteral("P%1").arg(i)));
                       return game_mail(true, ten, latin_country);
                   },
                   {},
                   {}},
        IntakeCase{"absurd_points_and_an_empty_name",
                   [] {
                       // Each line is judged on its own: zero, 100001, the fifteen-digit value, a
                       // negative number and a name of only blanks are refused (the huge one keeps
                       // all its digits), while the good last line still waits for the moderator.
                       return entry_lines_mail({QStringLiteral("0 points  by Zero from X"),
                                                QStringLiteral("100001 points  by Big from X"),
                                                QStringLiteral("999999999999999 points  by Huge from X"),
                                                QStringLiteral("-5 points  by Minus from X"),
                                                QStringLiteral("50 points  by \t  from X"),
                                                QStringLiteral("60 points  by Fine from X")});
                   },
                   {QStringLiteral("60 Fine / X")},
                   {QStringLiteral("0 Zero / X"), QStringLiteral("100001 Big / X"),
                    QStringLiteral("999999999999999 Huge / X"), QStringLiteral("-5 Minus / X"),
                    QStringLiteral("50  / X")}},
        IntakeCase{"controls_and_reordering_marks_removed_blanks_trimmed_lengths_bounded",
                   [] {
                       // BEL, the right-to-left override, an isolate mark and NUL are dropped, the
                       // outer blanks trimmed and the double space inside "Far  away" made single,
                       // giving "Anna". The 60 x's and the 50 Han characters are both cut to 40,
                       // so the bound counts characters, not UTF-8 bytes (40 Han characters are
                       // 120 bytes).
                       return entry_lines_mail({QStringLiteral("70 points  by  A\u0007n\u202En\u2066a\u0000  from  Far  away "),
                                                QStringLiteral("80 points  by ") + QString(60, u'x') +
                                                    QStringLiteral(" from ") + QString(50, QChar(0x674E))});
                   },
                   {QStringLiteral("70 Anna / Far away"),
                    QString(QStringLiteral("80 ") + QString(40, u'x') + QStringLiteral(" / ") + QString(40, QChar(0x674E)))},
                   {}},
        IntakeCase{"a_name_holding_from_ends_at_the_last_from",
                   [] { return entry_lines_mail({QStringLiteral("90 points  by Far from Home from Wales")}); },
                   {QStringLiteral("90 Far from Home / Wales")},
                   {}}),
    [](const testing::TestParamInfo<IntakeCase>& info) { return std::string(info.param.name); });

TEST_F(KeeperFixture, a_redelivered_mail_is_kept_once)
{
    // The second delivery has the same Message-ID but a base64 body, so its bytes differ; it must
    // still be recognised as the same mail.
    const QByteArray mail = with_message_id(latin1_mail(), QStringLiteral("1@example.net"));
    EXPECT_EQ(deliver(mail).code, EX_OK);
    EXPECT_EQ(deliver(reencoded(mail, "base64")).code, EX_OK);  // the same mail, passed on by a relay
    EXPECT_EQ(kept(QStringLiteral("pending")), latin_entries);

    // Without a Message-ID the mail's own content tells it apart.
    EXPECT_EQ(deliver(utf8_mail()).code, EX_OK);
    // game_mail stamps a fixed time, so both calls give identical bytes; with no Message-ID this
    // second copy is still kept only once.
    EXPECT_EQ(deliver(utf8_mail()).code, EX_OK);
    EXPECT_EQ(kept(QStringLiteral("pending")), latin_entries + utf8_entries);
}

TEST_F(KeeperFixture, an_unavailable_store_makes_the_mail_server_try_again_and_nothing_is_lost)
{
    // Saved first because configure_store overwrites store_.
    const StoreConfig reachable = store_;
    configure_store(unreachable_store());
    const QByteArray mail = with_message_id(latin1_mail(), QStringLiteral("2@example.net"));
    const KeeperRun refused = deliver(mail);
    // EX_TEMPFAIL tells the mail server to keep the mail queued and try again later; the retry
    // after the store is restored must then keep its entries exactly once.
    EXPECT_EQ(refused.code, EX_TEMPFAIL);
    EXPECT_TRUE(refused.log.join(u'\n').contains(QStringLiteral("try again later")));

    configure_store(reachable);
    EXPECT_EQ(deliver(mail).code, EX_OK);
    EXPECT_EQ(kept(QStringLiteral("pending")), latin_entries);
}

TEST_F(KeeperFixture, an_unreadable_config_keeps_the_mail_waiting)
{
    // A missing file and then a non-numeric max_points: both must leave the mail queued, not
    // dropped.
    config_path_ = path(QStringLiteral("missing.conf"));
    EXPECT_EQ(deliver(latin1_mail()).code, EX_TEMPFAIL);
    configure(QStringLiteral("[rules]\nmax_points = many\n"));
    EXPECT_EQ(deliver(latin1_mail()).code, EX_TEMPFAIL);
}

// The sender is anyone's to write: a flood under a player's address holds
// that player's entries for the moderator, even with auto_publish, and never
// refuses them.
TEST_F(KeeperFixture, a_sender_past_the_daily_limit_is_held_for_the_moderator_until_the_day_has_passed)
{
    // Every game_mail comes from the default sender address. The third mail, seconds after the
    // first two, goes over the limit of 2 and is held as pending despite auto_publish. The fourth,
    // a day and a minute later, is published again.
    configure(QStringLiteral("[rules]\nmax_mails_per_sender_per_day = 2\n[pages]\nauto_publish = true\n"));
    const QDateTime morning(QDate(2026, 12, 12), QTime(8, 0), QTimeZone::utc());
    for (int i = 0; i < 3; ++i)
        deliver(game_mail(true, {entry(100 + i, QStringLiteral("P%1").arg(i))}, QStringLiteral("X")), morning.addSecs(i));
    deliver(game_mail(true, {entry(200, QStringLiteral("Q"))}, QStringLiteral("X")), morning.addDays(1).addSecs(60));
    EXPECT_EQ(kept(QStringLiteral("approved")),
              QStringList({QStringLiteral("100 P0 / X"), QStringLiteral("101 P1 / X"), QStringLiteral("200 Q / X")}));
    EXPECT_EQ(kept(QStringLiteral("pending")), QStringList({QStringLiteral("102 P2 / X")}));
    EXPECT_TRUE(kept(QStringLiteral("refused")).isEmpty());
    const QString listed = keeper({QStringLiteral("pending")}).out;
    // The hold reason is the last tab-separated field of the pending listing.
    EXPECT_TRUE(listed.endsWith(QStringLiteral("\theld: more than 2 mails from this sender in a day\n")))
        << listed.toStdString();
}

TEST_F(KeeperFixture, a_name_already_holding_as_many_points_on_the_page_changes_nothing)
{
    // Approving this entry puts Ann's 500 on the regular page.
    deliver(game_mail(true, {entry(500, QStringLiteral("Ann"))}, QStringLiteral("X")));
    keeper({QStringLiteral("approve"), QStringLiteral("1")});
    // Ann's second 500 is refused, while Bo here, Ann's higher 600 and Ann's entry in the other
    // mode all wait for the moderator.
    deliver(game_mail(true, {entry(500, QStringLiteral("Ann")), entry(400, QStringLiteral("Bo"))}, QStringLiteral("Y")));
    deliver(game_mail(true, {entry(600, QStringLiteral("Ann"))}, QStringLiteral("Z")));
    deliver(game_mail(false, {entry(100, QStringLiteral("Ann"))}, QStringLiteral("Z")));  // the other mode's table
    EXPECT_EQ(kept(QStringLiteral("pending")),
              QStringList({QStringLiteral("400 Bo / Y"), QStringLiteral("600 Ann / Z"), QStringLiteral("100 Ann / Z")}));
    EXPECT_EQ(kept(QStringLiteral("refused")), QStringList({QStringLiteral("500 Ann / Y")}));
}

// The bound fits a score text and nine game records.
TEST_F(KeeperFixture, only_the_first_longest_mail_bytes_of_a_mail_are_read)
{
    QByteArray mail = latin1_mail();
    mail += QByteArray(longest_mail + 16 * 1024, 'x') + "\r\n9999 points  by Late from X\r\n";
    EXPECT_EQ(deliver(mail).code, EX_OK);
    EXPECT_EQ(kept(QStringLiteral("pending")), latin_entries);
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
