// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// What a keeper's host pays: one delivery as the mail server runs it (config,
// store, rules, one transaction), and one publish of both pages from a store
// holding a million approved entries per mode by 200 000 different names.
#include "keeper_program.h"
#include "score_store.h"
#include "unicode_names.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <random>

namespace lumbra::keeper {
namespace {

// A keeper whose store and published pages both live in one temporary folder, removed with the
// object; the publish benchmark relies on the store being named scores.sqlite in that folder.
struct BenchKeeper {
    QTemporaryDir folder;
    QString config;

    BenchKeeper()
    {
        config = folder.filePath(QStringLiteral("keeper.conf"));
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        // The config names the store file and the web root; each run below passes this file with
        // --config, so no run reads any other configuration.
        QTextStream(&file) << "[store]\npath = " << folder.filePath(QStringLiteral("scores.sqlite"))
                           << "\n[pages]\nweb_root = " << folder.path() << "\n";
    }

    // Runs the keeper in process with `input` as its standard input, its output collected into a
    // string that is thrown away, and its error messages ignored; the caller sees only the exit
    // status, where anything but 0 counts as a failure.
    int run(const QStringList& arguments, const QByteArray& input = QByteArray()) const
    {
        // A copy, since the buffer reads from a non-const byte array.
        QByteArray bytes = input;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QString text;
        QTextStream out(&text);
        KeeperIo io{in, out, [](const QString&) {}};
        return run_keeper(QStringList{QStringLiteral("--config"), config} + arguments, io);
    }
};

// A quoted-printable Latin-1 score mail with two entries; `number` goes into the Message-ID, the
// sender and the names, so no two deliveries of one run carry the same message.
QByteArray score_mail(int number)
{
    return QStringLiteral("Message-ID: <%1@bench.example>\r\nFrom: p%1@example.net\r\n"
                          "Subject: regular Lumbra 2.1 highscore\r\nMIME-Version: 1.0\r\n"
                          "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          "regular mode highscore\r\nVersion: 2.51\r\nColor Depth: 24\r\n"
                          "__________________________________\r\np%1@example.net\r\n"
                          "1250 points  by J=F6rg %1 from Norway\r\n980 points  by Bo %1 from Norway\r\n")
        .arg(number)
        .toLatin1();
}

void deliver_one_mail(benchmark::State& state)
{
    // Made once outside the timed loop, so the store keeps every earlier delivery and later
    // iterations deliver into a growing store.
    const BenchKeeper keeper;
    int number = 0;
    for (auto _ : state) {
        if (keeper.run({QStringLiteral("deliver")}, score_mail(++number)) != 0)
            state.SkipWithError("the delivery failed");
    }
}
BENCHMARK(deliver_one_mail)->Unit(benchmark::kMillisecond);

// Writes `per_mode` approved entries for each of the two modes straight into the store's table, in
// one transaction, from a fixed seed so every run holds the same data; with 1,000,000 per mode and
// 200,000 names, each name has about five entries per mode.
void fill(const QString& path, int per_mode)
{
    StoreConfig config;
    config.path = path;
    { ScoreStore make_tables(config); }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    // Without one transaction each insert would commit on its own.
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO submissions (message_id, received, sender, version, color_depth,"
                                  " mode, points, name, country, state, reason, name_key)"
                                  " VALUES (?, '2026-12-12T12:00:00Z', 's@example.net', '2.51', '24', ?, ?, ?, 'X',"
                                  " 'approved', '', ?)"));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> points(1, 100000);
    std::uniform_int_distribution<int> name(1, 200000);
    for (const char* mode : {"regular", "difficult"}) {
        for (int i = 0; i < per_mode; ++i) {
            insert.bindValue(0, QStringLiteral("m%1").arg(i));
            insert.bindValue(1, QString::fromLatin1(mode));
            insert.bindValue(2, points(random));
            const QString player = QStringLiteral("Player %1").arg(name(random));
            insert.bindValue(3, player);
            insert.bindValue(4, name_key(player));
            insert.exec();
        }
    }
    db.commit();
    db.close();
    // The handle is let go before the connection is removed, since Qt warns when a removed
    // connection is still held.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

void publish_from_a_million_entries_per_mode(benchmark::State& state)
{
    const BenchKeeper keeper;
    // The two million rows are written before the loop, so only the publishes are timed.
    fill(keeper.folder.filePath(QStringLiteral("scores.sqlite")), 1000000);
    for (auto _ : state) {
        if (keeper.run({QStringLiteral("publish")}) != 0)
            state.SkipWithError("the publish failed");
    }
}
BENCHMARK(publish_from_a_million_entries_per_mode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbra::keeper

int main(int argc, char** argv)
{
    // Qt's SQL drivers and file classes expect an application object, made before any benchmark
    // runs.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
