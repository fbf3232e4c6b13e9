// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace lumbra {

// Turns the ways a desktop ends a program into one call on the event loop:
// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, a terminal closing, a
// service manager stopping the user's programs) and the session manager's
// request to save before the session ends. A signal handler may do almost
// nothing safely, so it only writes a byte into a socket pair; a notifier
// reads it on the event loop, where the program's own code may run.
class ShutdownRequests : public QObject {
    Q_OBJECT

public:
    // Catches the signals from now on. One that arrives before listen()
    // waits in the socket and is answered as soon as the event loop runs.
    // A signal the program was started with ignored (nohup) stays ignored.
    ShutdownRequests();
    // Gives the signals back the handling they had before.
    ~ShutdownRequests() override;

    ShutdownRequests(const ShutdownRequests&) = delete;
    ShutdownRequests& operator=(const ShutdownRequests&) = delete;

    // From now on the first request, of whichever kind, calls `shut_down`;
    // every later one is ignored.
    void listen(std::function<void()> shut_down);

    // The signals that end the program this way.
    static constexpr std::array<int, 3> stop_signals{SIGTERM, SIGINT, SIGHUP};

private:
    void take_signals();
    void request();

    std::array<int, 2> sockets_{-1, -1};
    std::array<struct sigaction, stop_signals.size()> previous_{};
    std::array<bool, stop_signals.size()> caught_{};
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> shut_down_;
    bool requested_ = false;
};

}  // namespace lumbra
