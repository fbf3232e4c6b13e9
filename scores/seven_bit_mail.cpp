// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seven_bit_mail.h"

#include <QList>

namespace lumbra {
namespace {

const QByteArray eight_bit_label = "\r\nContent-Transfer-Encoding: 8bit\r\n";
const QByteArray quoted_printable_label = "\r\nContent-Transfer-Encoding: quoted-printable\r\n";

// An encoded line holds at most 76 characters, the "=" of a soft line break
// included.
constexpr qsizetype longest_encoded_line = 75;

QByteArray quoted_printable_line(const QByteArray& line)
{
    QByteArray encoded;
    qsizetype width = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto octet = static_cast<unsigned char>(line[i]);
        const bool blank = octet == ' ' || octet == '\t';
        // A blank at the end of a line may be lost on the way, so it is
        // written as a code too.
        const bool as_is = (octet > ' ' && octet < 127 && octet != '=') || (blank && i + 1 < line.size());
        const QByteArray piece =
            as_is ? QByteArray(1, char(octet)) : '=' + QByteArray::number(octet, 16).toUpper().rightJustified(2, '0');
        if (width + piece.size() > longest_encoded_line) {
            encoded += "=\r\n";
            width = 0;
        }
        encoded += piece;
        width += piece.size();
    }
    return encoded;
}

}  // namespace

QByteArray seven_bit_mail(const QByteArray& mail)
{
    const qsizetype head_end = mail.indexOf("\r\n\r\n");
    QByteArray head = mail.left(head_end + 2);
    if (head_end < 0 || !head.contains(eight_bit_label))
        return mail;
    head.replace(eight_bit_label, quoted_printable_label);
    QList<QByteArray> lines = mail.mid(head_end + 4).split('\n');
    QByteArray body;
    // The text ends with CR LF, so the piece after the last LF is empty.
    lines.removeLast();
    for (QByteArray& line : lines) {
        line.chop(1);  // the CR
        body += quoted_printable_line(line) + "\r\n";
    }
    return head + "\r\n" + body;
}

}  // namespace lumbra
