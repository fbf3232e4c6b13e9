// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_mail.h"

#include "lumbra_config.h"
#include "one_line.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace lumbra {
namespace {

// The most UTF-8 bytes an address may take in its envelope form, with the domain already in ASCII;
// address_problem checks it last.
constexpr qsizetype longest_address = 254;
// Counted in UTF-16 units (QString::size), not in bytes; the same number is shown to the player as
// %n.
constexpr qsizetype longest_country = 60;

}  // namespace

ScoreMailAddresses ScoreMailAddresses::built_in()
{
    return {QString::fromUtf8(config::score_keeper_address), QString::fromUtf8(config::second_recipient_address)};
}

QString record_part_name(int line)
{
    return QStringLiteral("entry-%1.lmrc").arg(line);
}

QString score_mail_subject(bool regular_mode)
{
    // The score keeper sorts incoming mail by these subjects, spelling included.
    return regular_mode ? QStringLiteral("regular Lumbra 2.1 highscore")
                        : QStringLiteral("diffcult Lumbra 2.1 highscore");
}

QStringList score_mail_head(bool regular_mode, const QString& version, int color_depth)
{
    // The fourth line underlines the head with 34 underscores.
    return {regular_mode ? QStringLiteral("regular mode highscore") : QStringLiteral("difficult mode highscore"),
            QStringLiteral("Version: ") + version, QStringLiteral("Color Depth: ") + QString::number(color_depth),
            QString(34, u'_')};
}

QString score_entry_line(const score& row, const QString& country)
{
    // Points 1200, name "Kim" and country "Norway" give "1200 points  by Kim from Norway", with
    // two blanks before "by".
    return QString::number(row.points) + QStringLiteral(" points  by ") + row.name + QStringLiteral(" from ") +
           country;
}

QStringList score_entry_lines(const QList<score>& web_rows,
                              const std::array<int, score_table_rows>& post_index, const QString& country)
{
    QStringList lines;
    // Indexes outside web_rows, such as -1, are skipped, so fewer lines than post_index holds may
    // come out, in post_index order.
    for (const int index : post_index) {
        if (index >= 0 && index < web_rows.size())
            lines.append(score_entry_line(web_rows[index], country));
    }
    return lines;
}

MailMessage score_mail(const QString& address, bool regular_mode, const QStringList& body,
                       const ScoreMailAddresses& addresses)
{
    MailMessage mail;
    mail.sender = address;
    // Both addresses get the mail through the envelope, but the To field names only the keeper.
    mail.recipients = {addresses.score_keeper, addresses.second_recipient};
    mail.to = addresses.score_keeper;
    mail.subject = score_mail_subject(regular_mode);
    mail.body = body;
    return mail;
}

QString address_problem(const QString& address)
{
    // Without "@", at is -1: left and mid then both give the whole text, and the at <= 0 test
    // refuses it; at 0 means an empty name.
    const qsizetype at = address.lastIndexOf(u'@');
    const QString name = address.left(at);
    const QString domain = address.mid(at + 1);
    if (at <= 0 || domain.isEmpty())
        //: Shown under the e-mail field of the posting question (353 pixels, up to four
        //: lines of 13-pixel text).
        return QCoreApplication::translate("NameEntry",
                                           "An e-mail address needs a name, \"@\" and a domain, as in name@example.org.");
    // Letters of any script are welcome; what would end or split the address
    // in the relay's commands is not.
    static const QRegularExpression name_part(QStringLiteral(
        "^[^\\x00-\\x20\\x7F\"(),:;<>@\\[\\\\\\].]+(\\.[^\\x00-\\x20\\x7F\"(),:;<>@\\[\\\\\\].]+)*$"));
    // name_part shuts out only ASCII controls and the blank, so breaks_line is also checked for
    // any other line-breaking character.
    if (!name_part.match(name).hasMatch() || std::any_of(name.cbegin(), name.cend(), breaks_line))
        return QCoreApplication::translate(
            "NameEntry", "The part before \"@\" cannot hold blanks, brackets, quotes or two dots in a row.");
    static const QRegularExpression host_name(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // toAce gives an empty result for a domain it cannot convert, which is refused here; each
    // ASCII label must be 1 to 63 letters, digits or hyphens, with no hyphen at either end.
    const QString ascii_domain = QString::fromLatin1(QUrl::toAce(domain));
    if (ascii_domain.isEmpty() || !host_name.match(ascii_domain).hasMatch())
        //: %1 what the player typed after the "@".
        return QCoreApplication::translate("NameEntry", "\"%1\" after \"@\" is not a domain a mail can go to.")
            .arg(domain.left(60));
    // Measured in UTF-8 bytes because the name may hold letters of any script, which SMTPUTF8
    // sends as UTF-8.
    if (envelope_address(address).toUtf8().size() > longest_address)
        return QCoreApplication::translate("NameEntry", "The address is longer than a mail allows.");
    return QString();
}

QString envelope_address(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < 0)
        return address;
    const QByteArray ascii_domain = QUrl::toAce(address.mid(at + 1));
    // When toAce fails, the domain stays as typed; address_problem refuses such an address before
    // it reaches a mail.
    return address.left(at + 1) + (ascii_domain.isEmpty() ? address.mid(at + 1) : QString::fromLatin1(ascii_domain));
}

QString country_problem(const QString& country)
{
    // An empty country, or one of 61 units or more, gets the message.
    const bool one_line = std::none_of(country.cbegin(), country.cend(), breaks_line);
    if (one_line && !country.isEmpty() && country.size() <= longest_country)
        return QString();
    //: Shown under the country field. %n the most characters a country may have.
    return QCoreApplication::translate("NameEntry", "Please type your country on one line, in at most %n characters.",
                                       nullptr, longest_country);
}

}  // namespace lumbra
