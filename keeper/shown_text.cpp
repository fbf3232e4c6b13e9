// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_text.h"

#include "unicode_names.h"

#include <QList>

namespace lumbra::keeper {

QString shown_text(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // The backslash is doubled first, so a sender who typed the four characters "\x07" shows as
    // "\\x07", which cannot be mistaken for an escaped BEL.
    for (const char32_t c : text.toUcs4()) {
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (c < 0x100 && moves_text(c))
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if (moves_text(c))
            shown += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

}  // namespace lumbra::keeper
