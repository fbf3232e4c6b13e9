// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "local_server.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace lumbra::testing_servers {
namespace {

// The python3 first on the PATH of a build machine may lack Debian's modules.
const QString debian_python = QStringLiteral("/usr/bin/python3");

// Named by the build, not taken from __FILE__, which compiler caches and
// reproducible builds may make relative.
QString scripts_folder()
{
    // The build defines this folder; it serves as PYTHONPATH, so "mail_drop.MailDrop" can be
    // imported, and as the prefix of each script path passed below.
    return QStringLiteral(LUMBRA_TEST_SERVERS_DIR);
}

// Waits at most 200 ms for a connection; abort() then resets it at once rather than closing it
// gracefully.
bool accepts(quint16 port)
{
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), port);
    const bool connected = probe.waitForConnected(200);
    probe.abort();
    return connected;
}

}  // namespace

// Binding port 0 lets the system choose an unused port; the probe stops listening when it is
// destroyed on return, so the port is free for the server but not held for it.
quint16 free_port()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

LocalServer::LocalServer(const QStringList& python_arguments, quint16 port) : port_(port)
{
    // The child takes its environment only at start(), so it is set first: the test's own
    // environment plus three additions.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONPATH"), scripts_folder());
    // Unbuffered output reaches the pipe as soon as it is printed, so output() shows it while the
    // server still runs.
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));  // keeps the source tree clean
    process_.setProcessEnvironment(environment);
    // stderr, and so any Python traceback, also ends up in what output() returns.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(debian_python, python_arguments);
    if (!process_.waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(10000);
    // Polls every 50 ms for up to 10 s and stops early once the process has exited, as on a bad
    // script, leaving ready_ false; each probe adds up to 200 ms.
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        if (accepts(port_)) {
            ready_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

LocalServer::~LocalServer()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();  // SIGTERM to this server's own process id
    // The server gets 3 s to exit after terminate(); only then is it killed, and the second wait
    // keeps the QProcess from being destroyed while its child still runs.
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString LocalServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path);
}

QString LocalServer::output()
{
    // readAll() consumes the buffer, so a second call returns only the output that arrived since
    // the first.
    return QString::fromUtf8(process_.readAll());
}

std::unique_ptr<LocalServer> start_web_server(const QString& folder)
{
    const quint16 port = free_port();
    return std::make_unique<LocalServer>(
        QStringList{QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder, QString::number(port)},
        port);
}

std::unique_ptr<LocalServer> start_redirecting_web_server(const QString& folder)
{
    const quint16 port = free_port();
    return std::make_unique<LocalServer>(
        QStringList{scripts_folder() + QStringLiteral("/redirecting_host.py"), QString::number(port), folder}, port);
}

std::unique_ptr<LocalServer> start_endless_web_server()
{
    const quint16 port = free_port();
    return std::make_unique<LocalServer>(
        QStringList{scripts_folder() + QStringLiteral("/endless_page.py"), QString::number(port)}, port);
}

std::unique_ptr<LocalServer> start_silent_server()
{
    const quint16 port = free_port();
    return std::make_unique<LocalServer>(
        QStringList{scripts_folder() + QStringLiteral("/silent_server.py"), QString::number(port)}, port);
}

std::unique_ptr<LocalServer> start_stalling_relay(const QString& silent_after)
{
    const quint16 port = free_port();
    return std::make_unique<LocalServer>(
        QStringList{scripts_folder() + QStringLiteral("/stalling_relay.py"), QString::number(port), silent_after},
        port);
}

namespace {

// aiosmtpd with the given options, keeping mail as servers/mail_drop.py does.
std::unique_ptr<LocalServer> start_aiosmtpd(const QStringList& options, const QStringList& handler_arguments)
{
    const quint16 port = free_port();
    // aiosmtpd hands every argument after "-c CLASS" to the handler, so the options and the listen
    // address must come before it; "-n" stops it from trying to switch to the nobody user.
    return std::make_unique<LocalServer>(
        QStringList{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n")} + options +
            QStringList{QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-c"),
                        QStringLiteral("mail_drop.MailDrop")} +
            handler_arguments,
        port);
}

}  // namespace

std::unique_ptr<LocalServer> start_mail_relay(const QString& folder, const QStringList& refused, bool smtputf8,
                                              bool seven_bit)
{
    // The handler gets its arguments in this order: the optional "seven-bit" word, then the
    // folder, then each refused address.
    const QStringList extension = smtputf8 ? QStringList{QStringLiteral("-u")} : QStringList();
    const QStringList seven_bit_only = seven_bit ? QStringList{QStringLiteral("seven-bit")} : QStringList();
    return start_aiosmtpd(extension, seven_bit_only + QStringList{folder} + refused);
}

std::unique_ptr<LocalServer> start_starttls_mail_relay(const QString& folder, const QString& certificate,
                                                       const QString& key)
{
    return start_aiosmtpd({QStringLiteral("--tlscert"), certificate, QStringLiteral("--tlskey"), key}, {folder});
}

bool make_certificate(const QString& certificate, const QString& key)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
    // waitForFinished is false on a timeout or a failed start, and a crash's exit code means
    // nothing, hence all three checks.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

}  // namespace lumbra::testing_servers
