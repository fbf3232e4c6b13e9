// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_config.h"
#include "score_mail_reader.h"
#include "score.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

namespace lumbra::keeper {

// The store cannot be reached or refused a statement. A delivery that meets
// it asks the mail server to try again later.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry of one mail, with what arrived with it and its state:
// "pending" (waits for a moderator; `reason` may say why it is held),
// "approved" (on the pages), "rejected" (by a moderator) or "refused" (by
// the rules; `reason` says which).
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
    // What the game record that came with the entry shows (see
    // RecordVerdict), and the record itself when one came.
    QString record_check = QStringLiteral("none");
    qint64 moves = 0;
    qint64 game_seconds = 0;
    QByteArray record;
};

// An entry as a page shows it: the row, and the entry's number and game
// record when its record was verified (empty otherwise).
struct PublishedEntry {
    score row;
    qint64 id = 0;
    QByteArray verified_record;
};

// The submissions in SQLite or PostgreSQL through Qt SQL, with the same
// statements and bound parameters only. Names are compared by what a
// reader sees (name_key), never by their code points.
class ScoreStore {
public:
    // Opens the store and makes its tables when they are missing, or adds
    // what a store of an older keeper lacks. A new SQLite file and its
    // folder are made for the keeper's user alone.
    explicit ScoreStore(const StoreConfig& config);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    bool knows_mail(const QString& message_id);
    int mails_from_since(const QString& sender, const QDateTime& since);
    // True when a name that looks like `name` has an approved entry of
    // `points` or more: only what is published stands in an entry's way.
    bool holds_at_least(Mode mode, const QString& name, qint64 points);

    // Keeps a mail and its entries at once, or nothing. False when the mail
    // was kept already (a delivery that raced this one).
    bool add_mail(const QString& message_id, const QString& sender, const QDateTime& received,
                  const QList<Submission>& entries);

    QList<Submission> with_state(const QString& state);
    // Moves those of the given entries that are in one of the `from` states
    // to `to`, with `reason` when it is not null; returns those moved.
    QList<qint64> change_state(const QList<qint64>& ids, const QStringList& from, const QString& to,
                               const QString& reason = QString());

    // The best approved entry of each of the best `rows` names that look
    // different, best first; of equal points the earlier entry first.
    QList<PublishedEntry> table(Mode mode, int rows);

    // True when the store holds no mail.
    bool is_empty();
    // Copies every mail and entry of `source`, with their numbers, into this
    // store in one transaction, and returns the number of entries copied;
    // -1, with nothing copied, when this store holds mails already.
    qsizetype copy_from(ScoreStore& source);

private:
    class Query;
    bool in_transaction(const std::function<bool()>& work);
    void make_tables();

    QString connection_;
    bool sqlite_ = true;
};

}  // namespace lumbra::keeper
