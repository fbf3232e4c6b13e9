// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Signals that end the program become one call on the event loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QSessionManager>

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>

#include "shutdown_requests.h"

namespace lumbra {
namespace {

// Runs the event loop until `calls` is at least one, for two seconds at most,
// and a little longer, so a second call would be seen too.
void run_event_loop(const int& calls)
{
    QElapsedTimer waited;
    waited.start();
    while (calls == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Every stop signal, and all of them at once, end in one call, made on the
// event loop rather than inside the handler.
TEST(ShutdownRequests, SignalsAreAnsweredOnceOnTheEventLoop)
{
    for (const int first : ShutdownRequests::stop_signals) {
        SCOPED_TRACE(first);
        ShutdownRequests requests;
        int calls = 0;
        requests.listen([&calls] { ++calls; });
        std::raise(first);
        for (const int again : ShutdownRequests::stop_signals) {
            std::raise(again);
        }
        EXPECT_EQ(calls, 0);
        run_event_loop(calls);
        EXPECT_EQ(calls, 1);
    }
}

// The session manager's request to save before the session ends runs the
// shutdown at once, while the manager waits, and counts as the one request.
TEST(ShutdownRequests, TheSessionManagersCommitDataRequestShutsDownOnce)
{
    ShutdownRequests requests;
    int calls = 0;
    requests.listen([&calls] { ++calls; });
    // Only the platform makes a session manager; the handler never reads it,
    // so the test emits the application's own signal with a stand-in.
    alignas(QSessionManager) std::byte stand_in[sizeof(QSessionManager)]{};
    const QMetaMethod commit_data = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(commit_data.invoke(QCoreApplication::instance(), Qt::DirectConnection,
                                       QGenericArgument("QSessionManager&", stand_in)));
        EXPECT_EQ(calls, 1);
    }
    std::raise(SIGTERM);
    run_event_loop(calls);
    EXPECT_EQ(calls, 1);
}

// A signal during start-up is not lost: it is answered once the program
// listens.
TEST(ShutdownRequests, ASignalBeforeListeningWaitsForIt)
{
    ShutdownRequests requests;
    std::raise(SIGTERM);
    int calls = 0;
    requests.listen([&calls] { ++calls; });
    run_event_loop(calls);
    EXPECT_EQ(calls, 1);
}

// A program started with a signal ignored (nohup) keeps ignoring it; each
// signal gets its old handling back when the requests end.
TEST(ShutdownRequests, LeavesAnIgnoredSignalIgnoredAndRestoresTheOldHandling)
{
    const auto old_hup = std::signal(SIGHUP, SIG_IGN);
    {
        ShutdownRequests requests;
        int calls = 0;
        requests.listen([&calls] { ++calls; });
        std::raise(SIGHUP);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(std::signal(SIGHUP, old_hup), SIG_IGN);
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

}  // namespace
}  // namespace lumbra
