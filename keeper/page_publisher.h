// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_config.h"
#include "score.h"
#include "score_mail_reader.h"
#include "score_store.h"

#include <QList>
#include <QString>

namespace lumbra::keeper {

// Writes the page of a mode into the web root whole or not at all: into a
// temporary file beside it, then renamed over it, so a fetch sees the old
// page or the new one. Before that the page is read back with the game's own
// reader, and a page that would not read as published is not written.
// Returns an empty text, or what went wrong.
// `record_links` gives the record file of each verified row (see
// score_page).
QString publish_page(const PageConfig& pages, Mode mode, const QList<score>& rows,
                     const QStringList& record_links = {});

// The record file of entry `id`, relative to the web root.
QString record_file(qint64 id);

// Writes the records of the verified entries of `entries` beside the pages,
// each whole or not at all, before a page links to them. Returns an empty
// text, or what went wrong.
QString publish_records(const PageConfig& pages, const QList<PublishedEntry>& entries);

}  // namespace lumbra::keeper
