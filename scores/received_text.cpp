// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "received_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace lumbra {

QString decoded_text(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Qt has the code page where it is built with ICU, as on Debian; without
    // it, Latin-1 still reads every letter but the few only 1252 has.
    QStringDecoder windows_1252("Windows-1252", QStringDecoder::Flag::Stateless);
    return windows_1252.isValid() ? QString(windows_1252.decode(bytes)) : QString::fromLatin1(bytes);
}

QStringList text_lines(const QString& text)
{
    static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(line_break);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList decoded_lines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(decoded_text(bytes.sliced(start, end - start)));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace lumbra
