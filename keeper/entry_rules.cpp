// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry_rules.h"

#include "unicode_names.h"

#include <QList>

namespace lumbra::keeper {

QString clean_text(const QString& text, int longest)
{
    QList<uint> kept;
    // Code points are taken whole, so a surrogate pair is kept or dropped as one.
    for (uint c : text.toUcs4()) {
        if (!moves_text(c))
            kept.append(c);
    }
    // Runs of blanks collapse to one and the ends are trimmed: "  Ada   Lo " becomes "Ada Lo".
    QString cleaned = QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()).simplified();
    const QList<uint> points = cleaned.toUcs4();
    // Cutting by code points can leave a trailing blank, which is trimmed: "Ada Lo" with longest 4
    // gives "Ada " and then "Ada".
    if (points.size() > longest)
        cleaned = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), longest).trimmed();
    return cleaned;
}

QString entry_problem(qint64 points, const QString& name, const RuleConfig& rules)
{
    // The checks run in order and the first failure is the reason returned.
    if (points < rules.min_points || points > rules.max_points)
        return QStringLiteral("points outside %1 to %2").arg(rules.min_points).arg(rules.max_points);
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (is_invisible(name))
        return QStringLiteral("no visible name");
    return {};
}

}  // namespace lumbra::keeper
