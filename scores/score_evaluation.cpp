// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_evaluation.h"

#include <algorithm>

namespace lumbra {
namespace {

// Fills the local rows of `result` and the lines they come from.
void take_part(const QStringList& local_lines, ScoreEvaluation& result)
{
    QList<score>& rows = result.local_rows;
    // Capped at score_table_rows lines, so local_rows never outgrows post_index. A line that does
    // not parse is skipped but still counted, so local_lines keeps its hall-of-fame position.
    for (int line = 0; line < std::min<int>(int(local_lines.size()), score_table_rows); ++line) {
        if (std::optional<score> row = parse_local_line(local_lines[line])) {
            rows.append(*row);
            result.local_lines.append(line);
        }
    }
    // Of several entries under one name only the best-ranked may stay.
    for (qsizetype k = rows.size() - 1; k >= 0; --k) {
        const auto earlier = rows.cbegin() + k;
        const bool name_seen = std::any_of(rows.cbegin(), earlier, [&](const score& better) {
            return better.name == rows[k].name;
        });
        if (name_seen || is_default_entry(rows[k])) {
            // Both lists lose the same index, so local_lines stays in step with local_rows.
            rows.removeAt(k);
            result.local_lines.removeAt(k);
        }
    }
}

}  // namespace

bool ScoreEvaluation::any_qualifies() const
{
    return std::any_of(post_index.begin(), post_index.end(), [](int index) { return index >= 0; });
}

int place_local_entry(const score& row, QList<score>& web_rows, QStringList& posted)
{
    const bool on_page = std::any_of(web_rows.cbegin(), web_rows.cend(), [&](const score& web) {
        return web.points >= row.points && web.name == row.name;
    });
    if (on_page)
        return -1;
    const QString key = posted_key(row);
    if (posted.contains(key, Qt::CaseInsensitive))
        return -1;
    // The first row with fewer points takes the entry, and ties are passed over. With 900, 800,
    // 700 and an entry of 800, i is 2. The last row then falls out, so the table keeps its length.
    for (int i = 0; i < web_rows.size(); ++i) {
        if (web_rows[i].points < row.points) {
            posted.append(key);
            score merged;
            merged.name = row.name;
            merged.points = row.points;
            web_rows.insert(i, merged);
            web_rows.removeLast();
            return i;
        }
    }
    return -1;
}

std::optional<ScoreEvaluation> evaluate_page(const QStringList& page_lines,
                                             const QStringList& local_lines, QStringList& posted)
{
    std::optional<QList<score>> table = read_web_table(page_lines);
    if (!table)
        return std::nullopt;
    ScoreEvaluation result;
    result.web_rows = *table;
    for (const score& row : result.web_rows)
        result.table_lines.append(table_line(row));
    take_part(local_lines, result);
    // Slots past the local rows stay -1, which any_qualifies reads as not merged.
    result.post_index.fill(-1);
    for (qsizetype m = 0; m < result.local_rows.size(); ++m)
        result.post_index[m] = place_local_entry(result.local_rows[m], result.web_rows, posted);
    return result;
}

}  // namespace lumbra
