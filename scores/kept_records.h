// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace lumbra {

// The game records of hall-of-fame entries, one file each in "records/" of
// the per-user data folder, beside "posted.txt". A file is named after its
// content (the id), so two entries of the same name and points can never
// share or swap a record. The hall of fame alone writes and removes them.

// The id of a record: 32 hexadecimal digits of the SHA-256 of its bytes.
QString kept_record_id(const QByteArray& record);

// True for a text that can be an id and nothing else, so that no id read
// from the settings can name a file outside the folder.
bool is_kept_record_id(const QString& id);

// Where the record of `id` is kept.
QString kept_record_path(const QString& id);

// Writes `record` under its id unless it is there already; false when it
// could not be written.
bool keep_record(const QString& id, const QByteArray& record);

// Removes every record file in the folder whose id is not in `ids`.
void remove_kept_records_except(const QSet<QString>& ids);

}  // namespace lumbra
