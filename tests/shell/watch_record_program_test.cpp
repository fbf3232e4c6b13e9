// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a private X server opens a game record through its
// menu, with the keys a player presses, plays it to its end and gives the
// player's game back as it was. With LUMBRA_SHOTS_DIR set, the test keeps
// pictures of the record being watched there.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QThread>

#include <iostream>

#include "game_record.h"
#include "real_program.h"
#include "recorded_game.h"
#include "scrambled_text.h"

namespace lumbra {
namespace {

const QString main_window = QStringLiteral("Lumbra 2.51");

class WatchInTheProgram : public RealProgram {
protected:
    // The board of `window` as the X server shows it: the window without
    // its menu bar, whose underlined access keys come and go.
    QImage board_on_screen(const QString& window)
    {
        QProcess import;
        import.setProcessEnvironment(environment_);
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
        import.waitForFinished(20000);
        const QImage whole = QImage::fromData(import.readAllStandardOutput(), "PNG");
        const int board_height = 411;
        return whole.copy(0, whole.height() - board_height, whole.width(), board_height);
    }

    void keep_shot(const QImage& shot, const QString& name)
    {
        const QString folder = qEnvironmentVariable("LUMBRA_SHOTS_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(QDir(folder).filePath(name));
        }
    }
};

TEST_F(WatchInTheProgram, OpensARecordThroughTheMenuAndWatchesItToItsEnd)
{
    // The player's game: three balls and 7 points, at rest.
    QString colours(81, QLatin1Char('0'));
    colours[0] = QLatin1Char('1');
    colours[40] = QLatin1Char('3');
    colours[80] = QLatin1Char('5');
    prepare_saved_game(colours, 7);
    {
        QSettings settings(settings_file(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("set/13"), scrambled(QStringLiteral("3")));  // Lightning
    }
    const engine_test::RecordedGames played({.seed = 1});
    const std::string bytes = encode_record(played.records.front());
    const QString record = home_.filePath(QStringLiteral("watched.lmrc"));
    {
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << program_.readAllStandardError().toStdString();
    QThread::msleep(500);
    const QImage before = board_on_screen(window);
    ASSERT_FALSE(before.isNull());
    keep_shot(before, QStringLiteral("0-the-players-game.png"));

    type_keys(window, {"alt+g", "w"});
    const QString dialog = wait_for_window(QStringLiteral("Watch a Game Record"));
    ASSERT_FALSE(dialog.isEmpty()) << "no file dialog";
    xdotool({"windowfocus", "--sync", dialog});
    xdotool({"type", "--delay", "20", record});
    xdotool({"key", "Return"});

    // The record plays: the board is another, and changes as it goes.
    QElapsedTimer watching;
    watching.start();
    QImage shown = before;
    int shots = 0;
    while (shown == before && !watching.hasExpired(20000)) {
        QThread::msleep(200);
        shown = board_on_screen(window);
    }
    ASSERT_NE(shown, before) << "the record did not come up";
    keep_shot(shown, QStringLiteral("1-watching.png"));
    // Until it ends by itself and the player's game is back, unchanged.
    QImage last_watched = shown;
    while (shown != before && !watching.hasExpired(180000)) {
        QThread::msleep(500);
        last_watched = shown;
        shown = board_on_screen(window);
        if (shown != before && ++shots % 6 == 0) {
            keep_shot(shown, QStringLiteral("2-watching-%1.png").arg(shots / 6));
        }
    }
    keep_shot(last_watched, QStringLiteral("3-the-last-board.png"));
    ASSERT_EQ(shown, before) << "the watching did not end in " << watching.elapsed() << " ms";
    keep_shot(shown, QStringLiteral("4-the-players-game-again.png"));
    std::cout << "watched to its end and back in " << watching.elapsed() << " ms\n";

    quit_through_menu(window);
    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::saved_colours), colours);
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("7"));
    // The kept game had no record, and the watched one is not kept for it.
    EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral("data/Hollowick/lumbra/running_game.lmrc"))));
}

}  // namespace
}  // namespace lumbra
