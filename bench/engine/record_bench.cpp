// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Game records: their size and the time a keeper takes to replay one, per
// 1,000 moves, for games whose player thinks between moves while the
// timers tick on, as in the window.

#include <benchmark/benchmark.h>

#include <vector>

#include "record_replay.h"
#include "recorded_game.h"

namespace lumbra {
namespace {

struct RecordedSample {
    std::vector<GameRecord> records;
    std::vector<std::string> bytes;
    long moves = 0;
};

const RecordedSample& sample()
{
    static const RecordedSample recorded = [] {
        RecordedSample s;
        const engine_test::RecordedGames played(
            {.regular = true, .seed = 3, .games = 20, .idle_ticks = true});
        s.records = played.records;
        for (std::size_t g = 0; g < played.records.size(); ++g) {
            s.bytes.push_back(encode_record(played.records[g]));
            s.moves += played.moves[g];
        }
        return s;
    }();
    return recorded;
}

void record_size_and_writing(benchmark::State& state)
{
    const RecordedSample& s = sample();
    std::size_t total = 0;
    for (const std::string& bytes : s.bytes) {
        total += bytes.size();
    }
    for (auto _ : state) {
        for (const GameRecord& record : s.records) {
            benchmark::DoNotOptimize(encode_record(record));
        }
    }
    state.counters["bytes_per_1000_moves"] = static_cast<double>(total) * 1000.0 / static_cast<double>(s.moves);
    state.counters["moves_per_game"] = static_cast<double>(s.moves) / static_cast<double>(s.records.size());
}
BENCHMARK(record_size_and_writing)->Unit(benchmark::kMillisecond);

// What a keeper does with a record: read it and replay it to the end.
void reading_and_replay(benchmark::State& state)
{
    const RecordedSample& s = sample();
    for (auto _ : state) {
        for (const std::string& bytes : s.bytes) {
            std::string reason;
            const auto record = decode_record(bytes, reason);
            benchmark::DoNotOptimize(replay_record(*record).points);
        }
    }
    state.counters["ms_per_1000_moves"] = benchmark::Counter(
        static_cast<double>(s.moves) / 1000.0 * 1e-3, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(reading_and_replay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbra
