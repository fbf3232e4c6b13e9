// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "animation_timers.h"
#include "board_view.h"
#include "game_over.h"
#include "graphics_library.h"
#include "library_builder.h"
#include "spiel.h"
#include "tabout_box.h"
#include "tload_libraries.h"
#include "tmy_image.h"
#include "window_fixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lumbra {
namespace {

// Fixture for the command that loads an additional graphics library. Unlike the keyboard fixture
// it leaves the animation timers running, so each test can check that they are active once the
// command returns.
class LibraryCommand : public WindowTest {
protected:
    void SetUp() override { start(); }

    // Runs the command, going on past the explaining dialog.
    void load_additional_graphics()
    {
        // The answer is registered before the command runs, because the command waits in the
        // explaining dialog's modal loop. ASSERT_NE here returns only from the lambda, not from
        // the test.
        when_modal([](QWidget& dialog) {
            auto* explain = qobject_cast<Tload_libraries*>(&dialog);
            ASSERT_NE(explain, nullptr);
            explain->go_on_button().click();
        });
        window().LoadAdditionalGraphics1Click();
    }
};

TEST_F(LibraryCommand, AValidLibraryRedrawsEverythingAndIsKept)
{
    // Setting 57 lets the redrawn score digits be checked later: digits 2 and 3 must show "lcd5"
    // and "lcd7".
    window().game().score_display->set_value(57);
    const QString before = window().library().file_path();
    // Snapshots all 84 pictures: 81 board squares, then 3 preview squares.
    std::vector<QImage> squares_before;
    for (int n = 0; n < 81; ++n) {
        squares_before.push_back(window().board().board_square(n)->picture().toImage());
    }
    for (int i = 0; i < 3; ++i) {
        squares_before.push_back(window().board().preview_square(i)->picture().toImage());
    }
    chosen_library = test_library(QStringLiteral("extra.lgr"), 3);

    load_additional_graphics();

    // Index n runs over the same 84 pictures; from 81 on it maps to preview square n - 81, so n =
    // 83 is preview square 2.
    for (int n = 0; n < 84; ++n) {
        const TMyImage& square = n < 81 ? *window().board().board_square(n) : *window().board().preview_square(n - 81);
        // Every one of the 84 pictures must differ, so the test library needs pictures unlike
        // those currently shown.
        EXPECT_NE(square.picture().toImage(), squares_before[static_cast<std::size_t>(n)]) << "square " << n;
    }
    EXPECT_TRUE(shows(window().board().next_image(), QStringLiteral("next")));
    const QLabel& logo = window().game_over_dialog().go_logo();
    EXPECT_EQ(logo.pixmap().toImage(),
              window().library().picture(QStringLiteral("game_over"), logo.devicePixelRatioF()).toImage());

    EXPECT_EQ(window().library().file_path(), chosen_library);
    EXPECT_NE(window().library().file_path(), before);
    for (int n = 0; n < 81; ++n) {
        // Only empty squares (code 0) are checked by picture name.
        const int code = window().game().squares[static_cast<std::size_t>(n)].color;
        if (code == 0) {
            EXPECT_TRUE(shows(*window().board().board_square(n), QStringLiteral("empty"))) << n;
        }
    }
    EXPECT_TRUE(shows(window().board().digit(2), QStringLiteral("lcd5")));
    EXPECT_TRUE(shows(window().board().digit(3), QStringLiteral("lcd7")));
    // Loading graphics leaves the game alone: the score and the three stones stay as they were.
    EXPECT_EQ(window().game().score_display->get_value(), 57);
    EXPECT_EQ(window().game().count_stones(), 3);
    // The chosen path is stored in the settings, which is what lets restart() below load the same
    // library again.
    EXPECT_EQ(window().settings().line(SettingsStore::additional_library), chosen_library);
    EXPECT_TRUE(window().timers().move_timer().isActive());
    EXPECT_TRUE(window().timers().highlight_timer().isActive());

    restart();
    EXPECT_EQ(window().library().file_path(), chosen_library);
}

// A library without one of the dialog pictures: that picture and the ones
// after it in the order "title", "game_over", "next" keep what they showed.
struct MissingDialogPicture {
    const char* missing;
    bool logo_changes;
    bool next_changes;
};

class DialogPictures : public LibraryCommand, public testing::WithParamInterface<MissingDialogPicture> {
protected:
    QImage logo() const { return window().game_over_dialog().go_logo().pixmap().toImage(); }
    QImage next_label() const { return window().board().next_image().picture().toImage(); }
};

TEST_P(DialogPictures, TheMissingPictureAndTheOnesAfterItStay)
{
    const MissingDialogPicture& c = GetParam();
    // Loads the title picture first, so that there is a picture to compare against afterwards.
    window().about_dialog().load_picture();
    const QImage title_before = window().about_dialog().picture().toImage();
    const QImage logo_before = logo();
    const QImage next_before = next_label();
    const QString missing = QString::fromLatin1(c.missing);
    // Builds the library without the one picture named in the parameter.
    chosen_library = test_library(QStringLiteral("without-%1.lgr").arg(missing), 5, {missing});

    load_additional_graphics();

    ASSERT_EQ(window().library().file_path(), chosen_library);
    // The title changes exactly when it is not the missing picture.
    EXPECT_EQ(window().about_dialog().picture().toImage() != title_before, missing != QLatin1String("title"));
    EXPECT_EQ(logo() != logo_before, c.logo_changes);
    EXPECT_EQ(next_label() != next_before, c.next_changes);
}

// Given the order title, game_over, next: without "next", title and logo change but "next" stays;
// without "game_over", both logo and "next" stay; without "title", nothing changes.
INSTANTIATE_TEST_SUITE_P(LibraryCommand, DialogPictures,
                         testing::Values(MissingDialogPicture{"title", false, false},
                                         MissingDialogPicture{"game_over", false, false},
                                         MissingDialogPicture{"next", true, false}),
                         [](const auto& info) { return std::string(info.param.missing); });

// A refused library changes nothing, and the player is told why in words
// the library's author can act on.
struct RefusedLibrary {
    const char* name;
    std::function<QString(const QString& folder)> make;
    const char* told;
};

// Makes gtest print the case name instead of the bytes of the std::function.
void PrintTo(const RefusedLibrary& library, std::ostream* out) { *out << library.name; }

class RefusedLibraries : public LibraryCommand, public testing::WithParamInterface<RefusedLibrary> {
protected:
    // Runs the command past the explaining dialog and returns the text of
    // the message box it then shows, empty when it shows none.
    QString message_of_the_command()
    {
        QString told;
        when_modal([&told](QWidget& dialog) {
            auto* explain = qobject_cast<Tload_libraries*>(&dialog);
            ASSERT_NE(explain, nullptr);
            // The inner answer is armed inside the first one, before the click, because the
            // message box opens while the explaining dialog is still modal. Every modal is closed,
            // but only a message box's title and text are kept.
            when_modal([&told](QWidget& shown) {
                if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
                    told = box->windowTitle() + QLatin1Char('\n') + box->text();
                }
                shown.close();
            });
            explain->go_on_button().click();
        });
        window().LoadAdditionalGraphics1Click();
        return told;
    }
};

TEST_P(RefusedLibraries, ChangeNothingAndSayWhy)
{
    const QString before = window().library().file_path();
    chosen_library = GetParam().make(settings_folder.path());
    const QString told = message_of_the_command();
    // The message gives a fixed title, the reason, and the file's name.
    EXPECT_TRUE(told.startsWith(QStringLiteral("Graphics library not loaded\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().told))) << told.toStdString();
    EXPECT_TRUE(told.contains(QFileInfo(chosen_library).fileName())) << told.toStdString();
    EXPECT_EQ(window().library().file_path(), before);
    // The stored library setting still reads "1"; the refused path never replaces it.
    EXPECT_EQ(window().settings().line(SettingsStore::additional_library), QStringLiteral("1"));
    EXPECT_TRUE(window().timers().move_timer().isActive());
    EXPECT_TRUE(window().timers().highlight_timer().isActive());
    EXPECT_EQ(window().game().count_stones(), 3);
}

QString text_file(const QString& folder)
{
    // Writes the file into the given folder, so it is removed together with the test's settings
    // folder.
    const QString path = QDir(folder).filePath(QStringLiteral("not-a-library.lgr"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is a text file, not a graphics library\n");
    return path;
}

QString library_with_a_small_red_ball(const QString& folder)
{
    // A complete library with one picture swapped for a 32 x 32 one, while the expected message
    // asks for 40 x 40.
    QList<fixture::LibraryFile> files = fixture::complete_library_files(Qt::darkGreen);
    for (fixture::LibraryFile& file : files) {
        if (file.name == QStringLiteral("red0005.png")) {
            file.bytes = fixture::png_bytes({32, 32}, Qt::red);
        }
    }
    return fixture::build_library(folder, QStringLiteral("small-red.lgr"), files);
}

INSTANTIATE_TEST_SUITE_P(
    LibraryCommand, RefusedLibraries,
    testing::Values(
        RefusedLibrary{"not_a_library", text_file, "cannot be read as a Lumbra graphics library"},
        RefusedLibrary{"without_empty",
                       [](const QString&) {
                           // Ignores the folder argument, since test_library picks its own
                           // location.
                           return test_library(QStringLiteral("no-empty.lgr"), 3, {QStringLiteral("empty")});
                       },
                       "lacks the picture \"empty\""},
        RefusedLibrary{"picture_of_the_wrong_size", library_with_a_small_red_ball,
                       "the picture \"red0005\" is 32 x 32 pixels instead of 40 x 40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryCommand, CancelledBeforeAnyChoiceLoadsNothing)
{
    const QString before = window().library().file_path();
    // With no library chosen, the file choice yields nothing, as if the player cancelled it.
    chosen_library.clear();
    load_additional_graphics();
    EXPECT_EQ(window().library().file_path(), before);
    EXPECT_TRUE(window().timers().highlight_timer().isActive());
}

TEST_F(LibraryCommand, FewColoursRefuseToGoOn)
{
    // An 8-bit screen depth makes the command refuse to go on.
    screen_depth = 8;
    chosen_library = test_library(QStringLiteral("extra.lgr"), 3);
    const QString before = window().library().file_path();
    bool refused = false;
    when_modal([](QWidget& dialog) {
        auto* explain = qobject_cast<Tload_libraries*>(&dialog);
        ASSERT_NE(explain, nullptr);
        explain->go_on_button().click();
    });
    // The refusal is a message box inside the explaining dialog.
    auto* poll = new QTimer(&window());
    QObject::connect(poll, &QTimer::timeout, [&refused, poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Color Depth is too low!"));
            refused = true;
            // Stops polling so that the next tick does not touch a box that is already gone.
            poll->stop();
            box->accept();
        }
    });
    poll->start(5);
    window().LoadAdditionalGraphics1Click();
    // The flag is only set if the box appeared with the expected title.
    EXPECT_TRUE(refused);
    EXPECT_EQ(window().library().file_path(), before);
}

}  // namespace
}  // namespace lumbra
