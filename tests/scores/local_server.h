// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real servers on 127.0.0.1 for the tests of the fetch and the mail: Debian's
// Python with its http.server and aiosmtpd, each on a free port, stopped by
// process id when the test ends.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumbra::testing_servers {

// A port on 127.0.0.1 that nothing listens on (at the moment of asking).
quint16 free_port();

class LocalServer {
public:
    // Starts Debian's python3 with the arguments and waits, a bounded time,
    // until the port accepts connections.
    LocalServer(const QStringList& python_arguments, quint16 port);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool ready() const { return ready_; }
    quint16 port() const { return port_; }
    QString url(const QString& path) const;
    // What the server wrote, for a failing test's message.
    QString output();

private:
    QProcess process_;
    quint16 port_;
    bool ready_ = false;
};

// Serves the files of a folder over HTTP; a missing file gives 404.
std::unique_ptr<LocalServer> start_web_server(const QString& folder);
// Serves the files of a folder, and answers /redirect/PATH with a redirect
// to /PATH.
std::unique_ptr<LocalServer> start_redirecting_web_server(const QString& folder);
// Answers every request with a page that never ends.
std::unique_ptr<LocalServer> start_endless_web_server();
// Accepts connections and never answers.
std::unique_ptr<LocalServer> start_silent_server();
// A mail relay that falls silent after the DATA command ("data") or after
// the mail's end ("end_of_data").
std::unique_ptr<LocalServer> start_stalling_relay(const QString& silent_after);
// A mail relay that keeps accepted mail in a folder (see servers/mail_drop.py)
// and refuses the recipients given; with `smtputf8` it offers SMTPUTF8, and
// with `seven_bit` it does not offer 8BITMIME.
std::unique_ptr<LocalServer> start_mail_relay(const QString& folder, const QStringList& refused = {},
                                              bool smtputf8 = false, bool seven_bit = false);
// A mail relay as above that offers STARTTLS with the given certificate and
// takes no mail before the client has started TLS.
std::unique_ptr<LocalServer> start_starttls_mail_relay(const QString& folder, const QString& certificate,
                                                       const QString& key);
// Makes a self-signed certificate and its key with openssl; false when that
// failed.
bool make_certificate(const QString& certificate, const QString& key);

}  // namespace lumbra::testing_servers
