// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "animation_timers.h"
#include "board_view.h"
#include "graphics_library.h"
#include "image_box.h"
#include "library_builder.h"
#include "library_names.h"
#include "program_dialogs.h"
#include "spiel.h"

namespace lumbra {

// Sets up a shell test: a throwaway settings and data folder, the window's stored settings group,
// waits that answer modal dialogs, and graphics libraries drawn and packed on first use.
// WindowTest::start() stages the two start-up libraries in the shared folder, then builds the
// window with callbacks that read the fixture's screen_depth and chosen_library. Waits from
// when_modal() all hang off one owner object, so forget_pending_answers() can drop the ones whose
// dialog never opened.
FreshSettingsFolder::FreshSettingsFolder()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    // Both settings formats and the data folder are redirected, so whichever one the window uses
    // lands in the fresh folder.
    qputenv("XDG_DATA_HOME", QDir(folder_.path()).filePath(QStringLiteral("data")).toUtf8());
}

std::unique_ptr<QSettings> stored_settings()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Hollowick"), QStringLiteral("lumbra"));
    settings->beginGroup(QStringLiteral("set"));
    return settings;
}

namespace {

// Owns the waits for dialogs that have not opened yet, so that a wait whose
// dialog never came ends with its test and cannot answer another test's.
QObject& pending_answers()
{
    // Created on the first call and parented to the application, so it lives as long as the
    // application does.
    static QObject* owner = new QObject(QCoreApplication::instance());
    return *owner;
}

}  // namespace

void forget_pending_answers()
{
    // Deleting a timer also stops it, so a wait left over from one test cannot fire during a later
    // one.
    qDeleteAll(pending_answers().findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
}

void when_modal(std::function<void(QWidget& dialog)> action)
{
    // Polls every 5 ms until some modal widget is active; it fires in whatever event loop is
    // running, including a dialog's own.
    auto* poll = new QTimer(&pending_answers());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopped before action runs, so a nested event loop inside action cannot run this
            // wait a second time; deleteLater is used because the timer is still inside its own
            // timeout.
            poll->stop();
            poll->deleteLater();
            action(*dialog);
        }
    });
    poll->start();
}

QString test_library_folder()
{
    // Static, so every test shares one folder, which is removed only at program exit.
    static QTemporaryDir folder;
    return folder.path();
}

QString test_library(const QString& name, int shade, const QStringList& without)
{
    const QString path = QDir(test_library_folder()).filePath(name);
    // A name already built is returned as it is, even when shade or without differ from the first
    // call.
    if (QFileInfo::exists(path)) {
        return path;
    }
    QList<fixture::LibraryFile> files;
    int index = 0;
    for (const LibraryPicture& picture : library_pictures()) {
        if (without.contains(picture.name)) {
            continue;
        }
        // Index 0 with shade 1 gives (0, 60, 255), and index 257 gives (1, 61, 254); each picture
        // gets its own colour, and each step of shade moves the green part by 60.
        const QColor colour(index % 256, (shade * 60 + index / 256) % 256, 255 - index % 256);
        files.append({picture.name + QStringLiteral(".png"), fixture::png_bytes(picture.size, colour)});
        files.append({picture.name + QStringLiteral("@2x.png"), fixture::png_bytes(picture.size * 2, colour)});
        ++index;
    }
    for (const QString& sound : library_sounds()) {
        files.append({sound + QStringLiteral(".wav"), fixture::wav_bytes()});
    }
    // The library is built in a scratch folder that is removed when work goes out of scope, which
    // is why it is copied into the shared folder.
    QTemporaryDir work;
    const QString built = fixture::build_library(work.path(), name, files);
    EXPECT_FALSE(built.isEmpty()) << "rcc could not pack " << name.toStdString();
    QFile::copy(built, path);
    return path;
}

TForm1& WindowTest::start()
{
    // Closing first runs the old window's shutdown before a new one starts.
    if (window_ != nullptr) {
        close_window();
    }
    StartOptions options;
    // Different shades, so a picture from one start-up library never matches the same picture from
    // the other.
    test_library(QStringLiteral("lrestd.lgr"), 1);
    test_library(QStringLiteral("lreslo.lgr"), 2);
    options.data_folders = {test_library_folder()};
    // These read the fields when called, so a test may change them after start().
    options.color_depth = [this] { return screen_depth; };
    options.choose_library_file = [this](QWidget*, const QString&) { return chosen_library; };
    window_ = std::make_unique<TForm1>(std::move(options));
    EXPECT_TRUE(window_->init());
    create_program_dialogs(*window_);
    return *window_;
}

void WindowTest::start_shown_and_still()
{
    start();
    // Timers are stopped before show, so no animation step runs before the test acts.
    window_->timers().set_enabled(false);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::close_window()
{
    window_->close();
    window_.reset();
}

void WindowTest::set_board(std::initializer_list<const char*> rows)
{
    // A letter's position is its colour number: '.' is 0, R is 1, and so on up to P at 7.
    static const QString colours = QStringLiteral(".RGBYLKP");
    Spielklasse& game = window_->game();
    // All 81 squares are cleared first, so rows not given and the ends of short rows stay empty.
    for (int n = 0; n < 81; ++n) {
        game.set_field(n, 0);
    }
    int row = 0;
    for (const char* text : rows) {
        for (int column = 0; column < 9 && text[column] != '\0'; ++column) {
            const int colour = static_cast<int>(colours.indexOf(QLatin1Char(text[column])));
            ASSERT_GE(colour, 0) << "unknown square letter " << text[column];
            game.set_field(row * 9 + column, colour);
        }
        ++row;
    }
    // The stone count is recounted from the fields just written.
    game.stone_count = game.count_stones();
}

bool WindowTest::shows(const ImageBox& image, const QString& name) const
{
    const QPixmap expected = window_->library().picture(name, image.devicePixelRatioF());
    // A missing picture gives a null pixmap and counts as not shown, even when the box is empty
    // too.
    return !expected.isNull() && image.picture().toImage() == expected.toImage();
}

}  // namespace lumbra
