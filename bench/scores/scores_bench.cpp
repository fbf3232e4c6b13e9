// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A game left running for days saves the hall of fame at every entry and at
// every quit, and reads and writes "posted.txt" at every showing and post.
// Each benchmark runs 10,000 loads and saves in one process and reports, as
// "heap_growth_kb", how much more heap is in use after them than after the
// first thousand, by which Qt's own caches (settings files, locale) are
// filled: it must stay near zero, whatever the time per round.

#include "hall_of_fame.h"
#include "posted_record.h"

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include <malloc.h>

namespace lumbra {
namespace {

constexpr int rounds = 10000;
constexpr int warm_up_rounds = 1000;

// The bytes of heap the program holds now.
double heap_in_use()
{
    return double(mallinfo2().uordblks);
}

void report_growth(benchmark::State& state, double after_warm_up)
{
    state.counters["heap_growth_kb"] = (heap_in_use() - after_warm_up) / 1024.0;
}

void BM_HallOfFameLoadAndSave(benchmark::State& state)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    double after_warm_up = -1;
    int round = 0;
    for (auto _ : state) {
        HallOfFame hall;
        hall.load();
        // Every round a new best entry, so each save merges and writes.
        hall.insert(0, 1000 + round, QStringLiteral("Player %1").arg(round));
        benchmark::DoNotOptimize(hall.save());
        if (++round == warm_up_rounds)
            after_warm_up = heap_in_use();
    }
    report_growth(state, after_warm_up);
}
BENCHMARK(BM_HallOfFameLoadAndSave)->Iterations(rounds)->Unit(benchmark::kMicrosecond);

void BM_PostedRecordReadAndWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("posted.txt"));
    double after_warm_up = -1;
    int round = 0;
    for (auto _ : state) {
        QStringList record = read_posted_record(path).value_or(QStringList());
        // A record of a long career: it holds at most the last hundred keys.
        record.append(QStringLiteral("%1 J\u00f6rg %1").arg(round));
        if (record.size() > 100)
            record.removeFirst();
        benchmark::DoNotOptimize(write_posted_record(path, record));
        if (++round == warm_up_rounds)
            after_warm_up = heap_in_use();
    }
    report_growth(state, after_warm_up);
}
BENCHMARK(BM_PostedRecordReadAndWrite)->Iterations(rounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbra

BENCHMARK_MAIN();
