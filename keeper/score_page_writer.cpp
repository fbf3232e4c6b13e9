// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_page_writer.h"

#include "score_page.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumbra::keeper {

QString published_text(const QString& text)
{
    // Signs the game's own list font draws, so the name still reads as typed.
    QString published = text;
    published.replace(u'<', QChar(0x2039)).replace(u'>', QChar(0x203A));
    static const QRegularExpression reference_start(QStringLiteral("&(?=[A-Za-z0-9#])"));
    published.replace(reference_start, QStringLiteral("&\u2060"));
    published.replace(QLatin1StringView("cou"), QStringLiteral("co\u2060u"));
    return published;
}

QList<score> published_rows(const QList<score>& rows)
{
    QList<score> published;
    for (const score& row : rows.mid(0, score_table_rows)) {
        score shown = row;
        shown.name = published_text(row.name);
        shown.country = published_text(row.country);
        published.append(shown);
    }
    while (published.size() < score_table_rows)
        published.append(score());
    return published;
}

QString score_page(Mode mode, const QList<score>& rows, const QStringList& record_links)
{
    const QString title = QStringLiteral("Lumbra high scores: %1 mode").arg(mode_name(mode));
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"en\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QString::fromLatin1(record_checking_meta),
        QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"),
        QStringLiteral("<title>%1</title>").arg(title),
        QStringLiteral("<style>table{border-collapse:collapse}td,th{padding:2px 12px;text-align:left}"
                       "td:nth-child(2){text-align:right}</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<h1>%1</h1>").arg(title),
        QStringLiteral("<table>"),
        QStringLiteral("<thead><tr><th>Rank</th><th>Points</th><th>Name</th><th>Country</th><th>Game</th></tr></thead>"),
        QStringLiteral("<tbody>"),
        // The game counts its rows from this line: each row is the line
        // after a rank comment, three lines below the row before.
        QStringLiteral("<!-- first row -->"),
    };
    for (int r = 0; r < score_table_rows; ++r) {
        const score row = r < rows.size() ? rows[r] : score();
        lines.append(QStringLiteral("<!-- rank %1 -->").arg(r + 1));
        // The mark comes after the country's "</TD", where the game reads
        // no more, and holds none of the game's keywords.
        const QString link = record_links.value(r);
        const QString mark =
            link.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">verified</a>").arg(link);
        lines.append(QStringLiteral("<tr><td>%1</td><td><!--poi-->%2</TD><td><!--nam-->%3</TD><td><!--cou-->%4</TD>"
                                    "<td>%5</td></tr>")
                         .arg(r + 1)
                         .arg(row.points)
                         .arg(row.name, row.country, mark));
        lines.append(QString());
    }
    lines.append({QStringLiteral("</tbody>"), QStringLiteral("</table>"), QStringLiteral("</body>"),
                  QStringLiteral("</html>")});
    return lines.join(u'\n');
}

}  // namespace lumbra::keeper
