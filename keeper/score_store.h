// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_config.h"
#include "score_mail_reader.h"
#include "score.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>

namespace lumbra::keeper {

// The store cannot be reached or refused a statement. A delivery that meets
// it asks the mail server to try again later.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry of one mail, with what arrived with it and its state:
// "pending" (waits for a moderator), "approved" (on the pages), "rejected"
// (by a moderator) or "refused" (by the rules; `reason` says which).
struct Submission {
    qint64 id = 0;
    QString message_id;
    QDateTime received;
    QString sender;
    QString version;
    QString color_depth;
    Mode mode = Mode::regular;
    qint64 points = 0;
    QString name;
    QString country;
    QString state;
    QString reason;
};

// The submissions in SQLite or PostgreSQL through Qt SQL, with the same
// statements and bound parameters only.
class ScoreStore {
public:
    // Opens the store and makes its tables when they are missing.
    explicit ScoreStore(const StoreConfig& config);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    bool knows_mail(const QString& message_id);
    int mails_from_since(const QString& sender, const QDateTime& since);
    // True when `name` has a pending or approved entry of `points` or more.
    bool holds_at_least(Mode mode, const QString& name, qint64 points);

    // Keeps a mail and its entries at once, or nothing. False when the mail
    // was kept already (a delivery that raced this one).
    bool add_mail(const QString& message_id, const QString& sender, const QDateTime& received,
                  const QList<Submission>& entries);

    QList<Submission> with_state(const QString& state);
    // Moves the given entries from one state to another; returns those moved.
    QList<qint64> change_state(const QList<qint64>& ids, const QString& from, const QString& to);

    // The best approved entry of each of the best `rows` names, best first;
    // of equal points the earlier entry first.
    QList<score> table(Mode mode, int rows);

private:
    class Query;
    QString connection_;
};

}  // namespace lumbra::keeper
