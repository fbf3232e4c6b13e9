// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mail_message.h"

#include "one_line.h"

#include <algorithm>

namespace lumbra {
namespace {

// A mail line may hold 998 octets before its CR LF.
constexpr qsizetype longest_mail_line = 998;

// True when every character of every line is below 256, so the whole body can go as ISO-8859-1; an
// empty body counts as fitting.
bool fits_latin1(const QStringList& lines)
{
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 256; });
    });
}

QByteArray body_line(const QString& text, bool latin1)
{
    // Every character takes at least one octet.
    QString line = as_one_line(text.left(longest_mail_line));
    // In UTF-8 the cut text can still be too long, e.g. 998 letters of two octets make 1996, so
    // the last character is dropped until the encoded line fits.
    while (true) {
        const QByteArray encoded = latin1 ? line.toLatin1() : line.toUtf8();
        if (encoded.size() <= longest_mail_line)
            return encoded;
        line.chop(1);
    }
}

}  // namespace

QByteArray mail_text(const MailMessage& message, const QDateTime& date)
{
    // One charset is chosen for the whole body, so every body line is encoded alike and matches
    // the Content-Type.
    const bool latin1 = fits_latin1(message.body);
    QByteArray text;
    const auto add = [&text](const QByteArray& line) { text += line + "\r\n"; };
    add("From: " + as_one_line(message.sender).toUtf8());
    add("To: " + as_one_line(message.to).toUtf8());
    add("Subject: " + as_one_line(message.subject).toUtf8());
    add("Date: " + date.toString(Qt::RFC2822Date).toLatin1());
    add("MIME-Version: 1.0");
    add(latin1 ? "Content-Type: text/plain; charset=iso-8859-1" : "Content-Type: text/plain; charset=utf-8");
    add("Content-Transfer-Encoding: 8bit");
    // The empty line ends the header.
    add(QByteArray());
    for (const QString& line : message.body)
        add(body_line(line, latin1));
    return text;
}

}  // namespace lumbra
