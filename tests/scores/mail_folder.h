// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the mail a test relay kept (see servers/mail_drop.py).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace lumbra::testing_servers {

struct ReceivedMail {
    QString sender;
    QStringList recipients;
    QStringList header;  // the header lines, in order
    QStringList body;    // the lines after the empty line, decoded as a mail reader does, in order
    QByteArray raw;
};

inline QByteArray file_content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a body as its header fields say it was encoded: quoted-printable
// or not, in ISO-8859-1 or UTF-8.
inline QString decoded_body(const QByteArray& body, const QStringList& header)
{
    QByteArray octets = body;
    if (header.contains(QStringLiteral("Content-Transfer-Encoding: quoted-printable"))) {
        octets.replace("=\r\n", QByteArray());
        octets = QByteArray::fromPercentEncoding(octets, '=');
    }
    return header.contains(QStringLiteral("Content-Type: text/plain; charset=utf-8")) ? QString::fromUtf8(octets)
                                                                                     : QString::fromLatin1(octets);
}

// The mails in the folder, in the order they arrived.
inline QList<ReceivedMail> received_mails(const QString& folder)
{
    QList<ReceivedMail> mails;
    for (int n = 1; QFile::exists(QDir(folder).filePath(QStringLiteral("%1.eml").arg(n))); ++n) {
        ReceivedMail mail;
        QStringList envelope = QString::fromUtf8(file_content(QDir(folder).filePath(QStringLiteral("%1.envelope").arg(n))))
                                   .split(u'\n', Qt::SkipEmptyParts);
        mail.sender = envelope.value(0);
        mail.recipients = envelope.mid(1);
        mail.raw = file_content(QDir(folder).filePath(QStringLiteral("%1.eml").arg(n)));
        const qsizetype blank = mail.raw.indexOf("\r\n\r\n");
        mail.header = QString::fromUtf8(mail.raw.left(blank)).split(QStringLiteral("\r\n"));
        if (blank >= 0) {
            mail.body = decoded_body(mail.raw.mid(blank + 4), mail.header).split(QStringLiteral("\r\n"));
            if (mail.body.last().isEmpty())
                mail.body.removeLast();
        }
        mails.append(mail);
    }
    return mails;
}

// The value of a header field, or nothing when the mail has no such field.
inline QString header_field(const ReceivedMail& mail, const QString& name)
{
    for (const QString& line : mail.header) {
        if (line.startsWith(name + QStringLiteral(": ")))
            return line.mid(name.size() + 2);
    }
    return QStringLiteral("(none)");
}

}  // namespace lumbra::testing_servers
