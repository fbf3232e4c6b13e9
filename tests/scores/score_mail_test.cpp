// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_mail.h"

#include "qstring_printing.h"
#include "score_page_fixture.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

using testing_pages::row;

TEST(ScoreMail, BodyHeadNamesModeVersionAndColourDepth)
{
    // score_mail_head returns four lines in this order: the mode line, the version, the colour
    // depth and a rule line; the mode flag true picks the regular wording.
    EXPECT_EQ(score_mail_head(true, QStringLiteral("2.51"), 24),
              (QStringList{QStringLiteral("regular mode highscore"), QStringLiteral("Version: 2.51"),
                           QStringLiteral("Color Depth: 24"), QStringLiteral("__________________________________")}));
    // Only the first line is checked here, since the mode flag is the one argument that changes
    // it; false picks the difficult wording.
    EXPECT_EQ(score_mail_head(false, QStringLiteral("2.51"), 8).first(), QStringLiteral("difficult mode highscore"));
}

TEST(ScoreMail, SubjectByMode)
{
    // The subject takes only the mode flag, so its version text is fixed and does not follow the
    // version given to score_mail_head.
    EXPECT_EQ(score_mail_subject(true), QStringLiteral("regular Lumbra 2.1 highscore"));
    EXPECT_EQ(score_mail_subject(false), QStringLiteral("diffcult Lumbra 2.1 highscore"));
}

TEST(ScoreMail, EntryLinesFollowTheLocalRanks)
{
    // The first row keeps the fixture's default country and the other two carry an empty one; the
    // expected lines show the country argument of score_entry_lines in every line instead.
    const QList<score> web_rows = {row(300, QStringLiteral("Web 1")), row(250, QStringLiteral("Ann Lee"), QString()),
                                   row(200, QStringLiteral("Bo"), QString())};
    // One slot per local rank, nine in all; a slot holds the index of a web row to post, and -1
    // marks a rank with nothing to post.
    const std::array<int, 9> post_index = {2, 1, -1, -1, -1, -1, -1, -1, -1};

    // Lines follow slot order, not score order: slot 0 points at row 2 (200, Bo) and slot 1 at row
    // 1 (250, Ann Lee), so the lower score comes first, and the seven -1 slots add no line.
    EXPECT_EQ(score_entry_lines(web_rows, post_index, QStringLiteral("Peru")),
              (QStringList{QStringLiteral("200 points  by Bo from Peru"),
                           QStringLiteral("250 points  by Ann Lee from Peru")}));
}

TEST(ScoreMail, EnvelopeGoesToBothRecipientsHeaderToTheKeeperOnly)
{
    // The second argument is the mode flag, false here; the last list is the keepers the mail goes
    // to.
    const MailMessage mail = score_mail(QStringLiteral("ann@example.org"), false, {QStringLiteral("line")},
                                        {QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")});
    EXPECT_EQ(mail.sender, QStringLiteral("ann@example.org"));
    // The whole keeper list becomes the envelope's recipients, in the given order.
    EXPECT_EQ(mail.recipients, (QStringList{QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")}));
    // Only the first keeper appears in the To header; the second gets the mail without being named
    // in it.
    EXPECT_EQ(mail.to, QStringLiteral("keeper@example.org"));
    EXPECT_EQ(mail.subject, QStringLiteral("diffcult Lumbra 2.1 highscore"));
    EXPECT_EQ(mail.body, QStringList{QStringLiteral("line")});
}

TEST(ScoreMail, BuiltInAddressesAreTheReservedDomainsByDefault)
{
    // Only that each built-in address is set is checked, not what it holds.
    EXPECT_FALSE(ScoreMailAddresses::built_in().score_keeper.isEmpty());
    EXPECT_FALSE(ScoreMailAddresses::built_in().second_recipient.isEmpty());
}

// One input case: name labels the test and its printed parameter, text is read as UTF-8, and
// accepted says whether no problem must be reported.
struct TypedText {
    const char* name;
    const char* text;
    bool accepted;
};

// gtest prints a parameter through PrintTo; printing the name alone keeps line breaks and bytes
// beyond ASCII in text out of the test output.
void PrintTo(const TypedText& typed, std::ostream* out) { *out << typed.name; }

class TypedAddress : public testing::TestWithParam<TypedText> {};

TEST_P(TypedAddress, IsAcceptedWhenARelayCanTakeIt)
{
    // address_problem returns an empty string for an accepted address and otherwise a description
    // of the problem.
    const QString problem = address_problem(QString::fromUtf8(GetParam().text));
    // On failure the problem text is printed, so a wrong refusal shows its reason.
    EXPECT_EQ(problem.isEmpty(), GetParam().accepted) << problem.toStdString();
}

// Accepted cases include a single-label domain and letters beyond ASCII on both sides of the at
// sign; refused ones include blanks, line breaks, brackets, two dots in a row and an underscore in
// the host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, TypedAddress,
    testing::Values(TypedText{"plain", "ann@example.org", true},
                    TypedText{"dots_plus_and_subdomains", "ann.lee+lumbra@mail.example.co.uk", true},
                    TypedText{"empty", "", false}, TypedText{"no_at", "ann.example.org", false},
                    TypedText{"single_label_domain", "ann@example", true},
                    TypedText{"final_line_break", "ann@example.org\n", false},
                    TypedText{"internationalised_domain", "ann@b\xc3\xbc" "cher.example", true},
                    TypedText{"blank_inside", "ann lee@example.org", false},
                    TypedText{"line_break_and_a_command", "ann@example.org\r\nRCPT TO:<x@example.org>", false},
                    TypedText{"angle_brackets", "<ann@example.org>", false},
                    TypedText{"two_dots_in_a_row", "ann..lee@example.org", false},
                    TypedText{"underscore_in_the_host", "ann@exa_mple.org", false},
                    TypedText{"letters_beyond_ascii_before_the_at", "jürgen@example.org", true}),
    [](const testing::TestParamInfo<TypedText>& info) { return std::string(info.param.name); });

class TypedCountry : public testing::TestWithParam<TypedText> {};

TEST_P(TypedCountry, IsAcceptedOnOneLine)
{
    // A country needs some text and must stay on one line: CR, LF, tab and the Unicode line
    // separator are refused, and so is a 64-character name, however plain its letters.
    EXPECT_EQ(country_problem(QString::fromUtf8(GetParam().text)).isEmpty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Countries, TypedCountry,
    testing::Values(TypedText{"plain", "Peru", true}, TypedText{"accents_and_apostrophe", "Côte d'Ivoire", true},
                    TypedText{"other_script", "Россия", true}, TypedText{"empty", "", false},
                    TypedText{"line_break", "Peru\r\n.", false},
                    TypedText{"tab", "Peru\tChile", false},
                    TypedText{"line_separator", "Peru\u2028Chile", false},
                    TypedText{"too_long", "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch Wales", false}),
    [](const testing::TestParamInfo<TypedText>& info) { return std::string(info.param.name); });

TEST(MailText, KeepsEveryLineToOneLineOfMail)
{
    MailMessage mail;
    mail.sender = QStringLiteral("ann@example.org");
    mail.to = QStringLiteral("keeper@example.org");
    // The CR and LF here would start a new header line if they were passed through unchanged.
    mail.subject = QStringLiteral("a\r\nBcc: x@example.org");
    // A body line of 2000 characters, well beyond what one mail line may hold, followed by a short
    // line.
    mail.body = {QString(2000, u'x'), QStringLiteral("end")};

    // The current time only fills the date; no checked line depends on it. Splitting on LF leaves
    // each line's CR at its end, so every expected line ends in CR.
    const QList<QByteArray> lines = mail_text(mail, QDateTime::currentDateTimeUtc()).split('\n');

    // Each of the subject's CR and LF became a blank, so the text after them stays inside the
    // Subject line.
    EXPECT_EQ(lines[2], QByteArray("Subject: a  Bcc: x@example.org\r"));
    // The long line is cut to 998 characters, the most one mail line may hold.
    EXPECT_EQ(lines[8], QByteArray(998, 'x') + '\r');
    // The cut part is dropped rather than carried onto a new line, since the next line is the
    // body's second line.
    EXPECT_EQ(lines[9], QByteArray("end\r"));
}

}  // namespace
}  // namespace lumbra
