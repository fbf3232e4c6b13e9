// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score.h"
#include "score_mail_reader.h"

#include <QList>
#include <QString>

namespace lumbra::keeper {

// A name or country as the page shows it. The game reads a row's cells by
// the keywords "poi", "nam" and "cou" and ends each at "</TD", and a browser
// must find no markup and no character reference in a name, so:
//   "<" becomes "‹" (U+2039) and ">" becomes "›" (U+203A), which the game's
//   list font draws;
//   an "&" before a letter, a digit or "#" is followed by U+2060 WORD JOINER;
//   "cou" becomes "co", U+2060, "u";
// the joiner is unseen in a browser and in the game, and the game reads back
// exactly this published form. Everything else, in any script, is
// published as it is.
QString published_text(const QString& text);

// The page of one mode: a valid HTML page in UTF-8 whose nine table rows
// stand where the game's reader looks for them (the second, fifth, ...
// line after the line "<!-- first row -->"); rows beyond `rows` read as
// 0 points and no name. The rows must already be in their published form.
// The head declares that the keeper replays game records; a row whose
// `record_links` entry is not empty is marked verified, after the cells
// the game reads, with a link to its record.
QString score_page(Mode mode, const QList<score>& rows, const QStringList& record_links = {});

// The rows in their published form, as many as the page holds.
QList<score> published_rows(const QList<score>& rows);

}  // namespace lumbra::keeper
