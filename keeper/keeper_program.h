// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace lumbra::keeper {

// What a run of the keeper reads and writes: the mail on standard input,
// the answers of the moderator's commands, and the log (the mail log when
// the mail server runs it).
struct KeeperIo {
    QIODevice& input;
    QTextStream& out;
    std::function<void(const QString&)> log;
    QDateTime now = QDateTime::currentDateTimeUtc();
};

// Runs one command, "[--config FILE] deliver|pending|refused|approve ID...|
// reject ID...|publish|migrate FROM-CONFIG|replay RECORD-FILE", and returns
// its sysexits code:
// 0 done (a delivered mail kept, or dropped on purpose), 64 a wrong command
// line, 65 an ID that cannot be moved so, a store to migrate into that is
// not empty, or a record that does not replay to a game's end, 66 a record
// file that cannot be read, 75 the store or config is not available (the
// mail server keeps the mail and tries again), 73 a page could not be
// written.
int run_keeper(const QStringList& arguments, KeeperIo& io);

}  // namespace lumbra::keeper
