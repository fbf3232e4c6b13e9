// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_store.h"

#include "unicode_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <atomic>

#include <unistd.h>

namespace lumbra::keeper {
namespace {

// mails_from_since compares `received >= ?` as text, so the bound time and every stored time must
// come from this one function; a time given with a +02:00 offset is first moved to UTC so that its
// text orders with the kept ones.
QString utc_text(const QDateTime& time)
{
    // Sorts as text in both databases.
    return time.toUTC().toString(Qt::ISODate);
}

// Each ScoreStore registers its own Qt connection under this name, so copy_from's source and
// target can be open side by side. The atomic counter keeps the names distinct across threads: the
// first is "lumbra-keeper-1", the next "lumbra-keeper-2".
QString unique_connection_name()
{
    static std::atomic<int> count{0};
    return QStringLiteral("lumbra-keeper-%1").arg(++count);
}

// Looks up the connection the constructor registered under `connection` without asking Qt to open
// it again (the second argument is false).
QSqlDatabase database(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

// The tables; only the kind of the row number differs between the two.
QStringList schema(const QString& id_column)
{
    // `id_column` is spliced into the submissions statement only. The defaults of the later
    // columns match the ALTER statements below, so a migrated store and a new one hold the same
    // values for old rows.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS mails ("
                       " message_id TEXT PRIMARY KEY, received TEXT NOT NULL, sender TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS submissions (id %1,"
                       " message_id TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL,"
                       " version TEXT NOT NULL, color_depth TEXT NOT NULL, mode TEXT NOT NULL,"
                       " points BIGINT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL,"
                       " state TEXT NOT NULL, reason TEXT NOT NULL, name_key TEXT NOT NULL DEFAULT '',"
                       " record_check TEXT NOT NULL DEFAULT 'none', moves BIGINT NOT NULL DEFAULT 0,"
                       " game_seconds BIGINT NOT NULL DEFAULT 0, record TEXT NOT NULL DEFAULT '')")
            .arg(id_column),
        QStringLiteral("CREATE INDEX IF NOT EXISTS mails_by_sender ON mails (sender, received)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_rank ON submissions (mode, state, points DESC, id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_state ON submissions (state, id)"),
    };
}

// A store of an older keeper compared names by their code points.
const QStringList name_key_column = {
    QStringLiteral("ALTER TABLE submissions ADD COLUMN name_key TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("DROP INDEX IF EXISTS submissions_by_name"),
};
// A store of an older keeper knew no game records.
const QStringList record_columns = {
    QStringLiteral("ALTER TABLE submissions ADD COLUMN record_check TEXT NOT NULL DEFAULT 'none'"),
    QStringLiteral("ALTER TABLE submissions ADD COLUMN moves BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE submissions ADD COLUMN game_seconds BIGINT NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE submissions ADD COLUMN record TEXT NOT NULL DEFAULT ''"),
};
// This index is kept out of `schema` and appended last in make_tables, because on an older store
// the name_key column it covers exists only after the ALTER statements have run.
const QString name_key_index =
    QStringLiteral("CREATE INDEX IF NOT EXISTS submissions_by_name_key ON submissions (mode, name_key, points)");

// A new store file and the folder made for it are the keeper's alone: they
// hold every player's mail address. An older keeper's file is closed up too.
void keep_to_owner(const QString& path)
{
    // SQLite makes no missing folders when it opens a file, so the folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QFileInfo file(path);
    // Permissions are narrowed only for a file that already exists and belongs to the effective
    // user.
    if (file.exists() && file.ownerId() == geteuid())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// PostgreSQL's advisory lock that the keeper's writers take turns by.
constexpr int writers_lock = 7242;

// The record goes into a text column in base64: the same type in SQLite and
// PostgreSQL.
const QString submission_columns = QStringLiteral(
    "id, message_id, received, sender, version, color_depth, mode, points, name, country, state, reason,"
    " record_check, moves, game_seconds, record");
// Must equal the number of names in submission_columns. submissions() reads by these positions,
// and copy_from builds its placeholders and its bind loop from this count.
constexpr int submission_column_count = 16;

// The entries a SELECT of submission_columns found.
QList<Submission> submissions(QSqlQuery& rows)
{
    // Reads each column by its position in submission_columns: 0 is id, 6 is mode, 8 is name, 15
    // is the base64 record.
    QList<Submission> found;
    while (rows.next()) {
        Submission entry;
        entry.id = rows.value(0).toLongLong();
        entry.message_id = rows.value(1).toString();
        entry.received = QDateTime::fromString(rows.value(2).toString(), Qt::ISODate);
        entry.sender = rows.value(3).toString();
        entry.version = rows.value(4).toString();
        entry.color_depth = rows.value(5).toString();
        // A mode name that mode_from_name does not know is read as Mode::regular rather than
        // dropping the entry.
        entry.mode = mode_from_name(rows.value(6).toString()).value_or(Mode::regular);
        entry.points = rows.value(7).toLongLong();
        entry.name = rows.value(8).toString();
        entry.country = rows.value(9).toString();
        entry.state = rows.value(10).toString();
        entry.reason = rows.value(11).toString();
        entry.record_check = rows.value(12).toString();
        entry.moves = rows.value(13).toLongLong();
        entry.game_seconds = rows.value(14).toLongLong();
        // The record was stored as base64 text, which is plain ASCII, so Latin-1 gives back its
        // exact bytes before decoding.
        entry.record = QByteArray::fromBase64(rows.value(15).toString().toLatin1());
        found.append(entry);
    }
    return found;
}

}  // namespace

// A statement with bound values that throws when the store fails it.
class ScoreStore::Query {
public:
    // Forward-only, since every result is walked once with next(). A statement that does not
    // prepare throws here, before any value is bound.
    Query(const QString& connection, const QString& statement) : query_(database(connection))
    {
        query_.setForwardOnly(true);
        if (!query_.prepare(statement))
            fail();
    }

    // Values are positional, so the order of bind calls must follow the order of the `?` marks. A
    // null QString (such as a default `reason`) would reach the NOT NULL columns as NULL, so it is
    // bound as an empty text instead.
    Query& bind(const QVariant& value)
    {
        // An empty text is stored as one, never as NULL.
        const bool null_text = value.typeId() == QMetaType::QString && value.toString().isNull();
        query_.addBindValue(null_text ? QVariant(QStringLiteral("")) : value);
        return *this;
    }

    // Returns a reference to the Query's own QSqlQuery, so the Query must stay alive while the
    // rows are read; with_state and table keep it in a named variable for that reason.
    QSqlQuery& run()
    {
        if (!query_.exec())
            fail();
        return query_;
    }

private:
    // Turns the driver's error text into StoreUnavailable, which the delivery treats as "try again
    // later".
    [[noreturn]] void fail() const
    {
        throw StoreUnavailable(query_.lastError().text().toStdString());
    }

    QSqlQuery query_;
};

// Only the driver name "sqlite" selects SQLite; any other value goes to the PostgreSQL driver.
ScoreStore::ScoreStore(const StoreConfig& config)
    : connection_(unique_connection_name()), sqlite_(config.driver == QLatin1StringView("sqlite"))
{
    // Registered under the store's unique name, which every later database(connection_) call looks
    // up.
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite_ ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                connection_);
    if (sqlite_) {
        keep_to_owner(config.path);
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
    // isValid is false when Qt could not load the driver plugin named above, so this case is told
    // apart from a failed open.
    if (!db.isValid())
        throw StoreUnavailable("the Qt SQL driver for " + config.driver.toStdString() + " is not installed");
    if (!db.open())
        throw StoreUnavailable(db.lastError().text().toStdString());
    if (!sqlite_) {
        // PostgreSQL would tell of every table that exists already, on the
        // standard error the moderator reads the keeper's own words from.
        QSqlQuery quiet(db);
        if (!quiet.exec(QStringLiteral("SET client_min_messages TO WARNING")))
            throw StoreUnavailable(quiet.lastError().text().toStdString());
    }
    // The tables are made under in_transaction, so PostgreSQL's writers lock keeps two first runs
    // apart. The work returns true so that its statements commit.
    in_transaction([this] {
        make_tables();
        return true;
    });
}

// Looks at the store as it is before anything runs: on a new store has_table is false, so neither
// migration is added, and CREATE TABLE makes the full schema.
void ScoreStore::make_tables()
{
    QSqlDatabase db = database(connection_);
    const bool has_table = db.tables().contains(QStringLiteral("submissions"));
    const bool older_store =
        has_table && !db.record(QStringLiteral("submissions")).contains(QStringLiteral("name_key"));
    const bool without_records =
        has_table && !db.record(QStringLiteral("submissions")).contains(QStringLiteral("record_check"));
    // Statements that make tables take no values, and PostgreSQL cannot
    // prepare them.
    QStringList statements =
        schema(sqlite_ ? QStringLiteral("INTEGER PRIMARY KEY") : QStringLiteral("BIGSERIAL PRIMARY KEY"));
    // The columns are added before name_key_index is appended, because the index covers name_key.
    if (older_store)
        statements += name_key_column;
    if (without_records)
        statements += record_columns;
    statements.append(name_key_index);
    for (const QString& statement : statements) {
        QSqlQuery make(db);
        if (!make.exec(statement))
            throw StoreUnavailable(make.lastError().text().toStdString());
    }
    // Only an older store has rows whose name_key is still the default ''. A new store, or one
    // that already had the column, needs no backfill.
    if (!older_store)
        return;
    // Every key is read first and written afterwards, so no UPDATE runs on this connection while
    // the SELECT is still being walked.
    QList<std::pair<qint64, QString>> keys;
    Query select(connection_, QStringLiteral("SELECT id, name FROM submissions"));
    QSqlQuery& names = select.run();
    while (names.next())
        keys.append({names.value(0).toLongLong(), name_key(names.value(1).toString())});
    for (const auto& [id, key] : keys)
        Query(connection_, QStringLiteral("UPDATE submissions SET name_key = ? WHERE id = ?")).bind(key).bind(id).run();
}

// Runs `work` as one transaction that writes from its first statement on:
// committed when it returns true, rolled back when it returns false or
// throws. SQLite's deferred transaction would start as a reader and fail at
// once, without waiting, when two deliveries both want to write; one that
// begins as the writer waits for the other (the busy timeout). PostgreSQL's
// writers take the same turns through a lock of the keeper's own, so two
// first runs do not both make the tables, nor two deliveries of one mail
// both keep it.
bool ScoreStore::in_transaction(const std::function<bool()>& work)
{
    // Statements here carry no bound values, so a plain QSqlQuery runs them without a prepared
    // Query.
    QSqlDatabase db = database(connection_);
    const auto run = [&db](const QString& statement) {
        QSqlQuery query(db);
        if (!query.exec(statement))
            throw StoreUnavailable(query.lastError().text().toStdString());
    };
    run(sqlite_ ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    try {
        // The lock is taken inside the transaction, and a transaction-level advisory lock is
        // released by PostgreSQL at COMMIT or ROLLBACK, so no step frees it by hand.
        if (!sqlite_)
            run(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(writers_lock));
        // A false result is a chosen outcome rather than an error: the work's writes are undone
        // and the caller sees false (add_mail for a known mail, copy_from on a store that is not
        // empty).
        if (!work()) {
            run(QStringLiteral("ROLLBACK"));
            return false;
        }
        run(QStringLiteral("COMMIT"));
    } catch (...) {
        // This also catches a failed COMMIT. The ROLLBACK's own result is ignored, so the first
        // exception is the one rethrown.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    return true;
}

// The QSqlDatabase copy made by database() is a temporary that is destroyed at the end of this
// statement, so no copy is still alive when removeDatabase runs.
ScoreStore::~ScoreStore()
{
    database(connection_).close();
    QSqlDatabase::removeDatabase(connection_);
}

// True as soon as one row exists; the result holds one row or none, since message_id is the
// primary key.
bool ScoreStore::knows_mail(const QString& message_id)
{
    return Query(connection_, QStringLiteral("SELECT 1 FROM mails WHERE message_id = ?"))
        .bind(message_id)
        .run()
        .next();
}

// Counts the mails from this sender received at or after `since`. The time is compared as UTC
// text; a query that returns no row gives 0.
int ScoreStore::mails_from_since(const QString& sender, const QDateTime& since)
{
    Query statement(connection_, QStringLiteral("SELECT COUNT(*) FROM mails WHERE sender = ? AND received >= ?"));
    QSqlQuery& counted = statement.bind(sender).bind(utc_text(since)).run();
    return counted.next() ? counted.value(0).toInt() : 0;
}

// Compares by name_key, so a name that differs from `name` only by lookalike or undrawn characters
// counts as the same name. Only approved entries are considered.
bool ScoreStore::holds_at_least(Mode mode, const QString& name, qint64 points)
{
    return Query(connection_, QStringLiteral("SELECT 1 FROM submissions WHERE mode = ? AND name_key = ? AND points >= ?"
                                             " AND state = 'approved'"))
        .bind(mode_name(mode))
        .bind(name_key(name))
        .bind(points)
        .run()
        .next();
}

// knows_mail is asked inside the transaction, after the writer lock or SQLite's immediate begin.
// When two deliveries of one Message-ID race, the second sees the first's committed row and rolls
// back with false.
bool ScoreStore::add_mail(const QString& message_id, const QString& sender, const QDateTime& received,
                          const QList<Submission>& entries)
{
    return in_transaction([&] {
        if (knows_mail(message_id))
            return false;
        Query(connection_, QStringLiteral("INSERT INTO mails (message_id, received, sender) VALUES (?, ?, ?)"))
            .bind(message_id)
            .bind(utc_text(received))
            .bind(sender)
            .run();
        // Each entry is stored with the mail's Message-ID, received time and sender, not its own
        // fields of those names. Its `id` is not bound, so the database numbers it.
        for (const Submission& entry : entries) {
            Query(connection_,
                  QStringLiteral("INSERT INTO submissions (message_id, received, sender, version, color_depth,"
                                 " mode, points, name, country, state, reason, name_key, record_check, moves,"
                                 " game_seconds, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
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
                .bind(name_key(entry.name))
                .bind(entry.record_check)
                .bind(entry.moves)
                .bind(entry.game_seconds)
                .bind(QString::fromLatin1(entry.record.toBase64()))
                .run();
        }
        return true;
    });
}

// Ordered by id, which is the order in which the entries were stored.
QList<Submission> ScoreStore::with_state(const QString& state)
{
    Query statement(connection_,
                    QStringLiteral("SELECT %1 FROM submissions WHERE state = ? ORDER BY id").arg(submission_columns));
    return submissions(statement.bind(state).run());
}

QList<qint64> ScoreStore::change_state(const QList<qint64>& ids, const QStringList& from, const QString& to,
                                       const QString& reason)
{
    // One placeholder for each `from` state: {"pending", "rejected"} gives "?,?", so the update
    // ends in "state IN (?,?)".
    const QString states = QStringList(from.size(), QStringLiteral("?")).join(u',');
    const QString update = QStringLiteral("UPDATE submissions SET state = ?%1 WHERE id = ? AND state IN (%2)")
                               .arg(reason.isNull() ? QString() : QStringLiteral(", reason = ?"), states);
    QList<qint64> moved;
    // The work always returns true; a failing statement throws instead, and the whole batch of
    // moves is rolled back.
    in_transaction([&] {
        for (qint64 id : ids) {
            Query statement(connection_, update);
            // The bind order follows the statement text: the new state, the reason when one is
            // given, the id, then each `from` state.
            statement.bind(to);
            if (!reason.isNull())
                statement.bind(reason);
            statement.bind(id);
            for (const QString& state : from)
                statement.bind(state);
            // An id that does not exist, or whose state is not among `from`, changes no row and is
            // left out of the result.
            if (statement.run().numRowsAffected() > 0)
                moved.append(id);
        }
        return true;
    });
    return moved;
}

// Because rows come best first, the first row seen for a name_key is that name's best entry. For
// example, with A 950 (id 7), a lookalike of A 900 (id 3) and B 900 (id 2), and rows = 2, the
// result is A 950 then B 900; the lookalike is skipped.
QList<PublishedEntry> ScoreStore::table(Mode mode, int rows)
{
    // Walks down the ranking until enough different names are seen; the
    // index keeps that short however many entries there are.
    Query statement(connection_, QStringLiteral("SELECT name, country, points, name_key, id, record_check, record"
                                                          " FROM submissions WHERE mode = ? AND state = 'approved'"
                                                          " ORDER BY points DESC, id"));
    QSqlQuery& ranked = statement.bind(mode_name(mode)).run();
    QList<PublishedEntry> best;
    QSet<QString> keys;
    // The loop stops at `rows` entries or at the end of the results; rows ≤ 0 gives an empty list.
    while (best.size() < rows && ranked.next()) {
        const QString key = ranked.value(3).toString();
        if (keys.contains(key))
            continue;
        keys.insert(key);
        PublishedEntry entry;
        entry.row.name = ranked.value(0).toString();
        entry.row.country = ranked.value(1).toString();
        entry.row.points = qint32(ranked.value(2).toLongLong());
        entry.id = ranked.value(4).toLongLong();
        // The record is decoded only for an entry whose check says "verified"; for any other entry
        // verified_record stays empty.
        if (ranked.value(5).toString() == QLatin1StringView("verified"))
            entry.verified_record = QByteArray::fromBase64(ranked.value(6).toString().toLatin1());
        best.append(entry);
    }
    return best;
}

// Looks only at mails. add_mail writes every entry together with its mail.
bool ScoreStore::is_empty()
{
    return !Query(connection_, QStringLiteral("SELECT 1 FROM mails")).run().next();
}

// Runs in this store's transaction; the source is only read, through its own connection.
qsizetype ScoreStore::copy_from(ScoreStore& source)
{
    qsizetype copied = 0;
    const bool done = in_transaction([&] {
        // Returning false rolls back and sets `done` to false, so the caller gets -1 and nothing
        // is written.
        if (!is_empty())
            return false;
        Query mails(source.connection_, QStringLiteral("SELECT message_id, received, sender FROM mails"));
        QSqlQuery& mail_rows = mails.run();
        while (mail_rows.next()) {
            // The values are bound exactly as they were read, so the received text and the sender
            // arrive unchanged.
            Query(connection_, QStringLiteral("INSERT INTO mails (message_id, received, sender) VALUES (?, ?, ?)"))
                .bind(mail_rows.value(0))
                .bind(mail_rows.value(1))
                .bind(mail_rows.value(2))
                .run();
        }
        Query entries(source.connection_, QStringLiteral("SELECT %1 FROM submissions ORDER BY id").arg(submission_columns));
        QSqlQuery& entry_rows = entries.run();
        while (entry_rows.next()) {
            // "?, " repeated 16 times followed by "?" gives 17 placeholders: the 16 copied columns
            // with their ids, then name_key.
            Query insert(connection_, QStringLiteral("INSERT INTO submissions (%1, name_key) VALUES (%2?)")
                                          .arg(submission_columns,
                                               QStringLiteral("?, ").repeated(submission_column_count)));
            for (int column = 0; column < submission_column_count; ++column)
                insert.bind(entry_rows.value(column));
            // Column 8 of submission_columns is name. The key is computed again here, not copied
            // from the source.
            insert.bind(name_key(entry_rows.value(8).toString())).run();
            ++copied;
        }
        // PostgreSQL numbers the next entry after the copied ones.
        if (!sqlite_) {
            // setval with false makes the next nextval return the given value. If the copied ids
            // end at 40, the next entry is numbered 41; with no entries, COALESCE gives 0 + 1 = 1.
            Query(connection_, QStringLiteral("SELECT setval(pg_get_serial_sequence('submissions', 'id'),"
                                              " (SELECT COALESCE(MAX(id), 0) + 1 FROM submissions), false)"))
                .run();
        }
        return true;
    });
    return done ? copied : -1;
}

}  // namespace lumbra::keeper
