// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// "posted.txt" as anything may have left it: it is read as lines or refused,
// the lines hold no line break, writing them and reading again gives the
// same lines, and the page comparison takes them as its record.

#include "fuzz_support.h"
#include "hall_of_fame.h"
#include "posted_record.h"
#include "score_evaluation.h"

#include <QFile>

#include <algorithm>

namespace {

using lumbra::fuzz::require;

// Builds a score page with a marker line and then, per table row, a blank line, a row line and
// another blank line; the row points count down from 9 (row 0 gets 9, row 8 gets 1), so the local
// 50-point entry outscores every row.
QStringList page_with_room()
{
    QStringList page{QStringLiteral("<!-- first row -->")};
    for (int r = 0; r < lumbra::score_table_rows; ++r)
        page << QString() << QStringLiteral("<TD><!--poi-->%1</TD><!--nam-->Row</TD><!--cou-->Here</TD>").arg(9 - r)
             << QString();
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    const QString path = lumbra::fuzz::scratch_path(QStringLiteral("posted.txt"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch record is written");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    // An empty result means the fuzzed file was refused, and nothing more is checked.
    const auto lines = lumbra::read_posted_record(path);
    if (!lines)
        return 0;
    for (const QString& line : *lines)
        require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "a line holds no line break");

    // The copy goes to its own path, so the second read comes from what write_posted_record
    // produced rather than from the fuzzed file.
    const QString copy = lumbra::fuzz::scratch_path(QStringLiteral("copy/posted.txt"));
    require(lumbra::write_posted_record(copy, *lines), "the record is written");
    const auto again = lumbra::read_posted_record(copy);
    require(again.has_value() && *again == *lines, "a written record reads back unchanged");

    lumbra::HallOfFame hall;
    // One local entry, 50 points under "Ada". It is the only entry that can qualify, and whether
    // it does turns on the record alone.
    hall.insert(0, 50, QStringLiteral("Ada"));
    // An entry counts as already posted when some record line equals "50 Ada" ignoring case; "50
    // ada" matches, while "50  Ada" and "050 Ada" do not.
    const bool recorded = std::any_of(lines->cbegin(), lines->cend(), [](const QString& line) {
        return line.compare(QStringLiteral("50 Ada"), Qt::CaseInsensitive) == 0;
    });
    // A separate list, so that evaluate_page receives a modifiable record and `*lines` stays as it
    // was read.
    QStringList posted = *lines;
    const auto evaluation = lumbra::evaluate_page(page_with_room(), hall.lines(), posted);
    require(evaluation.has_value() && evaluation->web_rows.size() == lumbra::score_table_rows,
            "an evaluation yields nine rows with any record");
    // With the entry in the record nothing qualifies. Without it, the 50 points outrank every row,
    // so it must qualify.
    require(evaluation->any_qualifies() != recorded, "an entry in the record is not offered again, any other is");
    return 0;
}
