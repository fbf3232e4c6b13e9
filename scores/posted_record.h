// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumbra {

// "posted.txt" in the per-user data folder: the entries already posted to the
// score keeper, one a line ("1250 Vex"), so that none is offered twice.
QString posted_record_path();

// The keys recorded at `path`, or nothing when the file is missing, cannot be
// read, or is larger than 1 MiB. A line that cannot be a key (points, a blank,
// a name on one line) is skipped and the others kept, so one damaged line
// never costs the record. Each line is read as UTF-8, or as Windows-1252 (the
// code page older records were written in) when it is not valid UTF-8; CR LF,
// LF and CR all end a line.
std::optional<QStringList> read_posted_record(const QString& path);

// Replaces the record at `path` by `lines`, each ended by CR LF, in UTF-8,
// creating the folder when needed. False when it could not be written; the
// record as it was is then kept whole.
bool write_posted_record(const QString& path, const QStringList& lines);

}  // namespace lumbra
