// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

#include "game_window.h"
#include "settings_store.h"
#include "start_options.h"

class QAction;
class QDialog;
class QMenu;

namespace lumbra {

class AnimationTimers;
class BoardView;
class GameRecorder;
class GraphicsLibrary;
class LibraryPrefetch;
class RecordWatch;
class SoundPlayer;
class Spielklasse;
class Tabout_box;
class TConfirm1;
class Tgame_over;
class Thelp_box;
class THighscores;
class Tload_libraries;
class Tname_enter;

// The main window: the menu, the header strip and the board, the two
// animation timers, the settings and the graphics library in use. It builds
// a playable game in init() and saves what must survive in shutdown().
class TForm1 : public QMainWindow, public GameWindow {
    Q_OBJECT

public:
    // The menu's items, named as the menu handlers know them.
    struct Menu {
        QAction* New = nullptr;
        QAction* Highs = nullptr;
        QAction* Quit = nullptr;
        QAction* watch_record = nullptr;
        // The hall-of-fame entries that keep their game's record.
        QMenu* hall_of_fame_games = nullptr;
        QAction* stop_watching = nullptr;
        QAction* beginner_mode1 = nullptr;
        QAction* Normal1 = nullptr;
        QAction* Fast1 = nullptr;
        QAction* Lightning1 = nullptr;
        QAction* CursorSetting = nullptr;
        QAction* AutosaveGame = nullptr;
        QAction* Turn_Off_Sound1 = nullptr;
        QAction* LoadAdditionalGraphics1 = nullptr;
        QAction* zoom_in = nullptr;
        QAction* zoom_out = nullptr;
        QAction* actual_size = nullptr;
        QAction* full_screen = nullptr;
        QAction* Rules = nullptr;
        QAction* About = nullptr;
    };

    explicit TForm1(StartOptions options = {});
    ~TForm1() override;

    // Builds the game: settings, speed, graphics library, engine, board,
    // first balls, and the timers last. Returns false when no default
    // graphics library can be opened (the player has been told); the program
    // then ends without shutdown().
    bool init();

    // Shows the window as the player left it: at its size, maximised or
    // full screen.
    void show_as_left();

    // Runs `job` once the board's first frame is painted: what the player
    // does not need to see the board waits until then, as the sounds do.
    void after_first_frame(std::function<void()> job);

    // A request to end the program that came before the game runs: the
    // start-up dialog showing gives way, and no later one shows, so that the
    // start ends at once in the shutdown.
    void stop_starting();

    // The dialogs the program entry creates once for the whole run, after
    // init(). The window owns them from then on.
    struct ProgramDialogs {
        THighscores* highscores = nullptr;
        Tname_enter* name_enter = nullptr;
        TConfirm1* confirm = nullptr;
        Thelp_box* help_box = nullptr;
        Tload_libraries* load_libraries = nullptr;
    };
    void use_program_dialogs(const ProgramDialogs& dialogs) { dialogs_ = dialogs; }

    // --- the engine's window --------------------------------------------
    int settings_number(int index) const override;
    bool show_picture(const Square& square, std::string_view name) override;
    bool show_digit(int position, std::string_view name) override;
    void show_cursor(const Square& square) override;
    void play_sound(int sound_nr) override;
    void show_message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void show_game_over() override;
    void enter_hall_of_fame() override;
    bool ending() const override { return ended_; }
    std::int64_t clock_seconds() const override;

    // --- window operations -------------------------------------------------
    int color_depth() const;
    QString version_text() const;
    void update_caption();
    // Where a file that comes with the program lies (the manual, a library).
    QString shipped_file(const QString& name) const;
    // The language of the player's texts, empty for English (StartOptions).
    const QString& language() const { return options_.language; }
    void set_speed(int speed);
    void toggle_sound();
    void apply_sound_setting();

    // --- menu handlers -------------------------------------------------------
    void reset();
    void exit();
    void HighsClick();
    void toggle_beginner_mode();
    void AutosaveGameClick();
    void RulesClick();
    void AboutClick();
    void Normal1Click();
    void Fast1Click();
    void Lightning1Click();
    void CursorSettingClick();
    void Turn_Off_Sound1Click();
    void LoadAdditionalGraphics1Click();
    // The board one step larger or smaller, or at the design's size; the
    // window takes the size of the board.
    void zoom_in();
    void zoom_out();
    void actual_size();
    void toggle_full_screen();
    // Asks for a game record file and plays it in the window.
    void WatchRecordClick();
    // Plays the game record in file `path` in the window, the running game
    // set aside until it ends; a record that cannot be played is refused
    // with a message, and nothing else happens.
    void watch_record_file(const QString& path);
    // Ends the watching of a record: the running game comes back.
    void stop_watching();

    // --- timer handlers --------------------------------------------------------
    void move_travelling_ball();
    void highlight_selected();

    // --- parts, for the commands and for tests -----------------------------------
    const Menu& menu() const { return menu_; }
    Spielklasse& game() const { return *engine_; }
    const GameRecorder& recorder() const { return *recorder_; }
    BoardView& board() const { return *board_; }
    AnimationTimers& timers() const { return *timers_; }
    SettingsStore& settings() { return settings_; }
    // Made when a game first ends (or a library is loaded), not at the
    // start: the first frame does not need it.
    Tgame_over& game_over_dialog();
    Tabout_box& about_dialog();
    const ProgramDialogs& program_dialogs() const { return dialogs_; }
    const GraphicsLibrary& library() const { return *library_module_; }
    // The record being watched, or none.
    const RecordWatch* watch() const { return watch_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_menu();
    void show_window_icon();
    void load_settings();
    void save_settings();
    bool load_graphics();
    void use_library(std::unique_ptr<GraphicsLibrary> library);
    void reload_dialog_pictures();
    bool restore_game();
    void autosave_game();
    void save_hall_of_fame();
    // Shows a dialog of the start-up modally, unless the start was asked to
    // stop; then it is rejected without showing.
    void show_start_up_dialog(QDialog& dialog);
    void shutdown();
    // Gives the client area `client` as a window of its own, as far as the
    // screen allows; returns the window's new size.
    QSize resize_client(QSize client);
    void zoom_to(int cell);
    // The board on the screen: the game's, or the watched record's.
    const BoardView& shown_board() const;
    void refuse_record(const char* message, const QString& path);
    void show_watching_in_menu(bool watching);
    // A timer's tick while a record is watched.
    void watched_tick(bool travel);

    StartOptions options_;
    // The standard library, opened while the window is built.
    std::unique_ptr<LibraryPrefetch> library_prefetch_;
    float version_ = 0.0F;
    SettingsStore settings_;
    Menu menu_;
    BoardView* board_ = nullptr;
    AnimationTimers* timers_ = nullptr;
    SoundPlayer* sounds_ = nullptr;
    Tgame_over* game_over_ = nullptr;
    Tabout_box* about_box_ = nullptr;
    ProgramDialogs dialogs_;
    std::unique_ptr<GraphicsLibrary> library_module_;
    // Stands between the engine and this window and keeps the record of the
    // running game; made before the engine, which talks to it.
    std::unique_ptr<GameRecorder> recorder_;
    std::unique_ptr<Spielklasse> engine_;
    QString last_library_choice_;
    QString last_record_choice_;
    std::unique_ptr<RecordWatch> watch_;
    std::function<void()> first_frame_job_;
    // Full screen left to a maximised window when it was one before.
    bool maximised_before_full_screen_ = false;
    bool running_ = false;
    // The shutdown has run: the program is ending.
    bool ended_ = false;
    // The start was asked to stop (a signal, a logout) before the game ran.
    bool start_stopped_ = false;
    // The window has its icon: after the first frame, or with a dialog of the start.
    bool window_icon_shown_ = false;
};

}  // namespace lumbra
