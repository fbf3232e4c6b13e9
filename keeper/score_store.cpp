// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <functional>

namespace lumbra::keeper {
namespace {

QString utc_text(const QDateTime& time)
{
    // Sorts as text in both databases.
    return time.toUTC().toString(Qt::ISODate);
}

QString unique_connection_name()
{
    static std::atomic<int> count{0};
    return QStringLiteral("lumbra-keeper-%1").arg(++count);
}

QSqlDatabase database(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

// Runs `work` as one transaction: committed when it returns true, rolled
// back when it returns false or throws. Returns what `work` returned.
bool in_transaction(const QString& connection, const std::function<bool()>& work)
{
    QSqlDatabase db = database(connection);
    if (!db.transaction())
        throw StoreUnavailable(db.lastError().text().toStdString());
    try {
        if (!work()) {
            db.rollback();
            return false;
        }
        if (!db.commit())
            throw StoreUnavailable(db.lastError().text().toStdString());
    } catch (...) {
        db.rollback();
        throw;
    }
    return true;
}

// The tables; only the kind of the row number differs between the two.
QStringList schema(const QString& id_column)
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS mails ("
                       " message_id TEXT PRIMARY KEY, received TEXT NOT NULL, sender TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS submissions (id %1,"
                       " message_id TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL,"
                       " version TEXT NOT NULL, color_depth TEXT NOT NULL, mode TEXT NOT NULL,"
                       " points BIGINT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL,"
                       " state TEXT NOT NULL, reason TEXT NOT NULL)")
            .arg(id_column),
        QStringLiteral("CREATE INDEX IF NOT EXISTS mails_by_sender ON mails (sender, received)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_rank ON submissions (mode, state, points DESC, id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_name ON submissions (mode, name, points)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_state ON submissions (state, id)"),
    };
}

}  // namespace

// A statement with bound values that throws when the store fails it.
class ScoreStore::Query {
public:
    Query(const QString& connection, const QString& statement) : query_(database(connection))
    {
        query_.setForwardOnly(true);
        if (!query_.prepare(statement))
            fail();
    }

    Query& bind(const QVariant& value)
    {
        // An empty text is stored as one, never as NULL.
        const bool null_text = value.typeId() == QMetaType::QString && value.toString().isNull();
        query_.addBindValue(null_text ? QVariant(QStringLiteral("")) : value);
        return *this;
    }

    QSqlQuery& run()
    {
        if (!query_.exec())
            fail();
        return query_;
    }

private:
    [[noreturn]] void fail() const
    {
        throw StoreUnavailable(query_.lastError().text().toStdString());
    }

    QSqlQuery query_;
};

ScoreStore::ScoreStore(const StoreConfig& config) : connection_(unique_connection_name())
{
    const bool sqlite = config.driver == QLatin1StringView("sqlite");
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                connection_);
    if (sqlite) {
        db.setDatabaseName(config.path);
        // Deliveries that arrive together wait for each other.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setHostName(config.host);
        db.setPort(config.port);
        db.setDatabaseName(config.database);
        db.setUserName(config.user);
        db.setPassword(config.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    if (!db.isValid())
        throw StoreUnavailable("the Qt SQL driver for " + config.driver.toStdString() + " is not installed");
    if (!db.open())
        throw StoreUnavailable(db.lastError().text().toStdString());
    // Statements that make tables take no values, and PostgreSQL cannot
    // prepare them.
    QStringList statements = schema(sqlite ? QStringLiteral("INTEGER PRIMARY KEY") : QStringLiteral("BIGSERIAL PRIMARY KEY"));
    // PostgreSQL would tell of every table that exists already, on the
    // standard error the moderator reads the keeper's own words from.
    if (!sqlite)
        statements.prepend(QStringLiteral("SET client_min_messages TO WARNING"));
    for (const QString& statement : statements) {
        QSqlQuery make(db);
        if (!make.exec(statement))
            throw StoreUnavailable(make.lastError().text().toStdString());
    }
}

ScoreStore::~ScoreStore()
{
    database(connection_).close();
    QSqlDatabase::removeDatabase(connection_);
}

bool ScoreStore::knows_mail(const QString& message_id)
{
    return Query(connection_, QStringLiteral("SELECT 1 FROM mails WHERE message_id = ?"))
        .bind(message_id)
        .run()
        .next();
}

int ScoreStore::mails_from_since(const QString& sender, const QDateTime& since)
{
    Query statement(connection_, QStringLiteral("SELECT COUNT(*) FROM mails WHERE sender = ? AND received >= ?"));
    QSqlQuery& counted = statement.bind(sender).bind(utc_text(since)).run();
    return counted.next() ? counted.value(0).toInt() : 0;
}

bool ScoreStore::holds_at_least(Mode mode, const QString& name, qint64 points)
{
    return Query(connection_, QStringLiteral("SELECT 1 FROM submissions WHERE mode = ? AND name = ? AND points >= ?"
                                             " AND state IN ('pending', 'approved')"))
        .bind(mode_name(mode))
        .bind(name)
        .bind(points)
        .run()
        .next();
}

bool ScoreStore::add_mail(const QString& message_id, const QString& sender, const QDateTime& received,
                          const QList<Submission>& entries)
{
    return in_transaction(connection_, [&] {
        if (knows_mail(message_id))
            return false;
        Query(connection_, QStringLiteral("INSERT INTO mails (message_id, received, sender) VALUES (?, ?, ?)"))
            .bind(message_id)
            .bind(utc_text(received))
            .bind(sender)
            .run();
        for (const Submission& entry : entries) {
            Query(connection_,
                  QStringLiteral("INSERT INTO submissions (message_id, received, sender, version, color_depth,"
                                 " mode, points, name, country, state, reason)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                .bind(message_id)
                .bind(utc_text(received))
                .bind(sender)
                .bind(entry.version)
                .bind(entry.color_depth)
                .bind(mode_name(entry.mode))
                .bind(entry.points)
                .bind(entry.name)
                .bind(entry.country)
                .bind(entry.state)
                .bind(entry.reason)
                .run();
        }
        return true;
    });
}

QList<Submission> ScoreStore::with_state(const QString& state)
{
    Query statement(connection_, QStringLiteral("SELECT id, message_id, received, sender, version,"
                                                        " color_depth, mode, points, name, country, state, reason"
                                                        " FROM submissions WHERE state = ? ORDER BY id"));
    QSqlQuery& rows = statement.bind(state).run();
    QList<Submission> found;
    while (rows.next()) {
        Submission entry;
        entry.id = rows.value(0).toLongLong();
        entry.message_id = rows.value(1).toString();
        entry.received = QDateTime::fromString(rows.value(2).toString(), Qt::ISODate);
        entry.sender = rows.value(3).toString();
        entry.version = rows.value(4).toString();
        entry.color_depth = rows.value(5).toString();
        entry.mode = mode_from_name(rows.value(6).toString()).value_or(Mode::regular);
        entry.points = rows.value(7).toLongLong();
        entry.name = rows.value(8).toString();
        entry.country = rows.value(9).toString();
        entry.state = rows.value(10).toString();
        entry.reason = rows.value(11).toString();
        found.append(entry);
    }
    return found;
}

QList<qint64> ScoreStore::change_state(const QList<qint64>& ids, const QString& from, const QString& to)
{
    QList<qint64> moved;
    in_transaction(connection_, [&] {
        for (qint64 id : ids) {
            Query statement(connection_, QStringLiteral("UPDATE submissions SET state = ? WHERE id = ? AND state = ?"));
            QSqlQuery& changed = statement.bind(to).bind(id).bind(from).run();
            if (changed.numRowsAffected() > 0)
                moved.append(id);
        }
        return true;
    });
    return moved;
}

QList<score> ScoreStore::table(Mode mode, int rows)
{
    // Walks down the ranking until enough different names are seen; the
    // index keeps that short however many entries there are.
    Query statement(connection_, QStringLiteral("SELECT name, country, points FROM submissions"
                                                          " WHERE mode = ? AND state = 'approved'"
                                                          " ORDER BY points DESC, id"));
    QSqlQuery& ranked = statement.bind(mode_name(mode)).run();
    QList<score> best;
    QStringList names;
    while (best.size() < rows && ranked.next()) {
        const QString name = ranked.value(0).toString();
        if (names.contains(name))
            continue;
        names.append(name);
        score row;
        row.name = name;
        row.country = ranked.value(1).toString();
        row.points = qint32(ranked.value(2).toLongLong());
        best.append(row);
    }
    return best;
}

}  // namespace lumbra::keeper
