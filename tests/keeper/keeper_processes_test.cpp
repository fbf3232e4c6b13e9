// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The keeper as the mail server runs it: real lumbra-keeper processes, many
// at once, with the umask a mail server's command may have.
#include "keeper_fixture.h"

#include "qstring_printing.h"

#include <QFileInfo>
#include <QProcess>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace lumbra::keeper::testing_keeper {
namespace {

class KeeperProcesses : public KeeperFixture {
protected:
    // A keeper process that waits for its input.
    std::unique_ptr<QProcess> start(const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(LUMBRA_KEEPER_PROGRAM),
                       QStringList{QStringLiteral("--config"), config_path_} + arguments);
        EXPECT_TRUE(process->waitForStarted(30000));
        return process;
    }

    std::unique_ptr<QProcess> run(const QStringList& arguments, const QByteArray& input = QByteArray())
    {
        std::unique_ptr<QProcess> process = start(arguments);
        process->write(input);
        process->closeWriteChannel();
        EXPECT_TRUE(process->waitForFinished(30000));
        return process;
    }
};

// Fifty deliveries at once, into a store that none of them has made yet:
// each waits its turn, none asks the mail server to try again later. Each
// reads its mail from a file, so all run as soon as they are started.
TEST_F(KeeperProcesses, a_burst_of_parallel_deliveries_is_kept_whole)
{
    constexpr int burst = 50;
    std::vector<std::unique_ptr<QProcess>> deliveries;
    for (int i = 0; i < burst; ++i) {
        const QString mail_file = path(QStringLiteral("mail%1").arg(i));
        QFile mail(mail_file);
        ASSERT_TRUE(mail.open(QIODevice::WriteOnly));
        QList<score> nine;  // the most a game posts at once
        for (int r = 0; r < 9; ++r)
            nine.append(entry(1000 - r, QStringLiteral("P%1-%2").arg(i).arg(r)));
        mail.write(with_message_id(game_mail(true, nine, QStringLiteral("X"), QStringLiteral("p%1@example.net").arg(i)),
                                   QStringLiteral("%1@burst.example").arg(i)));
    }
    for (int i = 0; i < burst; ++i) {
        deliveries.push_back(std::make_unique<QProcess>());
        deliveries.back()->setStandardInputFile(path(QStringLiteral("mail%1").arg(i)));
        deliveries.back()->start(QStringLiteral(LUMBRA_KEEPER_PROGRAM),
                                 {QStringLiteral("--config"), config_path_, QStringLiteral("deliver")});
    }
    int kept_whole = 0;
    for (const auto& delivery : deliveries) {
        ASSERT_TRUE(delivery->waitForFinished(120000));
        EXPECT_EQ(delivery->exitCode(), 0) << delivery->readAllStandardError().toStdString();
        kept_whole += delivery->exitCode() == 0 ? 1 : 0;
    }
    EXPECT_EQ(kept_whole, burst);
    EXPECT_EQ(kept(QStringLiteral("pending")).size(), 9 * burst);
}

QFileDevice::Permissions mode(const QString& path)
{
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup |
            QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
            QFileDevice::ExeOther);
}

// The store holds every player's mail address: its folder and file are the
// keeper's alone, whatever umask the mail server passes on, while the pages
// stay readable for the web server.
TEST_F(KeeperProcesses, the_store_is_made_for_the_keepers_user_alone_and_the_pages_for_everyone)
{
    if (store_.driver != QLatin1StringView("sqlite"))
        GTEST_SKIP() << "a PostgreSQL store keeps no file of the keeper's";
    StoreConfig store = store_;
    store.path = path(QStringLiteral("state/scores.sqlite"));
    configure_store(store);
    configure(QStringLiteral("auto_publish = true\n"));
    const mode_t before = umask(022);
    const auto delivery = run({QStringLiteral("deliver")}, game_mail(true, {entry(300, QStringLiteral("Ann"))}, QStringLiteral("X")));
    EXPECT_EQ(delivery->exitCode(), 0) << delivery->readAllStandardError().toStdString();

    const auto user_only = QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(mode(path(QStringLiteral("state"))), user_only | QFileDevice::ExeUser);
    EXPECT_EQ(mode(store.path), user_only);
    EXPECT_EQ(mode(path(QStringLiteral("www/regular.htm"))), user_only | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    // A store an older keeper left open to everyone is closed up.
    ASSERT_TRUE(QFile::setPermissions(store.path, user_only | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    run({QStringLiteral("pending")});
    umask(before);
    EXPECT_EQ(mode(store.path), user_only);
}

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
