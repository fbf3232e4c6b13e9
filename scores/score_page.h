// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace lumbra {

// How many rows the internet table and each local hall of fame hold.
inline constexpr int score_table_rows = 9;

// The head element by which a keeper's page says that the keeper replays
// the game records that come with score mails. The row reader passes over
// it, as over everything outside the row lines.
inline constexpr const char* record_checking_meta = "<meta name=\"lumbra-game-records\" content=\"replayed\">";

// True when the page declares that its keeper checks game records: a line
// above the table (before the marker line of read_web_table) holds
// record_checking_meta, in any letter case. A name in a row cannot declare it.
bool page_checks_records(const QStringList& page_lines);

// Reads one row line of the score page. The points, name and country cells
// are found in that order by the keywords "poi", "nam" and "cou", each
// searched for in what is left of the line after the previous keyword; a
// value starts six characters after its keyword's first letter and ends
// before the next "</TD". Nothing when the points are not a decimal integer.
std::optional<score> parse_web_row(const QString& line);

// Reads a hall-of-fame line: the points from columns 4 to 14, the name from
// column 14 to the end, the country "???". Nothing when the points are not a
// decimal integer, as in a line damaged outside the program.
std::optional<score> parse_local_line(const QString& line);

// True for an entry of the lists a new installation starts with: one of
// their nine names, with points that are a multiple of 5.
bool is_default_entry(const score& row);

// The page's nine rows, best first: the lines 2, 5, ..., 26 below the first
// line that reads "<!-- first row -->" in any letter case (counted from line
// -1 when the page has no such line). Nothing when the page is too short for
// them or a row's points are not a decimal integer.
std::optional<QList<score>> read_web_table(const QStringList& page_lines);

// A row as the internet list shows it: the points, the name from column 11
// and the country from column 36, each later when what comes before is longer.
// The name and the country are each set apart as a unit of its own direction
// (between invisible isolate marks, which take no column), and cleared of
// the controls that would reach beyond them, so the row reads left to right,
// points first, whatever they hold.
QString table_line(const score& row);

}  // namespace lumbra
