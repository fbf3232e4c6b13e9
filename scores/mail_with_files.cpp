// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mail_with_files.h"

#include "seven_bit_mail.h"

#include <QFile>

namespace lumbra {
namespace {

// Neither a quoted-printable text, where "=" starts a code or ends a line,
// nor base64 can hold "=_", so no line of a part can be taken for it.
const QByteArray boundary = "=_lumbra-game-records";

// A base64 line holds at most 76 characters.
constexpr qsizetype base64_line = 76;

QByteArray base64_lines(const QByteArray& content)
{
    const QByteArray encoded = content.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += base64_line)
        lines += encoded.mid(at, base64_line) + "\r\n";
    return lines;
}

bool is_content_field(const QByteArray& line)
{
    const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
    return name == "content-type" || name == "content-transfer-encoding";
}

}  // namespace

QByteArray mail_with_parts(const QByteArray& text_mail, const QList<MailPart>& parts)
{
    const qsizetype head_end = text_mail.indexOf("\r\n\r\n");
    if (parts.isEmpty() || head_end < 0)
        return text_mail;
    QByteArray head;
    QByteArray text_head;
    for (const QByteArray& line : text_mail.left(head_end + 2).split('\n')) {
        if (!line.isEmpty())
            (is_content_field(line) ? text_head : head) += line + '\n';
    }
    QByteArray mail = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    // The line break before a boundary belongs to the boundary, so the text
    // keeps its own last one.
    mail += "--" + boundary + "\r\n" + text_head + "\r\n" + text_mail.mid(head_end + 4) + "\r\n";
    for (const MailPart& part : parts) {
        mail += "--" + boundary + "\r\nContent-Type: application/octet-stream\r\n" +
                "Content-Disposition: attachment; filename=\"" + part.file_name.toLatin1() + "\"\r\n" +
                "Content-Transfer-Encoding: base64\r\n\r\n" + base64_lines(part.content);
    }
    return mail + "--" + boundary + "--\r\n";
}

QByteArray mail_to_send(const MailMessage& message, const QDateTime& date)
{
    QList<MailPart> parts;
    for (const MailFile& file : message.files) {
        QFile content(file.path);
        if (content.open(QIODevice::ReadOnly))
            parts.append({file.name, content.readAll()});
    }
    return mail_with_parts(seven_bit_mail(mail_text(message, date)), parts);
}

}  // namespace lumbra
