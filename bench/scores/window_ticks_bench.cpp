// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// How freely the window's event loop runs while the high-score dialog talks
// to the network: a mail waiting on a relay that falls silent after DATA, and
// a page that never ends. Reported as "largest_gap_ms", the largest gap
// between two ticks of a 10 ms timer, which a painting window would feel; it
// should stay well under 100 ms on an idle machine. The tests bound it only
// where a window that waited on the network itself would reach (seconds), so
// that they hold on a busy machine.

#include "local_server.h"
#include "score_page_fetcher.h"
#include "smtp_client.h"
#include "tick_gaps.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

namespace lumbra {
namespace {

void needs_event_loop()
{
    static int argc = 1;
    static char name[] = "lumbra_scores_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        static QCoreApplication application(argc, argv);
    }
}

void BM_WindowTicksWhileTheRelayStalls(benchmark::State& state)
{
    needs_event_loop();
    const auto relay = testing_servers::start_stalling_relay(QStringLiteral("data"));
    if (!relay->ready()) {
        state.SkipWithError("no stalling relay");
        return;
    }
    SmtpClient client;
    SmtpSettings settings;
    settings.relay_host = QStringLiteral("127.0.0.1");
    settings.relay_port = relay->port();
    settings.helo_name = QStringLiteral("lumbra-bench");
    settings.reply_limit = std::chrono::seconds(1);
    client.set_settings(settings);
    qint64 largest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&client, &SmtpClient::finished, &loop, &QEventLoop::quit);
        const testing_app::TickGaps gaps;
        client.send({QStringLiteral("ann@example.org"),
                     {QStringLiteral("keeper@example.org")},
                     QStringLiteral("keeper@example.org"),
                     QStringLiteral("regular Lumbra 2.1 highscore"),
                     {QStringLiteral("150 points  by Ann from Peru")}},
                    QDateTime::currentDateTime());
        loop.exec();
        largest = std::max(largest, gaps.largest_ms());
    }
    state.counters["largest_gap_ms"] = double(largest);
}
BENCHMARK(BM_WindowTicksWhileTheRelayStalls)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WindowTicksWhileAnEndlessPageIsFetched(benchmark::State& state)
{
    needs_event_loop();
    const auto server = testing_servers::start_endless_web_server();
    if (!server->ready()) {
        state.SkipWithError("no endless page server");
        return;
    }
    QTemporaryDir folder;
    ScorePageFetcher fetcher;
    fetcher.set_folder(folder.path());
    fetcher.set_time_limit(std::chrono::seconds(10));
    qint64 largest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&fetcher, &ScorePageFetcher::fetched, &loop, &QEventLoop::quit);
        const testing_app::TickGaps gaps;
        fetcher.fetch(QUrl(server->url(QStringLiteral("regular.htm"))), QStringLiteral("regular_scores.htm"));
        loop.exec();
        largest = std::max(largest, gaps.largest_ms());
    }
    state.counters["largest_gap_ms"] = double(largest);
}
BENCHMARK(BM_WindowTicksWhileAnEndlessPageIsFetched)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbra
