// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// lumbra-keeper: keeps the scores the game mails in and publishes the score
// pages. See lumbra-keeper(8).
#include "keeper_program.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <sys/stat.h>
#include <syslog.h>

int main(int argc, char* argv[])
{
    // The store holds every player's mail address: what the keeper makes is
    // its user's alone. The pages are opened up for the web server one by one.
    umask(077);
    QCoreApplication application(argc, argv);
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QTextStream out(stdout);
    QTextStream err(stderr);
    openlog("lumbra-keeper", LOG_PID, LOG_MAIL);
    lumbra::keeper::KeeperIo io{input, out, [&err](const QString& line) {
                                    err << line << '\n';
                                    err.flush();
                                    syslog(LOG_INFO, "%s", line.toUtf8().constData());
                                }};
    return lumbra::keeper::run_keeper(application.arguments().mid(1), io);
}
