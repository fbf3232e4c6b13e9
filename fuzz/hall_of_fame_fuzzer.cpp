// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The hall of fame as a player's settings file may hold it: it always loads
// as twenty-nine lines, a new score enters where it belongs, the modes
// exchange and exchange back, the page comparison reads it, and a save and a
// new load give the same lines back.

#include "fuzz_support.h"
#include "hall_of_fame.h"
#include "score_evaluation.h"
#include "score_page.h"

#include <QStringList>

#include <array>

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
    lumbra::fuzz::store_values(QStringLiteral("hi"), lumbra::fuzz::input_lines(data, size), HallOfFame::line_count);

    HallOfFame hall;
    hall.load();
    require(hall.lines().size() == HallOfFame::line_count, "loading yields twenty-nine lines");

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
    HallOfFame reloaded;
    reloaded.load();
    require(reloaded.lines() == hall.lines(), "a saved hall of fame loads back unchanged");
    return 0;
}
