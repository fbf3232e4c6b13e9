// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include <QActionGroup>
#include <QEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>

#include "about_box_layout.h"
#include "animation_timers.h"
#include "assertion.h"
#include "confirm_layout.h"
#include "dialog_font.h"
#include "dialog_placement.h"
#include "enter_hall_of_fame.h"
#include "board_scale.h"
#include "board_view.h"
#include "game_over.h"
#include "game_recorder.h"
#include "hall_of_fame_messages.h"
#include "graphics_library.h"
#include "hall_of_fame_games.h"
#include "highscores.h"
#include "library_acceptance.h"
#include "library_messages.h"
#include "library_prefetch.h"
#include "lumbra_config.h"
#include "program_text.h"
#include "main_window_layout.h"
#include "menu_accessible.h"
#include "program_art.h"
#include "record_replay.h"
#include "record_watch.h"
#include "record_watch_messages.h"
#include "running_record.h"
#include "saved_game.h"
#include "shipped_files.h"
#include "sound_player.h"
#include "startup_library.h"
#include "spiel.h"
#include "startup_messages.h"
#include "tabout_box.h"
#include "tautosave_notify1.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "tcd_warning1.h"
#include "tload_libraries.h"
#include "window_placement.h"
#include "window_size_store.h"

namespace lumbra {
namespace layout = main_window_layout;

namespace {

// The icon compiled into the program, in every size it was drawn in.
QIcon built_in_icon()
{
    QIcon icon;
    const QString prefix = program_text(program_icon_prefix);
    for (const int size : program_icon_sizes) {
        icon.addFile(prefix + QString::number(size) + QStringLiteral(".png"), QSize(size, size));
    }
    return icon;
}

QString standard_library_dialog(QWidget* parent, const QString& last_choice)
{
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QString(), last_choice, player_text(layout::context, layout::library_file_filter));
    return chosen.isEmpty() ? last_choice : chosen;
}

QString standard_record_dialog(QWidget* parent, const QString& last_choice)
{
    return QFileDialog::getOpenFileName(parent, player_text(layout::context, layout::record_dialog_caption),
                                        last_choice, player_text(layout::context, layout::record_file_filter));
}

// Restarts the animation timers when the library command ends, however it
// ends, so the game never stays frozen.
class TimersStopped {
public:
    explicit TimersStopped(AnimationTimers& timers) : timers_(timers) { timers_.set_enabled(false); }
    ~TimersStopped() { timers_.set_enabled(true); }
    TimersStopped(const TimersStopped&) = delete;
    TimersStopped& operator=(const TimersStopped&) = delete;

private:
    AnimationTimers& timers_;
};

// The options with what the caller left out: the installed data folders
// and the desktop's file dialogs.
StartOptions completed(StartOptions options)
{
    if (options.data_folders.isEmpty()) {
        options.data_folders = default_data_folders();
    }
    if (!options.choose_library_file) {
        options.choose_library_file = standard_library_dialog;
    }
    if (!options.choose_record_file) {
        options.choose_record_file = standard_record_dialog;
    }
    return options;
}

}  // namespace

TForm1::TForm1(StartOptions options) : options_(completed(std::move(options)))
{
    // The menu bar before the library's thread starts: on a desktop without
    // a session bus, making it starts a process to look for one, and a
    // process started while another thread holds a lock copies that lock
    // held.
    menuBar();
    library_prefetch_ = std::make_unique<LibraryPrefetch>(
        find_shipped_file(QString::fromLatin1(standard_library_file), options_.data_folders));
    board_ = new BoardView(this);
    timers_ = new AnimationTimers(this);
    sounds_ = new SoundPlayer(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(dialog_font::dialogs());
    setCentralWidget(board_);
    install_menu_accessibility();
    // The arrow keys, Space and Return play on the board.
    board_->setFocus();
    build_menu();
    // The sound system starts after the board's first frame; the start's
    // sound plays then.
    sounds_->hold();
    board_->installEventFilter(this);

    connect(&timers_->move_timer(), &QTimer::timeout, this, &TForm1::move_travelling_ball);
    connect(&timers_->highlight_timer(), &QTimer::timeout, this, &TForm1::highlight_selected);
}

TForm1::~TForm1()
{
    // The watched record's board gives the window's board its place back.
    watch_.reset();
}

void TForm1::build_menu()
{
    namespace m = layout::menu;
    QMenu* game = menuBar()->addMenu(player_text(m::context, m::game));
    menu_.New = game->addAction(player_text(m::context, m::new_game), this, &TForm1::reset);
    menu_.Highs = game->addAction(player_text(m::context, m::highscores), this, &TForm1::HighsClick);
    game->addSeparator();
    menu_.watch_record = game->addAction(player_text(m::context, m::watch_record), this, &TForm1::WatchRecordClick);
    menu_.hall_of_fame_games = game->addMenu(player_text(m::context, m::watch_hall_of_fame));
    // Listed anew at each opening: entries come and go with every game.
    connect(menu_.hall_of_fame_games, &QMenu::aboutToShow, this, [this] {
        fill_hall_of_fame_games(*menu_.hall_of_fame_games,
                                dialogs_.highscores != nullptr ? &dialogs_.highscores->hall_of_fame() : nullptr,
                                [this](const QString& record) { watch_record_file(record); });
    });
    menu_.stop_watching = game->addAction(player_text(m::context, m::stop_watching), this, &TForm1::stop_watching);
    menu_.stop_watching->setShortcut(QKeySequence(Qt::Key_Escape));
    menu_.stop_watching->setEnabled(false);
    game->addSeparator();
    menu_.Quit = game->addAction(player_text(m::context, m::quit), this, &TForm1::exit);
    // The usual shortcuts, beside the access keys the menu already has.
    menu_.New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menu_.Highs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    menu_.Quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* settings = menuBar()->addMenu(player_text(m::context, m::settings));
    menu_.beginner_mode1 =
        settings->addAction(player_text(m::context, m::difficult_mode), this, &TForm1::toggle_beginner_mode);
    menu_.beginner_mode1->setCheckable(true);
    QMenu* speed = settings->addMenu(player_text(m::context, m::animation_speed));
    auto* speeds = new QActionGroup(this);
    menu_.Normal1 = speed->addAction(player_text(m::context, m::normal), this, &TForm1::Normal1Click);
    menu_.Fast1 = speed->addAction(player_text(m::context, m::fast), this, &TForm1::Fast1Click);
    menu_.Lightning1 = speed->addAction(player_text(m::context, m::lightning), this, &TForm1::Lightning1Click);
    for (QAction* item : {menu_.Normal1, menu_.Fast1, menu_.Lightning1}) {
        item->setCheckable(true);
        speeds->addAction(item);
    }
    menu_.CursorSetting =
        settings->addAction(player_text(m::context, m::standard_cursor), this, &TForm1::CursorSettingClick);
    menu_.CursorSetting->setCheckable(true);
    menu_.AutosaveGame = settings->addAction(player_text(m::context, m::autosave), this, &TForm1::AutosaveGameClick);
    menu_.AutosaveGame->setCheckable(true);
    menu_.Turn_Off_Sound1 =
        settings->addAction(player_text(m::context, m::sound_off), this, &TForm1::Turn_Off_Sound1Click);
    menu_.Turn_Off_Sound1->setCheckable(true);
    menu_.LoadAdditionalGraphics1 =
        settings->addAction(player_text(m::context, m::load_graphics), this, &TForm1::LoadAdditionalGraphics1Click);

    QMenu* view = menuBar()->addMenu(player_text(m::context, m::view));
    menu_.zoom_in = view->addAction(player_text(m::context, m::zoom_in), this, &TForm1::zoom_in);
    menu_.zoom_out = view->addAction(player_text(m::context, m::zoom_out), this, &TForm1::zoom_out);
    menu_.actual_size = view->addAction(player_text(m::context, m::actual_size), this, &TForm1::actual_size);
    view->addSeparator();
    menu_.full_screen = view->addAction(player_text(m::context, m::full_screen), this, &TForm1::toggle_full_screen);
    menu_.full_screen->setCheckable(true);
    // As web browsers take them: the menu shows the first of each.
    menu_.zoom_in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                 QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    menu_.zoom_out->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    menu_.actual_size->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    menu_.full_screen->setShortcut(QKeySequence(Qt::Key_F11));

    QMenu* help = menuBar()->addMenu(player_text(m::context, m::help));
    menu_.Rules = help->addAction(player_text(m::context, m::rules), this, &TForm1::RulesClick);
    menu_.Rules->setShortcut(QKeySequence(Qt::Key_F1));
    menu_.About = help->addAction(player_text(m::context, m::about), this, &TForm1::AboutClick);
}

bool TForm1::init()
{
    // Names the desktop entry, so a Wayland compositor finds the icon and
    // groups the windows.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(config::app_id));
    version_ = static_cast<float>(layout::version);
    load_settings();

    const int speed = settings_.number(SettingsStore::speed);
    if (speed >= 1 && speed <= 3) {
        std::array<QAction*, 3>{menu_.Normal1, menu_.Fast1, menu_.Lightning1}[speed - 1]->setChecked(true);
    }
    set_speed(speed);
    // The squares are made with the arrow, which a ticked setting keeps.
    menu_.CursorSetting->setChecked(settings_.flag(SettingsStore::standard_cursor));
    menu_.AutosaveGame->setChecked(settings_.flag(SettingsStore::autosave));

    if (!load_graphics()) {
        return false;
    }
    recorder_ = std::make_unique<GameRecorder>(*this, qRound(version_ * 100));
    engine_ = std::make_unique<Spielklasse>(*recorder_, layout::columns, layout::rows);
    engine_->set_input_log(recorder_.get());
    board_->attach_engine(*engine_);
    // A position on no screen any more is brought back to the primary one.
    move(placed_on_a_screen(
        {settings_.number(SettingsStore::window_left), settings_.number(SettingsStore::window_top)},
        sizeHint()));
    apply_sound_setting();
    menu_.beginner_mode1->setChecked(!engine_->regular_mode);
    update_caption();
    board_->create_board_squares(*engine_);
    engine_->seed_random(static_cast<std::uint32_t>(clock_seconds()));
    play_sound(1);
    if (!restore_game()) {
        engine_->first_drops();
    }
    // Last, so no tick ever sees a half-built game.
    timers_->set_enabled(true);
    running_ = true;
    return true;
}

void TForm1::show_as_left()
{
    const WindowSize stored = WindowSize::load();
    if (!stored.client.isEmpty()) {
        resize_client(stored.client);
    }
    if (stored.full_screen) {
        maximised_before_full_screen_ = stored.maximised;
        showFullScreen();
    } else if (stored.maximised) {
        showMaximized();
    } else {
        show();
    }
}

QSize TForm1::resize_client(QSize client)
{
    QSize wanted(client.width(), client.height() + menuBar()->sizeHint().height());
    if (const QScreen* current = screen(); current != nullptr) {
        wanted = wanted.boundedTo(current->availableGeometry().size());
    }
    resize(wanted);
    return wanted;
}

void TForm1::after_first_frame(std::function<void()> job)
{
    first_frame_job_ = std::move(job);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_ && event->type() == QEvent::Paint) {
        board_->removeEventFilter(this);
        // Once the frame is on the screen, not while it is being painted.
        QTimer::singleShot(0, this, [this] {
            sounds_->release();
            show_window_icon();
            if (first_frame_job_) {
                std::exchange(first_frame_job_, {})();
            }
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::show_window_icon()
{
    if (window_icon_shown_) {
        return;
    }
    window_icon_shown_ = true;
    // The icon file beside the program, or else the built-in icon. Only one
    // of them is read: an icon decodes all its sizes at once, which the
    // first frame does not wait for, unless a dialog of the start, which
    // shows it too, comes first.
    const QString icon_file = shipped_file(QStringLiteral("lumbra.ico"));
    setWindowIcon(QImageReader(icon_file).canRead() ? QIcon(icon_file) : built_in_icon());
}

void TForm1::stop_starting()
{
    start_stopped_ = true;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
    }
}

void TForm1::show_start_up_dialog(QDialog& dialog)
{
    if (start_stopped_) {
        dialog.reject();
        return;
    }
    show_window_icon();
    dialog.exec();
}

bool TForm1::restore_game()
{
    if (!menu_.AutosaveGame->isChecked()) {
        return false;
    }
    const SavedGame saved{settings_.line(SettingsStore::saved_kinds),
                          settings_.line(SettingsStore::saved_colours),
                          settings_.line(SettingsStore::saved_score),
                          settings_.line(SettingsStore::saved_extra)};
    if (!take_over_saved_game(saved, *engine_)) {
        return false;
    }
    continue_running_record(*recorder_, *engine_);
    engine_->update_cursors();
    board_->report_score();
    if (settings_.flag(SettingsStore::autosave_notice)) {
        Tautosave_notify1 notice(this);
        connect(&notice, &Tautosave_notify1::notice_switched, this,
                [this](bool show_again) { settings_.set_flag(SettingsStore::autosave_notice, show_again); });
        show_start_up_dialog(notice);
    }
    // Taken over once: a second start without a new save starts a new game,
    // even if this run is killed. Only now, when the game is about to run:
    // a start that ends before keeps the game stored.
    if (start_stopped_) {
        return true;
    }
    for (const int line : {SettingsStore::saved_kinds, SettingsStore::saved_colours,
                           SettingsStore::saved_score, SettingsStore::saved_extra}) {
        settings_.set_line(line, QString());
    }
    save_settings();
    return true;
}

void TForm1::autosave_game()
{
    const SavedGame saved = saved_game_of(*engine_);
    settings_.set_line(SettingsStore::saved_kinds, saved.kinds);
    settings_.set_line(SettingsStore::saved_colours, saved.colours);
    settings_.set_line(SettingsStore::saved_score, saved.score);
    settings_.set_line(SettingsStore::saved_extra, saved.extra);
    keep_running_record(*recorder_);
}

void TForm1::save_hall_of_fame()
{
    if (dialogs_.highscores == nullptr || dialogs_.highscores->hall_of_fame().save()) {
        return;
    }
    QMessageBox::warning(this, player_text(hall_of_fame_messages::context, hall_of_fame_messages::caption),
                         player_text(hall_of_fame_messages::context, hall_of_fame_messages::closing_save_failed));
}

void TForm1::shutdown()
{
    if (!running_) {
        return;
    }
    running_ = false;
    stop_watching();
    ended_ = true;
    timers_->set_enabled(false);
    const bool full_screen = isFullScreen();
    const bool maximised = full_screen ? maximised_before_full_screen_ : isMaximized();
    // A maximised or full-screen window keeps the place and size it had
    // before, to go back to them at the next start.
    if (windowState() == Qt::WindowNoState) {
        settings_.set_number(SettingsStore::window_left, pos().x());
        settings_.set_number(SettingsStore::window_top, pos().y());
    }
    const QSize client = normalGeometry().size() - QSize(0, menuBar()->height());
    WindowSize{client, maximised, full_screen}.save();
    if (menu_.AutosaveGame->isChecked()) {
        autosave_game();
    }
    save_settings();
    save_hall_of_fame();
    // The library goes last; sounds and pictures let go of it first.
    sounds_->use_library(nullptr);
    board_->use_library(nullptr);
    library_module_.reset();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    shutdown();
    event->accept();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        menu_.full_screen->setChecked(isFullScreen());
        // The steps size the window, which a full screen has not.
        for (QAction* step : {menu_.zoom_in, menu_.zoom_out, menu_.actual_size}) {
            step->setEnabled(!isFullScreen());
        }
    }
}

void TForm1::load_settings()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint centred =
        primary != nullptr ? centred_on(primary->availableGeometry(), sizeHint()) : QPoint(0, 0);
    settings_.load(centred);
}

void TForm1::save_settings()
{
    settings_.save();
}

QString TForm1::shipped_file(const QString& name) const
{
    return find_shipped_file(name, options_.data_folders);
}

void TForm1::use_library(std::unique_ptr<GraphicsLibrary> library)
{
    sounds_->use_library(library.get());
    board_->use_library(library.get());
    library_module_ = std::move(library);
}

bool TForm1::load_graphics()
{
    StartupLibrary chosen = open_startup_library({
        .additional = settings_.line(SettingsStore::additional_library),
        .few_colours = color_depth() <= 8,
        .warn_about_colours = settings_.flag(SettingsStore::depth_warning),
        .shipped_file = [this](const QString& name) { return shipped_file(name); },
        .show_colour_warning =
            [this] {
                Tcd_warning1 warning(this);
                show_start_up_dialog(warning);
                return warning.never_warn_again();
            },
        .prefetched = library_prefetch_.get(),
    });
    // A standard library the start did not take goes now.
    library_prefetch_.reset();
    if (chosen.warn_again.has_value()) {
        settings_.set_flag(SettingsStore::depth_warning, *chosen.warn_again);
    }
    if (chosen.library == nullptr) {
        QMessageBox missing(QMessageBox::Critical,
                            player_text(startup_messages::context, startup_messages::resources_caption),
                            chosen.missing_text, QMessageBox::Ok);
        show_start_up_dialog(missing);
        return false;
    }
    use_library(std::move(chosen.library));
    // The built-in "next" label stays with a default library.
    if (chosen.additional) {
        board_->load_next_picture();
    }
    // The cursors are the program's own; the board view holds them.
    return true;
}

void TForm1::LoadAdditionalGraphics1Click()
{
    if (dialogs_.load_libraries == nullptr || dialogs_.load_libraries->exec() != 1) {
        return;
    }
    const TimersStopped stopped(*timers_);
    last_library_choice_ = options_.choose_library_file(this, last_library_choice_);
    // Nothing chosen yet: the player cancelled the first file dialog.
    if (last_library_choice_.isEmpty()) {
        return;
    }
    std::unique_ptr<GraphicsLibrary> library = GraphicsLibrary::open(last_library_choice_);
    QString refusal;
    if (library == nullptr) {
        refusal = player_text(library_messages::context, library_messages::not_a_library)
                      .arg(QDir::toNativeSeparators(last_library_choice_));
    } else {
        usable_as_additional(*library, &refusal);
    }
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, player_text(library_messages::context, library_messages::refused_caption), refusal);
        return;
    }
    use_library(std::move(library));
    engine_->redraw();
    settings_.set_line(SettingsStore::additional_library, last_library_choice_);
    reload_dialog_pictures();
}

void TForm1::reload_dialog_pictures()
{
    // In this order; the first picture the library lacks ends the reload.
    if (!about_dialog().load_picture()) {
        return;
    }
    Tgame_over& game_over = game_over_dialog();
    if (!game_over.set_logo(library_module_->picture(QStringLiteral("game_over"), game_over.devicePixelRatioF()))) {
        return;
    }
    board_->load_next_picture();
}

// --- the engine's window --------------------------------------------------

int TForm1::settings_number(int index) const
{
    return settings_.number(index);
}

bool TForm1::show_picture(const Square& square, std::string_view name)
{
    return board_->show_picture(square, name);
}

bool TForm1::show_digit(int position, std::string_view name)
{
    return board_->show_digit(position, name);
}

void TForm1::show_cursor(const Square& square)
{
    board_->show_cursor(square);
}

void TForm1::play_sound(int sound_nr)
{
    LUMBRA_ASSERT((sound_nr>=1)&&(sound_nr<=3));
    if (engine_ == nullptr) {
        return;
    }
    if (engine_->sound_on) {
        sounds_->play(sound_nr);
    }
    // The two game sounds are the moments a screen reader is told of.
    board_->announce_sound(sound_nr);
}

void TForm1::show_message(std::string_view caption, std::string_view message, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    player_text(message_context, std::string(caption).c_str()),
                    player_text(message_context, std::string(message).c_str()), QMessageBox::Ok, this);
    // A missing picture may be told while the game is still being built.
    if (!running_) {
        show_start_up_dialog(box);
        return;
    }
    box.exec();
}

void TForm1::show_game_over()
{
    Tgame_over& game_over = game_over_dialog();
    game_over.set_logo(library_module_->picture(QStringLiteral("game_over"), game_over.devicePixelRatioF()));
    game_over.reposition(pos());
    const int score = engine_->score_display->get_value();
    game_over.tell_final_score(score, dialogs_.highscores != nullptr &&
                                          dialogs_.highscores->hall_of_fame().entry_index(score).has_value());
    board_->announce_game_over();
    game_over.exec();
}

Tabout_box& TForm1::about_dialog()
{
    // Made when first wanted, as the game-over dialog is: the first frame
    // does not wait for it.
    if (about_box_ == nullptr) {
        about_box_ = new Tabout_box(this, version_text(), [this] {
            return library_module_ != nullptr
                       ? library_module_->picture(QStringLiteral("title"), about_box_->devicePixelRatioF())
                       : QPixmap();
        });
    }
    return *about_box_;
}

Tgame_over& TForm1::game_over_dialog()
{
    if (game_over_ == nullptr) {
        game_over_ = new Tgame_over(this);
    }
    return *game_over_;
}

void TForm1::enter_hall_of_fame()
{
    // The dialogs come after init(); no game can end before them.
    if (dialogs_.highscores == nullptr || dialogs_.name_enter == nullptr) {
        return;
    }
    lumbra::enter_hall_of_fame(engine_->score_display->get_value(), *dialogs_.name_enter,
                               *dialogs_.highscores, [this] { engine_->score_entered(); },
                               finished_game_record(*recorder_));
}

std::int64_t TForm1::clock_seconds() const
{
    return QDateTime::currentSecsSinceEpoch();
}

// --- window operations ----------------------------------------------------

int TForm1::color_depth() const
{
    if (options_.color_depth) {
        return options_.color_depth();
    }
    const QScreen* current = screen();
    return current != nullptr ? current->depth() : 32;
}

QString TForm1::version_text() const
{
    return QString::number(static_cast<double>(version_), 'f', 2);
}

void TForm1::update_caption()
{
    setWindowTitle(program_text(layout::caption_prefix) + version_text());
}

void TForm1::set_speed(int speed)
{
    timers_->set_speed(speed);
    settings_.set_number(SettingsStore::speed, speed);
}

void TForm1::toggle_sound()
{
    settings_.set_flag(SettingsStore::sound_on, settings_.number(SettingsStore::sound_on) == 0);
    apply_sound_setting();
}

void TForm1::apply_sound_setting()
{
    const bool on = settings_.flag(SettingsStore::sound_on);
    menu_.Turn_Off_Sound1->setChecked(!on);
    engine_->sound_on = on;
}

// --- menu handlers ----------------------------------------------------------

void TForm1::reset()
{
    engine_->end_game();
}

void TForm1::exit()
{
    close();
}

void TForm1::HighsClick()
{
    // The dialogs come a moment after the first frame.
    if (dialogs_.highscores != nullptr) {
        dialogs_.highscores->show_highscores();
    }
}

void TForm1::toggle_beginner_mode()
{
    // The menu has already flipped the tick; it follows the engine's mode.
    menu_.beginner_mode1->setChecked(!engine_->regular_mode);
    // Only "Yes" changes the mode; the close box and Escape back out.
    if (dialogs_.confirm == nullptr || dialogs_.confirm->exec() != confirm_layout::yes_result) {
        return;
    }
    // The game ends in the hall of fame of the mode it was played in; only
    // then does the new mode count. A game that goes on (a row among its
    // last drops), or a program that ends behind the game's end, keeps its
    // mode.
    if (!engine_->change_mode() || ended_) {
        return;
    }
    const bool regular = engine_->regular_mode;
    menu_.beginner_mode1->setChecked(!regular);
    dialogs_.highscores->use_mode(regular);
    settings_.set_flag(SettingsStore::regular_mode, regular);
    // The mode is stored at once, not only at shutdown.
    save_settings();
}

void TForm1::AutosaveGameClick()
{
    // It acts at the next shutdown and the next start.
    settings_.set_flag(SettingsStore::autosave, menu_.AutosaveGame->isChecked());
}

void TForm1::RulesClick()
{
    if (dialogs_.help_box != nullptr) {
        dialogs_.help_box->exec();
    }
}

void TForm1::AboutClick()
{
    Tabout_box& about = about_dialog();
    about.setWindowTitle(player_text(about_box_layout::context, about_box_layout::caption));
    about.exec();
}

void TForm1::Normal1Click()
{
    menu_.Normal1->setChecked(true);
    set_speed(1);
}

void TForm1::Fast1Click()
{
    menu_.Fast1->setChecked(true);
    set_speed(2);
}

void TForm1::Lightning1Click()
{
    menu_.Lightning1->setChecked(true);
    set_speed(3);
}

void TForm1::CursorSettingClick()
{
    settings_.set_flag(SettingsStore::standard_cursor, menu_.CursorSetting->isChecked());
    engine_->update_cursors();
}

void TForm1::Turn_Off_Sound1Click()
{
    toggle_sound();
}

void TForm1::zoom_in()
{
    const int cell = shown_board().scale().cell();
    const auto larger = std::find_if(layout::zoom_steps.begin(), layout::zoom_steps.end(),
                                     [cell](int step) { return step > cell; });
    if (larger != layout::zoom_steps.end()) {
        zoom_to(*larger);
    }
}

void TForm1::zoom_out()
{
    const int cell = shown_board().scale().cell();
    const auto smaller = std::find_if(layout::zoom_steps.rbegin(), layout::zoom_steps.rend(),
                                      [cell](int step) { return step < cell; });
    if (smaller != layout::zoom_steps.rend()) {
        zoom_to(*smaller);
    }
}

void TForm1::actual_size()
{
    zoom_to(layout::zoom_steps.front());
}

void TForm1::zoom_to(int cell)
{
    if (isFullScreen()) {
        return;
    }
    if (isMaximized()) {
        showNormal();
    }
    const QSize frame = frameGeometry().size() - size();
    const QSize resized = resize_client(BoardScale(cell).size(layout::client_size));
    // A grown window stays on its screen, as far as it fits.
    if (const QScreen* current = screen(); current != nullptr) {
        move(kept_inside(pos(), resized + frame, current->availableGeometry()));
    }
}

void TForm1::toggle_full_screen()
{
    if (isFullScreen()) {
        if (maximised_before_full_screen_) {
            showMaximized();
        } else {
            showNormal();
        }
        return;
    }
    maximised_before_full_screen_ = isMaximized();
    showFullScreen();
}

// --- watching a game record -----------------------------------------------------

const BoardView& TForm1::shown_board() const
{
    return watch_ != nullptr ? watch_->board() : *board_;
}

void TForm1::WatchRecordClick()
{
    const QString chosen = options_.choose_record_file(this, last_record_choice_);
    if (chosen.isEmpty()) {
        return;
    }
    last_record_choice_ = chosen;
    watch_record_file(chosen);
}

void TForm1::refuse_record(const char* message, const QString& path)
{
    QMessageBox::warning(this, player_text(record_watch_messages::context, record_watch_messages::caption),
                         player_text(record_watch_messages::context, message).arg(QDir::toNativeSeparators(path)));
}

void TForm1::watch_record_file(const QString& path)
{
    if (watch_ != nullptr) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse_record(record_watch_messages::unreadable, path);
        return;
    }
    // One byte past the longest record is enough to refuse a longer file.
    const QByteArray bytes = file.read(static_cast<qint64>(most_record_bytes) + 1);
    const std::string_view read(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (is_newer_format(read)) {
        refuse_record(record_watch_messages::newer_format, path);
        return;
    }
    std::string reason;
    std::optional<GameRecord> record = decode_record(read, reason);
    // Replayed whole first: the watching never stops halfway at damage.
    if (!record || !replay_record(*record).consistent) {
        refuse_record(record_watch_messages::damaged, path);
        return;
    }
    watch_ = std::make_unique<RecordWatch>(
        RecordWatch::Parts{*this, library_module_.get(), *sounds_,
                           [this] { return settings_.flag(SettingsStore::sound_on); }},
        std::move(*record));
    show_watching_in_menu(true);
}

void TForm1::show_watching_in_menu(bool watching)
{
    // What acts on the game waits until it is back.
    for (QAction* item : {menu_.New, menu_.beginner_mode1, menu_.LoadAdditionalGraphics1, menu_.watch_record,
                          menu_.hall_of_fame_games->menuAction()}) {
        item->setEnabled(!watching);
    }
    menu_.stop_watching->setEnabled(watching);
}

void TForm1::stop_watching()
{
    if (watch_ == nullptr) {
        return;
    }
    const QString news = watch_->ending_news();
    watch_.reset();
    show_watching_in_menu(false);
    board_->tell(news);
}

void TForm1::watched_tick(bool travel)
{
    // The window's own game stands still while a record plays.
    if (!watch_->timer_ticked(travel ? RecordWatch::Timer::travel_tick : RecordWatch::Timer::highlight_tick)) {
        stop_watching();
    }
}

// --- timer handlers -----------------------------------------------------------

void TForm1::move_travelling_ball()
{
    if (watch_ != nullptr) {
        watched_tick(true);
        return;
    }
    engine_->travel_step();
}

void TForm1::highlight_selected()
{
    if (watch_ != nullptr) {
        watched_tick(false);
        return;
    }
    engine_->highlight_tick();
}

}  // namespace lumbra
