// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A keeper of its own for each test: a config file, a store and a web root
// in a fresh temporary folder, and the keeper's commands run on them as the
// mail server and the moderator would run them.

#include "keeper_config.h"
#include "score.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace lumbra::keeper::testing_keeper {

struct KeeperRun {
    int code = -1;
    QString out;
    QStringList log;
};

// The game's own score mail, as its mail client sends it.
QByteArray game_mail(bool regular_mode, const QList<score>& entries, const QString& country,
                     const QString& address = QStringLiteral("ann@example.net"));

// The same mail after a relay re-encoded its body ("quoted-printable" or
// "base64"), with its own Message-ID when `message_id` is not empty.
QByteArray reencoded(const QByteArray& mail, const char* encoding);
QByteArray with_message_id(const QByteArray& mail, const QString& message_id);

// The same mail as multipart/mixed, as the game sends it to a keeper that
// checks records: the score text as its first part, then one part per
// record, for the entry line (1 for the first) it is paired with.
QByteArray with_records(const QByteArray& mail, const QList<std::pair<int, QByteArray>>& records);

score entry(qint32 points, const QString& name, const QString& country = QString());

// Each test's store: a fresh SQLite file, or, when the environment names a
// PostgreSQL server (LUMBRA_KEEPER_POSTGRESQL_PORT, on 127.0.0.1, as the
// script beside this file starts one), a fresh database on it.
class KeeperFixture : public testing::Test {
protected:
    KeeperFixture();

    // A store of the same kind that cannot be reached.
    StoreConfig unreachable_store() const;

    // Writes the config file: the defaults but for the store and web root
    // in the temporary folder, plus these lines (a "[group]" line first).
    void configure(const QString& extra_lines = QString());
    void configure_store(const StoreConfig& store);
    KeeperRun keeper(const QStringList& arguments, const QByteArray& input = QByteArray(),
               const QDateTime& now = QDateTime::currentDateTimeUtc());
    KeeperRun deliver(const QByteArray& mail, const QDateTime& now = QDateTime::currentDateTimeUtc())
    {
        return keeper({QStringLiteral("deliver")}, mail, now);
    }

    // Entries by state, as "points name / country", in the order they came.
    QStringList kept(const QString& state) const;
    // The page of a mode as the game's reader reads it.
    std::optional<QList<score>> page_rows(const char* page) const;

    QString path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
    QString config_path_;
    StoreConfig store_;
};

}  // namespace lumbra::keeper::testing_keeper
