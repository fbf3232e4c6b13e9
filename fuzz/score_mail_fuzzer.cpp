// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The score mail composed from whatever names the hall of fame holds and
// whatever address and country the player types: once the dialog has taken
// the address and the country, the mail holds only lines ended by CR LF, none
// over 998 octets and none a lone "." that would end it early; its body
// keeps one line per body line. As it goes to the relay its body is seven
// bits in lines of at most 76 characters, and decodes to the very same body. Any text
// at all still gives lines ended by CR LF only.

#include "fuzz_support.h"
#include "mail_message.h"
#include "seven_bit_mail.h"
#include "score_mail.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using lumbra::fuzz::require;

QString text(FuzzedDataProvider& input, std::size_t longest)
{
    const std::string bytes = input.ConsumeRandomLengthString(longest);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The lines of a mail, each without its CR LF; every line must have one.
QList<QByteArray> mail_lines(const QByteArray& mail)
{
    require(mail.endsWith("\r\n"), "the mail ends with CR LF");
    QList<QByteArray> lines = mail.chopped(2).split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        require(lines[i].endsWith('\r'), "every line ends with CR LF");
        lines[i].chop(1);
    }
    for (const QByteArray& line : lines)
        require(!line.contains('\r'), "no CR stands alone");
    return lines;
}

void check_lines(const QList<QByteArray>& lines, int body_lines)
{
    for (const QByteArray& line : lines)
        require(line.size() <= 998, "no line is over 998 octets");
    const qsizetype blank = lines.indexOf(QByteArray());
    require(blank > 0, "an empty line ends the header");
    require(lines.size() - blank - 1 == body_lines, "every body line is one line of the mail");
}

// The mail as it goes to the relay: a body of seven bits in short lines
// which, decoded as a mail reader does, is the composed mail's body. (An
// address beyond ASCII stays in the header, for a relay with SMTPUTF8.)
void check_seven_bit(const QByteArray& composed)
{
    const QByteArray sent = lumbra::seven_bit_mail(composed);
    mail_lines(sent);
    QByteArray sent_body = sent.mid(sent.indexOf("\r\n\r\n") + 4);
    require(std::all_of(sent_body.cbegin(), sent_body.cend(), [](char c) { return (c & 0x80) == 0; }),
            "the body goes in seven bits");
    for (const QByteArray& line : sent_body.split('\n'))
        require(line.size() <= 76 + 1, "no encoded line is over 76 characters");
    sent_body.replace("=\r\n", QByteArray());
    require(QByteArray::fromPercentEncoding(sent_body, '=') == composed.mid(composed.indexOf("\r\n\r\n") + 4),
            "the body decodes to the composed body");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    FuzzedDataProvider input(data, size);
    const bool regular_mode = input.ConsumeBool();
    const QString address = text(input, 300);
    const QString country = text(input, 100);
    QList<lumbra::score> web_rows;
    std::array<int, lumbra::score_table_rows> post_index{};
    for (int r = 0; r < lumbra::score_table_rows; ++r) {
        lumbra::score row;
        row.points = input.ConsumeIntegral<qint32>();
        row.name = text(input, 1200);
        web_rows.append(row);
        post_index[static_cast<std::size_t>(r)] = input.ConsumeIntegralInRange(-1, lumbra::score_table_rows);
    }

    QStringList body = lumbra::score_mail_head(regular_mode, QStringLiteral("2.51"), 24);
    body << address << lumbra::score_entry_lines(web_rows, post_index, country);
    const auto mail = lumbra::score_mail(address, regular_mode, body, lumbra::ScoreMailAddresses::built_in());
    const QDateTime date(QDate(2026, 12, 12), QTime(16, 0), QTimeZone::utc());
    const QList<QByteArray> lines = mail_lines(lumbra::mail_text(mail, date));

    const bool accepted = lumbra::address_problem(address).isEmpty() && lumbra::country_problem(country).isEmpty();
    if (!accepted)
        return 0;
    check_lines(lines, static_cast<int>(body.size()));
    check_seven_bit(lumbra::mail_text(mail, date));
    for (const QByteArray& line : lines)
        require(line != ".", "no line is a lone \".\"");
    return 0;
}
