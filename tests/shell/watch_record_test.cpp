// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Game records watched in the main window: the recorded game played to its
// end on a board of its own, the running game set aside and given back as
// it was, nothing of the watched game kept anywhere, and records that
// cannot be watched refused with a sentence.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <ostream>
#include <string>

#include "board_view.h"
#include "game_recorder.h"
#include "hall_of_fame.h"
#include "highscores.h"
#include "image_box.h"
#include "main_window_layout.h"
#include "pictures.h"
#include "posted_record.h"
#include "program_dialogs.h"
#include "program_text.h"
#include "record_replay.h"
#include "record_watch.h"
#include "recorded_game.h"
#include "running_record.h"
#include "saved_game.h"
#include "scrambled_text.h"
#include "scripted_player.h"
#include "spiel.h"
#include "spoken_texts.h"
#include "tmy_image.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

using engine_test::EngineState;
using engine_test::PlayStyle;
using engine_test::RecordedGames;
using engine_test::ScriptedPlayer;
using engine_test::state_of;

// What a file holds, or nothing when it does not exist.
std::optional<QByteArray> contents(const QString& path)
{
    // An empty file gives an empty array, while a file that cannot be opened, a missing one
    // included, gives no value; later checks rely on that difference.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// The game as the replay leaves it at the end of `record`.
EngineState replayed_end(const GameRecord& record)
{
    EngineState last;
    // Each call the replay makes overwrites last, so only the state after its final call is
    // returned; with no call at all the default EngineState comes back.
    replay_record(record, [&last](const Spielklasse& game) { last = state_of(game); });
    return last;
}

// Each test starts from a shown window at rest; folder is a temporary directory for the record
// files, removed with the fixture.
class WatchRecord : public WindowTest {
protected:
    void SetUp() override { start_shown_and_still(); }

    // Writes `bytes` into a record file of its own.
    QString record_file(const std::string& bytes, const QString& name = QStringLiteral("game.lmrc"))
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, as a gtest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // The file is closed as it goes out of scope here, so its bytes are written before the
        // window opens the returned path.
        return path;
    }

    // Ticks both timers of the window until the record has been played.
    void watch_to_the_end()
    {
        // Both slots run each tick, since a recorded tick waits for its own timer; the loop stops
        // when the watch ends or goes away, and after 2,000,000 ticks at the latest, so the
        // asserts below catch a record that never ends.
        for (int tick = 0; tick < 2'000'000 && window().watch() != nullptr && !window().watch()->over(); ++tick) {
            window().move_travelling_ball();
            window().highlight_selected();
        }
        ASSERT_NE(window().watch(), nullptr);
        ASSERT_TRUE(window().watch()->over());
    }

    // Plays `turns` moves of the window's game with the scripted player.
    void play_moves(int turns, std::uint64_t seed)
    {
        // The player moves the window's own engine; each turn starts the chosen move and settles
        // it before the next.
        ScriptedPlayer player(window().game(), seed);
        for (int turn = 0; turn < turns; ++turn) {
            player.start(*player.choose_move());
            player.settle();
        }
    }

    // Every square, preview square and score digit of `board` shows what
    // `game` holds.
    void expect_shown(const BoardView& board, const Spielklasse& game) const
    {
        for (int n = 0; n < Kaestchen; ++n) {
            // An empty picture name means there is nothing to check for that square.
            const std::string_view name = board_picture(game.squares[n].color, game.squares[n].joker_type);
            if (!name.empty()) {
                EXPECT_TRUE(shows(*board.board_square(n), program_text(name))) << "square " << n;
            }
        }
        for (int i = 0; i < preview_size; ++i) {
            const std::string_view name = preview_picture(game.preview[i].color, game.preview[i].joker_type);
            if (!name.empty()) {
                EXPECT_TRUE(shows(*board.preview_square(i), program_text(name))) << "preview " << i;
            }
        }
        // Digits are read right to left: a score of 305 on 4 digits expects 5 at position 3, 0 at
        // 2, 3 at 1 and 0 at position 0.
        int rest = game.score_display->get_value();
        for (int position = board.digit_count() - 1; position >= 0; --position, rest /= 10) {
            EXPECT_TRUE(shows(board.digit(position), program_text(digit_picture(rest % 10)))) << "digit " << position;
        }
    }

    BoardView& game_board() const { return window().board(); }

    // Starts the window again, closing the notice of the restored game.
    void restart_past_the_notice()
    {
        // Set before the start, so the notice the restored game shows during it is answered by
        // clicking its Button1.
        when_modal([](QWidget& notice) { notice.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); });
        start_shown_and_still();
    }

    QTemporaryDir folder;
};

// --- a recorded game played to its end ------------------------------------------

struct PlaybackCase {
    const char* name;
    PlayStyle style;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const PlaybackCase& played, std::ostream* out) { *out << played.name; }

class WatchedGame : public WatchRecord, public testing::WithParamInterface<PlaybackCase> {};

TEST_P(WatchedGame, EndsWithTheBoardAndScoreOfTheRecordedGame)
{
    const RecordedGames played(GetParam().style);
    ASSERT_FALSE(played.records.empty());
    const GameRecord& record = played.records.front();
    // The record goes through a file, as a player's would, and must be shown on a board other than
    // the game's own.
    window().watch_record_file(record_file(encode_record(record)));
    ASSERT_NE(window().watch(), nullptr);
    EXPECT_NE(&window().watch()->board(), &game_board());

    watch_to_the_end();
    const Spielklasse& watched = window().watch()->game();
    EXPECT_EQ(watched.score_display->get_value(), played.final_points.front());
    EXPECT_EQ(watched.regular_mode, GetParam().style.regular);
    // The end state is checked against an independent replay of the same record, besides the
    // recorded score and mode.
    EXPECT_EQ(state_of(watched), replayed_end(record));
    expect_shown(window().watch()->board(), watched);
}

// Each case records one game of its style: regular or difficult mode, a seed, and one extra flag
// in the last three.
const PlaybackCase playback_cases[] = {
    {"Regular", {.regular = true, .seed = 1}},
    {"Difficult", {.regular = false, .seed = 3}},
    {"AThinkingPlayer", {.regular = true, .seed = 5, .idle_ticks = true}},
    {"CursorSettingChanges", {.regular = false, .seed = 42, .cursor_setting = true}},
    {"AMissingDigitAndItsErrorBoxes", {.regular = true, .seed = 9, .missing_digit = true}},
};

// Names each instance after its case, as in
// Records/WatchedGame.EndsWithTheBoardAndScoreOfTheRecordedGame/Regular.
INSTANTIATE_TEST_SUITE_P(Records, WatchedGame, testing::ValuesIn(playback_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The ticks of the window's timers play the record, each on its own timer:
// move-timer ticks alone stop where the record waits for a highlight tick.
TEST_F(WatchRecord, EachRecordedTickWaitsForItsOwnTimer)
{
    const RecordedGames played({.seed = 1});
    window().watch_record_file(record_file(encode_record(played.records.front())));
    ASSERT_NE(window().watch(), nullptr);
    const auto watched = [this] { return state_of(window().watch()->game()); };
    // 1000 move ticks carry the record to a point where it waits for a highlight tick; 1000 more
    // change nothing.
    for (int tick = 0; tick < 1000; ++tick) {
        window().move_travelling_ball();
    }
    const EngineState waiting = watched();
    for (int tick = 0; tick < 1000; ++tick) {
        window().move_travelling_ball();
    }
    EXPECT_EQ(watched(), waiting);
    // One highlight tick lets it go on, and the record is not over yet.
    window().highlight_selected();
    EXPECT_NE(watched(), waiting);
    EXPECT_FALSE(window().watch()->over());
}

// A kept record goes on over restarts of the program; each restart gives
// the watched game a new engine, and a new board shows it.
TEST_F(WatchRecord, TheKeptRecordOfARestartedGamePlaysToWhereTheGameStands)
{
    // Autosave keeps a running record: 4 moves, then two restarts with 2 more moves each, so the
    // kept record spans three runs of the program and 8 moves.
    window().menu().AutosaveGame->trigger();
    play_moves(4, 3);
    for (int run = 0; run < 2; ++run) {
        close_window();
        restart_past_the_notice();
        ASSERT_TRUE(window().recorder().recording());
        play_moves(2, 4 + run);
    }
    close_window();
    restart_past_the_notice();
    const std::optional<QByteArray> kept = contents(running_record_path());
    ASSERT_TRUE(kept.has_value());

    window().watch_record_file(running_record_path());
    watch_to_the_end();
    const Spielklasse& watched = window().watch()->game();
    // The watched board's squares point to the watched engine, not to one left over from an
    // earlier run.
    EXPECT_EQ(window().watch()->board().board_square(0)->square().game, &watched);
    for (int n = 0; n < Kaestchen; ++n) {
        // The replay must end where the restored game now stands, square by square and in score.
        EXPECT_EQ(watched.settled_code(n), window().game().settled_code(n)) << n;
    }
    EXPECT_EQ(watched.score_display->get_value(), window().game().score_display->get_value());
    expect_shown(window().watch()->board(), watched);
}

// --- the game set aside ----------------------------------------------------------

TEST_F(WatchRecord, TheGameSetAsideComesBackAsItWas)
{
    play_moves(3, 7);
    Spielklasse& game = window().game();
    // Mid-move: a ball picked up and on its way, a ball growing.
    ScriptedPlayer player(game, 8);
    // Starts a move and runs one tick of each timer, so the game is captured mid-move, not at
    // rest.
    player.start(*player.choose_move());
    window().move_travelling_ball();
    window().highlight_selected();
    const EngineState before = state_of(game);
    const GameRecord running = window().recorder().record();
    // The board's pixels, to show it is drawn again exactly as before.
    const QImage shown = game_board().grab().toImage();
    const bool regular = game.regular_mode;

    const RecordedGames played({.seed = 1});
    window().watch_record_file(record_file(encode_record(played.records.front())));
    ASSERT_NE(window().watch(), nullptr);
    // While watching, New is off and Stop watching is on; both flip back once the watching stops.
    EXPECT_FALSE(window().menu().New->isEnabled());
    EXPECT_TRUE(window().menu().stop_watching->isEnabled());
    // 300 ticks of both timers play only the watched game; the set-aside one must not move.
    for (int tick = 0; tick < 300; ++tick) {
        window().move_travelling_ball();
        window().highlight_selected();
    }
    EXPECT_EQ(state_of(game), before);
    // Escape stops the watching.
    QTest::keyClick(&window(), Qt::Key_Escape);

    EXPECT_EQ(window().watch(), nullptr);
    EXPECT_EQ(window().centralWidget(), &game_board());
    EXPECT_TRUE(game_board().isVisible());
    EXPECT_EQ(state_of(game), before);
    EXPECT_EQ(game.regular_mode, regular);
    EXPECT_EQ(window().recorder().record(), running);
    EXPECT_EQ(game_board().grab().toImage(), shown);
    EXPECT_TRUE(window().menu().New->isEnabled());
    EXPECT_FALSE(window().menu().stop_watching->isEnabled());
    // And it goes on where it stood.
    window().move_travelling_ball();
    // One move tick changes it, so its travelling ball runs on from where it was.
    EXPECT_NE(state_of(game), before);
}

TEST_F(WatchRecord, ClicksAndKeysOnTheWatchedBoardDoNothing)
{
    const RecordedGames played({.seed = 1});
    window().watch_record_file(record_file(encode_record(played.records.front())));
    ASSERT_NE(window().watch(), nullptr);
    const EngineState running = state_of(window().game());
    BoardView& board = window().watch()->board();
    const EngineState watched = state_of(window().watch()->game());
    // Clicks every fourth square, 0, 4, ... 80, then presses space and return on the focused
    // board; neither engine may change.
    for (int n = 0; n < Kaestchen; n += 4) {
        QTest::mouseClick(board.board_square(n), Qt::LeftButton);
    }
    board.setFocus();
    QTest::keyClick(&board, Qt::Key_Space);
    QTest::keyClick(&board, Qt::Key_Return);
    EXPECT_EQ(state_of(window().watch()->game()), watched);
    EXPECT_EQ(state_of(window().game()), running);
}

// --- nothing of the watched game is kept ----------------------------------------

TEST_F(WatchRecord, NothingOfTheWatchedGameReachesTheHallOfFameTheAutosaveOrPostedTxt)
{
    window().menu().AutosaveGame->trigger();
    play_moves(2, 11);
    const HallOfFame& hall = window().program_dialogs().highscores->hall_of_fame();
    const QStringList hall_before = hall.lines();
    const std::optional<QByteArray> posted_before = contents(posted_record_path());
    const SavedGame saved = saved_game_of(window().game());
    const std::string running = encode_record(window().recorder().record());
    // A game worth a place in the hall of fame.
    std::uint64_t seed = 1;
    // Tries seeds 1, 2, ... until the recorded game scores above 30.
    while (RecordedGames({.seed = seed}).final_points.front() <= 30) {
        ++seed;
    }
    const RecordedGames played({.seed = seed});
    QStringList dialogs;
    // Any modal dialog, a hall of fame entry among them, is noted by class name and rejected; the
    // list must stay empty.
    when_modal([&dialogs](QWidget& dialog) {
        dialogs.append(QString::fromLatin1(dialog.metaObject()->className()));
        static_cast<QDialog&>(dialog).reject();
    });

    window().watch_record_file(record_file(encode_record(played.records.front())));
    watch_to_the_end();
    // The last board stays a while, then the watching ends by itself.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        if (window().watch() != nullptr) {
            window().highlight_selected();
        }
        return window().watch() == nullptr;
    }, 4 * RecordWatch::last_board_ms));
    // A short wait lets queued events of the ending run before the checks.
    QTest::qWait(20);
    forget_pending_answers();

    EXPECT_EQ(dialogs, QStringList());
    EXPECT_EQ(hall.lines(), hall_before);
    close_window();
    const auto stored = stored_settings();
    // Keys 15, 16, 17 and 19 still hold the saved game taken before watching, scrambled as the
    // program stores them.
    EXPECT_EQ(stored->value(QStringLiteral("15")).toString(), scrambled(saved.kinds));
    EXPECT_EQ(stored->value(QStringLiteral("16")).toString(), scrambled(saved.colours));
    EXPECT_EQ(stored->value(QStringLiteral("17")).toString(), scrambled(saved.score));
    EXPECT_EQ(stored->value(QStringLiteral("19")).toString(), scrambled(saved.extra));
    // The running record is byte for byte what it was.
    EXPECT_EQ(contents(running_record_path()), QByteArray::fromStdString(running));
    // Also equal when no posted file existed before and none exists now, as two empty optionals
    // compare equal.
    EXPECT_EQ(contents(posted_record_path()), posted_before);
}

// --- records that cannot be watched --------------------------------------------------

struct RefusalCase {
    const char* name;
    // The bytes of the file, from a whole record's; none: no file.
    std::function<std::optional<std::string>(std::string)> file;
    const char* sentence;
};

void PrintTo(const RefusalCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedRecord : public WatchRecord, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRecord, GivesASentenceAndChangesNothing)
{
    play_moves(1, 2);
    const EngineState before = state_of(window().game());
    const GameRecord running = window().recorder().record();
    const RecordedGames played({.seed = 1});
    const std::optional<std::string> bytes = GetParam().file(encode_record(played.records.front()));
    // With no bytes, none.lmrc in the temporary folder is never written, so the window is asked to
    // open a missing file.
    const QString path = bytes ? record_file(*bytes) : QDir(folder.path()).filePath(QStringLiteral("none.lmrc"));
    QString caption;
    QString text;
    // The refusal is expected as a message box; its caption and text are kept and the box closed.
    when_modal([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        caption = box.windowTitle();
        text = box.text();
        box.accept();
    });

    window().watch_record_file(path);
    // Polls, within qWaitFor's default timeout, until the box has come up.
    EXPECT_TRUE(QTest::qWaitFor([&caption] { return !caption.isEmpty(); }));

    EXPECT_EQ(caption, QStringLiteral("Error while loading a game record"));
    // The sentence names the file with the platform's separators.
    EXPECT_EQ(text, QString::fromLatin1(GetParam().sentence).arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(window().watch(), nullptr);
    EXPECT_EQ(window().centralWidget(), &game_board());
    EXPECT_EQ(state_of(window().game()), before);
    EXPECT_EQ(window().recorder().record(), running);
    EXPECT_TRUE(window().menu().New->isEnabled());
}

const RefusalCase refusal_cases[] = {
    {"NewerFormat",
     [](std::string bytes) {
         // Byte 4 set one past current_format makes the record claim a format newer than the
         // program reads.
         bytes[4] = static_cast<char>(GameRecord::current_format + 1);
         return std::optional(bytes);
     },
     "The game record \"%1\" was written by a newer version of Lumbra. Please update Lumbra to watch it."},
    {"CutShort", [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); },
     "The game record \"%1\" is damaged and cannot be watched."},
    {"NoRecordAtAll", [](std::string) { return std::optional<std::string>("<html>not a record</html>"); },
     "The game record \"%1\" is damaged and cannot be watched."},
    {"AClickChanged",
     [](std::string bytes) {
         std::string reason;
         GameRecord record = *decode_record(bytes, reason);
         for (RecordEntry& entry : record.events) {
             if (entry.event == RecordEvent::click) {
                 // Only the first click is moved, by 40 squares and wrapped so it stays a square
                 // on the board: the file remains a readable record, which the watch still refuses
                 // as damaged.
                 entry.value = (entry.value + 40) % Kaestchen;
                 break;
             }
         }
         // Encoded again, so only the changed click differs from the whole record.
         return std::optional(encode_record(record));
     },
     "The game record \"%1\" is damaged and cannot be watched."},
    {"NoFile", [](std::string) { return std::optional<std::string>(); },
     "The game record \"%1\" cannot be read."},
};

INSTANTIATE_TEST_SUITE_P(Records, RefusedRecord, testing::ValuesIn(refusal_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the hall of fame's games ------------------------------------------------------

TEST_F(WatchRecord, AHallOfFameEntryWithARecordIsWatchedFromTheMenu)
{
    HallOfFame& hall = window().program_dialogs().highscores->hall_of_fame();
    const RecordedGames regular({.regular = true, .seed = 1});
    const RecordedGames difficult({.regular = false, .seed = 3});
    const std::string regular_bytes = encode_record(regular.records.front());
    const std::string difficult_bytes = encode_record(difficult.records.front());
    // Regular list: Rita's entry has a record, the one below it has none; exchange_modes switches
    // to the difficult list for Dora's entry and back before saving.
    hall.insert(0, 900, QStringLiteral("Rita & Co"), QByteArray::fromStdString(regular_bytes));
    hall.insert(1, 800, QStringLiteral("Without"));
    hall.exchange_modes();
    hall.insert(0, 700, QStringLiteral("Dora"), QByteArray::fromStdString(difficult_bytes));
    hall.exchange_modes();
    ASSERT_TRUE(hall.save());

    QMenu& games = *window().menu().hall_of_fame_games;
    // Emitted by hand so the menu fills its entries as it does when opened.
    emit games.aboutToShow();
    QStringList listed;
    for (const QAction* item : games.actions()) {
        listed.append(item->text());
    }
    // Only entries with a record are listed; the doubled ampersand keeps "&" from marking a
    // shortcut key in the action text.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Regular: 1. 900 Rita && Co"), QStringLiteral("Difficult: 1. 700 Dora")}));

    // The second entry, Dora's difficult game.
    games.actions().at(1)->trigger();
    ASSERT_NE(window().watch(), nullptr);
    watch_to_the_end();
    EXPECT_FALSE(window().watch()->game().regular_mode);
    EXPECT_EQ(state_of(window().watch()->game()), replayed_end(difficult.records.front()));
    // The menu is off while a record is watched and on again after.
    EXPECT_FALSE(games.menuAction()->isEnabled());
    window().stop_watching();
    EXPECT_TRUE(games.menuAction()->isEnabled());
}

TEST_F(WatchRecord, WithoutAHallOfFameRecordTheMenuSaysSo)
{
    QMenu& games = *window().menu().hall_of_fame_games;
    emit games.aboutToShow();
    // With no recorded entry the menu holds one disabled line saying so.
    ASSERT_EQ(games.actions().size(), 1);
    EXPECT_EQ(games.actions().front()->text(), program_text(main_window_layout::menu::no_hall_of_fame_game));
    EXPECT_FALSE(games.actions().front()->isEnabled());
}

// --- what a screen reader hears --------------------------------------------------------

TEST_F(WatchRecord, AScreenReaderHearsThatARecordIsWatchedAndWhenItEnded)
{
    const RecordedGames played({.seed = 1});
    window().watch_record_file(record_file(encode_record(played.records.front())));
    ASSERT_NE(window().watch(), nullptr);
    // The watched board's spoken news says a record is being watched.
    EXPECT_TRUE(window().watch()->board().news_text().contains(program_text(spoken_texts::watching)))
        << window().watch()->board().news_text().toStdString();
    window().menu().stop_watching->trigger();
    // Stopping through the menu puts the news on the game's own board.
    EXPECT_TRUE(game_board().news_text().contains(program_text(spoken_texts::watching_stopped)));

    window().watch_record_file(record_file(encode_record(played.records.front())));
    watch_to_the_end();
    window().stop_watching();
    // Watching to the end and then stopping announces the end together with the recorded score.
    EXPECT_TRUE(game_board().news_text().contains(
        player_text(spoken_texts::context, spoken_texts::watched_to_the_end, played.final_points.front())))
        << game_board().news_text().toStdString();
}

}  // namespace
}  // namespace lumbra
