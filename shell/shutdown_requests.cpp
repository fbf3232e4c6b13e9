// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shutdown_requests.h"

#include "assertion.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumbra {
namespace {

// The socket the handler writes to; -1 while no ShutdownRequests exists.
volatile std::sig_atomic_t signal_socket = -1;

extern "C" void note_signal(int /*number*/)
{
    const int saved_errno = errno;
    const char byte = 1;
    // A full socket already holds a request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signal_socket, &byte, 1);
    errno = saved_errno;
}

}  // namespace

ShutdownRequests::ShutdownRequests()
{
    LUMBRA_ASSERT(signal_socket == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_.data()) != 0) {
        // Without the socket the signals keep their default handling.
        sockets_ = {-1, -1};
        return;
    }
    signal_socket = sockets_[0];
    for (std::size_t i = 0; i < stop_signals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = note_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(stop_signals[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        caught_[i] = ::sigaction(stop_signals[i], &action, nullptr) == 0;
    }
}

ShutdownRequests::~ShutdownRequests()
{
    for (std::size_t i = 0; i < stop_signals.size(); ++i) {
        if (caught_[i]) {
            ::sigaction(stop_signals[i], &previous_[i], nullptr);
        }
    }
    if (sockets_[0] != -1) {
        signal_socket = -1;
        ::close(sockets_[0]);
        ::close(sockets_[1]);
    }
}

void ShutdownRequests::listen(std::function<void()> shut_down)
{
    shut_down_ = std::move(shut_down);
    if (sockets_[1] != -1 && notifier_ == nullptr) {
        notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ShutdownRequests::take_signals);
    }
    // The session manager wants everything saved before the session ends;
    // the program saves it as it does when it ends.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, &ShutdownRequests::request,
                Qt::UniqueConnection);
    }
}

void ShutdownRequests::take_signals()
{
    std::array<char, 64> bytes{};
    while (::read(sockets_[1], bytes.data(), bytes.size()) > 0) {
    }
    request();
}

void ShutdownRequests::request()
{
    if (requested_ || !shut_down_) {
        return;
    }
    requested_ = true;
    shut_down_();
}

}  // namespace lumbra
