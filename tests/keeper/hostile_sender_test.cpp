// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "qstring_printing.h"

#include <sysexits.h>

namespace lumbra::keeper::testing_keeper {
namespace {

// True when a terminal would act on a character of `text` rather than show
// it: controls (C0, DEL, C1), line and paragraph separators, and the marks
// and controls that reorder text.
bool acts_on_a_terminal(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || c == 0x061C || c == 0x200E || c == 0x200F ||
            (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return true;
    }
    return false;
}

// A mail server's record of a forged envelope sender (Postfix takes any
// character inside a quoted local part) and a Message-ID of the sender's
// making, both holding the same hostile characters.
struct ForgedCase {
    const char* name;
    QString hostile;  // put into the sender and the Message-ID
    QString shown;    // what the moderator sees of it
};

class ForgedSender : public KeeperFixture, public testing::WithParamInterface<ForgedCase> {};

QByteArray forged_mail(const QString& hostile)
{
    const QByteArray sender = "\"" + hostile.toUtf8() + "4\tregular\t150\tModest Mo\tNorway\t<mo\"@localhost";
    return "Return-Path: <" + sender + ">\r\nMessage-ID: <" + hostile.toUtf8() + "x@localhost>\r\n" +
           game_mail(true, {entry(99999, QStringLiteral("Cheater"))}, QStringLiteral("Nowhere"));
}

// The pending row of the cheater must read as the cheater's, one row of
// eight fields, and neither the listing nor the log carries a character a
// terminal acts on.
TEST_P(ForgedSender, reaches_neither_the_moderators_terminal_nor_the_log_with_its_controls)
{
    const ForgedCase& c = GetParam();
    const KeeperRun delivered = deliver(forged_mail(c.hostile));
    ASSERT_EQ(delivered.code, EX_OK);
    for (const QString& line : delivered.log)
        EXPECT_FALSE(acts_on_a_terminal(line)) << line.toStdString();
    EXPECT_TRUE(delivered.log.join(u'\n').contains(c.shown + QStringLiteral("x@localhost"))) << delivered.log.join(u'\n').toStdString();

    const KeeperRun listed = keeper({QStringLiteral("pending")});
    const QStringList rows = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 1) << listed.out.toStdString();
    const QStringList fields = rows[0].split(u'\t');
    // What the game record showed stands before the reason; no sender adds a field.
    ASSERT_EQ(fields.size(), 9) << rows[0].toStdString();
    EXPECT_EQ(fields[7], QStringLiteral("none 0 moves 0 s"));
    EXPECT_EQ(fields[2], QStringLiteral("99999"));
    EXPECT_EQ(fields[3], QStringLiteral("Cheater"));
    EXPECT_EQ(fields[5], QStringLiteral("<\"") + c.shown + QStringLiteral("4\\x09regular\\x09150\\x09Modest Mo\\x09Norway\\x09mo\"@localhost>"));
    EXPECT_FALSE(acts_on_a_terminal(QString(listed.out).remove(u'\t').remove(u'\n'))) << listed.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ForgedSender,
    testing::Values(ForgedCase{"escape_sequences", QStringLiteral("\x1b[1G\x1b[2K"), QStringLiteral("\\x1b[1G\\x1b[2K")},
                    ForgedCase{"c1_control_sequence", QStringLiteral("\u009b2K"), QStringLiteral("\\x9b2K")},
                    ForgedCase{"delete_and_bell", QStringLiteral("\x7f\x07"), QStringLiteral("\\x7f\\x07")},
                    ForgedCase{"right_to_left_override", QStringLiteral("\u202e"), QStringLiteral("\\u{202e}")},
                    ForgedCase{"bidirectional_marks", QStringLiteral("\u200f\u061c"), QStringLiteral("\\u{200f}\\u{061c}")},
                    ForgedCase{"a_backslash_shows_as_two", QStringLiteral("\\x1b"), QStringLiteral("\\\\x1b")}),
    [](const testing::TestParamInfo<ForgedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
