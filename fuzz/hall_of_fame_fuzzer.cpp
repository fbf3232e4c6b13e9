// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The hall of fame as a player's settings file may hold it: it always loads
// as twenty-nine lines, a new score enters where it belongs, the modes
// exchange and exchange back, the page comparison reads it, a save and a
// new load give the same lines back, and a new entry saved into it lands in
// its own mode's list.

#include "fuzz_support.h"
#include "hall_of_fame.h"
#include "kept_records.h"
#include "score_evaluation.h"
#include "score_page.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using lumbra::HallOfFame;
using lumbra::fuzz::require;

// A page whose rows every hall of fame can be compared with.
QStringList small_page()
{
    QStringList page{QStringLiteral("<!-- first row -->")};
    for (int r = 0; r < lumbra::score_table_rows; ++r)
        page << QString() << QStringLiteral("<TR><TD><!--poi-->%1</TD><TD><!--nam-->Row %2</TD><TD><!--cou-->Here</TD>")
                                 .arg(1000 - 100 * r)
                                 .arg(r)
             << QString();
    return page;
}

void check_entry(const HallOfFame& loaded, int score)
{
    HallOfFame hall = loaded;
    const auto index = hall.entry_index(score);
    if (!index) {
        for (int k = 0; k < HallOfFame::ranks; ++k)
            require(lumbra::line_score(hall.lines()[k]) >= score, "a score enters unless every entry is as good");
        return;
    }
    require(*index >= 0 && *index < HallOfFame::ranks, "a new entry goes to one of the nine ranks");
    for (int k = 0; k < *index; ++k)
        require(lumbra::line_score(hall.lines()[k]) >= score, "a new entry goes below every entry as good");
    hall.insert(*index, score, QStringLiteral("Fuzz"));
    require(hall.lines().size() == HallOfFame::line_count, "an entry keeps twenty-nine lines");
    const QString& line = hall.lines()[*index];
    require(lumbra::line_score(line) == score, "the new line holds its score");
    require(line.startsWith(QString::number(*index + 1) + QLatin1Char('.')), "the new line holds its rank");
    require(line.endsWith(QStringLiteral("Fuzz")), "the new line holds its name");
    for (int k = *index + 1; k < HallOfFame::ranks; ++k)
        require(hall.lines()[k].startsWith(QString::number(k + 1)), "the entries below are ranked anew");
    for (int k = HallOfFame::ranks; k < HallOfFame::line_count; ++k)
        require(hall.lines()[k] == loaded.lines()[k], "an entry touches no other line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    // The piece after the lines names the mode of the first list.
    const QList<QByteArray> lines = lumbra::fuzz::input_lines(data, size);
    lumbra::fuzz::store_values(QStringLiteral("hi"), lines, HallOfFame::line_count, QStringLiteral("mode"));
    // The same pieces as the records kept with the lines.
    lumbra::fuzz::store_values(QStringLiteral("hi_records"), lines, HallOfFame::line_count);
    const bool regular_mode = size % 2 == 0;

    HallOfFame hall(regular_mode);
    hall.load();
    require(hall.lines().size() == HallOfFame::line_count, "loading yields twenty-nine lines");
    const QString records_folder = lumbra::kept_record_path(QString(32, u'0')).section(u'/', 0, -2);
    for (int line = 0; line < HallOfFame::line_count; ++line) {
        const std::optional<QString> record = hall.record_file(line);
        require(!record || record->section(u'/', 0, -2) == records_folder, "a record is a file in the records folder");
    }

    for (const int score : std::array{0, 1, 5, 120, 151, 4999, 99999})
        check_entry(hall, score);

    HallOfFame exchanged = hall;
    exchanged.exchange_modes();
    exchanged.exchange_modes();
    require(exchanged.lines() == hall.lines(), "exchanging the modes twice changes nothing");

    for (int k = 0; k < HallOfFame::ranks; ++k)
        lumbra::parse_local_line(hall.lines()[k]);
    QStringList posted;
    const auto evaluation = lumbra::evaluate_page(small_page(), hall.lines(), posted);
    require(evaluation.has_value(), "a good page is read with any hall of fame");
    require(evaluation->web_rows.size() == lumbra::score_table_rows, "an evaluation yields nine rows");

    require(hall.save(), "the hall of fame is written");
    HallOfFame reloaded(regular_mode);
    reloaded.load();
    require(reloaded.lines() == hall.lines(), "a saved hall of fame loads back unchanged");

    // A new entry in the other mode goes into what is stored, in its list.
    HallOfFame entered = reloaded;
    entered.exchange_modes();
    const int score = 99999;
    if (const std::optional<int> index = entered.entry_index(score)) {
        entered.insert(*index, score, QStringLiteral("Fuzz Entry"));
        const QString entry = entered.lines()[*index].mid(1);
        require(entered.save(), "the hall of fame with a new entry is written");
        require(entered.save(), "the hall of fame is written again");
        HallOfFame entered_reloaded(!regular_mode);
        entered_reloaded.load();
        require(entered_reloaded.lines() == entered.lines(), "a merged hall of fame loads back unchanged");
        require(std::any_of(entered.lines().begin(), entered.lines().begin() + HallOfFame::ranks,
                            [&entry](const QString& line) { return line.mid(1) == entry; }),
                "a new entry is in its mode's list");
        require(entered.lines().mid(HallOfFame::other_mode_first) == reloaded.lines().mid(0, HallOfFame::ranks),
                "a new entry leaves the other mode's list alone");
    }
    return 0;
}
