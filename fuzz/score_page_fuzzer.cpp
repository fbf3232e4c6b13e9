// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A score page as any web host may send it: the reader either refuses it or
// gives nine rows, and the evaluation that follows always yields nine rows
// with the player's qualifying entries merged where they belong, each noted
// once in the posted record.

#include "fuzz_support.h"
#include "hall_of_fame.h"
#include "received_text.h"
#include "score_evaluation.h"
#include "score_page.h"

#include <QSet>

namespace {

using lumbra::fuzz::require;

// The player's own list: entries high enough to enter most tables, a name
// held twice, and a default entry that never takes part.
QStringList local_lines()
{
    lumbra::HallOfFame hall;
    hall.insert(0, 9000, QStringLiteral("Ada"));
    hall.insert(1, 700, QStringLiteral("Ben Ro"));
    hall.insert(2, 650, QStringLiteral("Ada"));
    hall.insert(3, 400, QStringLiteral("Cyd"));
    return hall.lines();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    const QStringList page =
        lumbra::decoded_lines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const auto table = lumbra::read_web_table(page);
    if (table)
        require(table->size() == lumbra::score_table_rows, "a page that is read gives nine rows");
    for (const QString& line : page.mid(0, 40))
        lumbra::parse_web_row(line);

    QStringList posted{QStringLiteral("700 ben ro")};
    const QStringList posted_before = posted;
    const auto evaluation = lumbra::evaluate_page(page, local_lines(), posted);
    require(evaluation.has_value() == table.has_value(), "the evaluation reads the page exactly when the reader does");
    if (!evaluation) {
        require(posted == posted_before, "a page that cannot be read changes nothing");
        return 0;
    }
    require(evaluation->web_rows.size() == lumbra::score_table_rows, "an evaluation yields nine rows");
    require(evaluation->table_lines.size() == lumbra::score_table_rows, "the internet list shows nine rows");
    require(evaluation->local_rows.size() <= lumbra::score_table_rows, "at most nine local entries take part");

    QSet<int> taken;
    int merged = 0;
    for (int m = 0; m < lumbra::score_table_rows; ++m) {
        const int index = evaluation->post_index[static_cast<std::size_t>(m)];
        require(index >= -1 && index < lumbra::score_table_rows, "a merged entry takes one of the nine rows");
        if (index < 0)
            continue;
        require(m < evaluation->local_rows.size(), "only a local entry that takes part is merged");
        require(!taken.contains(index), "no two entries share a row");
        taken.insert(index);
        ++merged;
        const lumbra::score& row = evaluation->web_rows[index];
        require(row.name == evaluation->local_rows[m].name && row.points == evaluation->local_rows[m].points,
                "a merged row carries the local entry");
        require(!lumbra::is_default_entry(row), "a default entry is never offered");
    }
    require(evaluation->any_qualifies() == (merged > 0), "the post button follows the merged entries");
    require(posted.size() == posted_before.size() + merged, "every merged entry is noted once");
    return 0;
}
