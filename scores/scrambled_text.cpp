// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scrambled_text.h"

namespace lumbra {

// Example: 'A' (65) becomes 193, and 193 becomes 65 again.
QString toggle_high_bits(const QString& text)
{
    QString result(text.size(), QChar());
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar((text[i].unicode() + 128) % 256);
    return result;
}

QString scrambled(const QString& plain)
{
    // Each UTF-8 byte becomes one Latin-1 character, so every code fed to the toggle lies below
    // 256.
    return toggle_high_bits(QString::fromLatin1(plain.toUtf8()));
}

QString unscrambled(const QString& stored)
{
    return QString::fromUtf8(toggle_high_bits(stored).toLatin1());
}

}  // namespace lumbra
