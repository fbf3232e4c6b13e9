// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_fixture.h"

#include "keeper_program.h"
#include "mail_message.h"
#include "mail_with_files.h"
#include "score_mail.h"
#include "score_page.h"
#include "score_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace lumbra::keeper::testing_keeper {
namespace {

// Quoted-printable encoding of a whole body. CR, LF and printable ASCII other than '=' pass
// through unchanged; every other byte becomes '=' and two uppercase hex digits. For example, 0xF6
// becomes "=F6", '=' becomes "=3D" and a tab becomes "=09". No line is broken.
QByteArray quoted_printable(const QByteArray& body)
{
    QByteArray encoded;
    for (const char c : body) {
        // Unsigned, so bytes from 0x80 up compare as high values and print as two hex digits;
        // rightJustified pads 0x07 to "07".
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || (byte >= 32 && byte < 127 && c != '='))
            encoded += c;
        else
            encoded += '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
    }
    return encoded;
}

QByteArray base64_lines(const QByteArray& body)
{
    // Base64 of the whole body, cut into 76-character lines, each ending in CRLF.
    const QByteArray encoded = body.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return lines;
}

}  // namespace

score entry(qint32 points, const QString& name, const QString& country)
{
    score row;
    row.points = points;
    row.name = name;
    row.country = country;
    return row;
}

QByteArray game_mail(bool regular_mode, const QList<score>& entries, const QString& country, const QString& address)
{
    // The version and the number go into the mail's head. The address is the first line after the
    // head, and each entry line takes the same country.
    QStringList body = score_mail_head(regular_mode, QStringLiteral("2.51"), 24);
    body.append(address);
    for (const score& row : entries)
        body.append(score_entry_line(row, country));
    const MailMessage message = score_mail(address, regular_mode, body,
                                           {QStringLiteral("scores@example.org"), QStringLiteral("archive@example.org")});
    // A fixed time, so the same arguments always give the same bytes; the redelivery test relies
    // on this.
    return mail_text(message, QDateTime(QDate(2026, 12, 12), QTime(12, 0), QTimeZone::utc()));
}

QByteArray reencoded(const QByteArray& mail, const char* encoding)
{
    // Splits at the first blank line. The head keeps its last CRLF (split + 2) and the body starts
    // after all four bytes, so adding "\r\n" back restores the blank line.
    const qsizetype split = mail.indexOf("\r\n\r\n");
    QByteArray head = mail.left(split + 2);
    const QByteArray body = mail.mid(split + 4);
    head.replace("Content-Transfer-Encoding: 8bit", QByteArray("Content-Transfer-Encoding: ") + encoding);
    // Only "base64" picks base64; any other encoding name gets quoted-printable.
    return head + "\r\n" + (QByteArray(encoding) == "base64" ? base64_lines(body) : quoted_printable(body));
}

QByteArray with_message_id(const QByteArray& mail, const QString& message_id)
{
    // Put before every other header.
    return "Message-ID: <" + message_id.toUtf8() + ">\r\n" + mail;
}

QByteArray with_records(const QByteArray& mail, const QList<std::pair<int, QByteArray>>& records)
{
    QList<MailPart> parts;
    for (const auto& [line, record] : records)
        parts.append({record_part_name(line), record});
    return mail_with_parts(mail, parts);
}

// A new, empty database on the test's PostgreSQL server.
static StoreConfig fresh_postgresql_database(int port)
{
    // Counts up for the whole process, so each fixture gets its own keeper_test_N database; any
    // database left under that name is dropped before it is created again.
    static int count = 0;
    StoreConfig store;
    store.driver = QStringLiteral("postgresql");
    store.host = QStringLiteral("127.0.0.1");
    store.port = port;
    store.user = QStringLiteral("lumbra");
    store.database = QStringLiteral("keeper_test_%1").arg(++count);
    {
        // Opened in an inner block so the handle is destroyed before removeDatabase; Qt warns
        // about removing a connection that is still in use.
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-server"));
        server.setHostName(store.host);
        server.setPort(port);
        server.setUserName(store.user);
        server.setDatabaseName(QStringLiteral("postgres"));
        EXPECT_TRUE(server.open()) << server.lastError().text().toStdString();
        QSqlQuery(server).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + store.database);
        QSqlQuery create(server);
        EXPECT_TRUE(create.exec(QStringLiteral("CREATE DATABASE ") + store.database))
            << create.lastError().text().toStdString();
        server.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-server"));
    return store;
}

KeeperFixture::KeeperFixture() : config_path_(folder_.filePath(QStringLiteral("keeper.conf")))
{
    // The web root must exist, since every config written here names it.
    QDir(folder_.path()).mkdir(QStringLiteral("www"));
    // Zero when the variable is unset or not a number, and then the test uses a SQLite file in the
    // temporary folder.
    const int postgresql_port = qEnvironmentVariableIntValue("LUMBRA_KEEPER_POSTGRESQL_PORT");
    if (postgresql_port > 0) {
        store_ = fresh_postgresql_database(postgresql_port);
    } else {
        store_.path = path(QStringLiteral("scores.sqlite"));
    }
    configure();
}

StoreConfig KeeperFixture::unreachable_store() const
{
    StoreConfig store = store_;
    // Under keeper.conf, which is a file, so SQLite cannot create it; port 1 serves the PostgreSQL
    // driver. Nothing changes until configure_store writes it.
    store.path = path(QStringLiteral("keeper.conf/scores.sqlite"));  // a file, not a folder
    store.port = 1;  // nothing listens there
    return store;
}

void KeeperFixture::configure_store(const StoreConfig& store)
{
    store_ = store;
    configure();
}

void KeeperFixture::configure(const QString& extra_lines)
{
    QFile file(config_path_);
    // Truncated on every call, so extra lines from an earlier call are gone.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&file);
    // Every store field is written whatever the driver; the extra lines come after the [pages]
    // web_root line.
    out << "# written by the test\n[store]\ndriver = " << store_.driver << "\npath = " << store_.path
        << "\nhost = " << store_.host << "\nport = " << store_.port << "\ndatabase = " << store_.database
        << "\nuser = " << store_.user << "\n[pages]\nweb_root = " << path(QStringLiteral("www")) << "\n"
        << extra_lines << "\n";
}

KeeperRun KeeperFixture::keeper(const QStringList& arguments, const QByteArray& input, const QDateTime& now)
{
    QByteArray in_bytes = input;
    // The mail bytes become the program's input stream.
    QBuffer in(&in_bytes);
    in.open(QIODevice::ReadOnly);
    QString out_text;
    QTextStream out(&out_text);
    KeeperRun run;
    // Log lines are collected through the callback, one list entry per line.
    KeeperIo io{in, out, [&run](const QString& line) { run.log.append(line); }, now};
    run.code = run_keeper(QStringList{QStringLiteral("--config"), config_path_} + arguments, io);
    // Flushed so the buffered text reaches out_text before it is copied.
    out.flush();
    run.out = out_text;
    return run;
}

QStringList KeeperFixture::kept(const QString& state) const
{
    ScoreStore store(store_);
    QStringList found;
    for (const Submission& s : store.with_state(state))
        found.append(QStringLiteral("%1 %2 / %3").arg(s.points).arg(s.name, s.country));
    return found;
}

std::optional<QList<score>> KeeperFixture::page_rows(const char* page) const
{
    QFile file(QDir(path(QStringLiteral("www"))).filePath(QString::fromLatin1(page)));
    // No page file yet means std::nullopt, not an empty table.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read_web_table(QString::fromUtf8(file.readAll()).split(u'\n'));
}

}  // namespace lumbra::keeper::testing_keeper
