// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The board grows with the window: the header strip, the squares, the
// keyboard frame, the cursors and the cells a screen reader finds all take
// one scale, centred; the View menu steps the size, and the next start opens
// the window as it was left.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>
#include <string>

#include "animation_timers.h"
#include "board_scale.h"
#include "board_view.h"
#include "graphics_library.h"
#include "keyboard_cursor.h"
#include "library_builder.h"
#include "main_window_layout.h"
#include "spiel.h"
#include "tload_libraries.h"
#include "tmy_image.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

namespace layout = main_window_layout;

class GrowingBoardTest : public WindowTest {
protected:
    void SetUp() override
    {
        start_shown_and_still();
        // No ball of the start's drops stands where a test sends one.
        set_board({});
    }

    // Gives the board view `client` pixels, as a window of that client size.
    void resize_client(QSize client)
    {
        window().resize(client.width(), client.height() + window().menuBar()->height());
        QApplication::processEvents();
        ASSERT_EQ(window().board().size(), client);
    }

    // Clicks the middle of board square `n` where the view shows it now.
    void click_square(int n)
    {
        const QRect square = window().board().board_square(n)->geometry();
        QWidget* under = window().board().childAt(square.center());
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window().board(), square.center()));
    }

    void press(QKeyCombination key)
    {
        QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
        QApplication::processEvents();
    }
};

struct GrownClient {
    const char* name;
    QSize client;
    int cell;
    QPoint origin;  // where the design's top-left corner lands
};

void PrintTo(const GrownClient& grown, std::ostream* out) { *out << grown.name; }

class GrownWindow : public GrowingBoardTest, public testing::WithParamInterface<GrownClient> {};

TEST_P(GrownWindow, EveryPartTakesTheScaleCentredAndClicksLandOnTheSquareShown)
{
    const GrownClient& grown = GetParam();
    resize_client(grown.client);
    const BoardView& board = window().board();
    ASSERT_EQ(board.scale().cell(), grown.cell);
    const int cell = grown.cell;
    const int board_top = (50 * cell + 20) / 40;
    for (const int n : {0, 8, 40, 72, 80}) {
        const QRect expected(grown.origin + QPoint(n % 9 * cell, board_top + n / 9 * cell), QSize(cell, cell));
        EXPECT_EQ(board.board_square(n)->geometry(), expected) << "square " << n;
    }
    EXPECT_EQ(board.preview_square(2)->geometry(),
              QRect(grown.origin + QPoint((317 * cell + 20) / 40, (3 * cell + 20) / 40), QSize(cell, cell)));
    // Pictures fill their squares on the screen's own pixels.
    const QPixmap& ball = board.board_square(40)->picture();
    EXPECT_EQ(ball.deviceIndependentSize(), QSizeF(cell, cell));
    EXPECT_EQ(ball.size(), QSize(cell, cell) * board.devicePixelRatioF());
    // The game's cursors grow with the squares, the hot spot on the finger.
    window().game().set_field(40, 3);
    window().game().update_cursors();
    const QCursor hand = board.board_square(40)->cursor();
    const int hand_side = (32 * cell + 20) / 40;
    EXPECT_EQ(hand.pixmap().deviceIndependentSize(), QSizeF(hand_side, hand_side));
    EXPECT_EQ(hand.hotSpot(), QPoint((9 * cell + 20) / 40, (2 * cell + 20) / 40));

    // The keyboard frame and a screen reader's cell stand on the square.
    QTest::keyClick(&window().board(), Qt::Key_Right);
    EXPECT_EQ(board.keyboard_cursor().geometry(), board.board_square(40)->geometry());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window().board())->child(2);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->child(80)->rect(),
              QRect(board.mapToGlobal(board.board_square(80)->geometry().topLeft()), QSize(cell, cell)));

    // A ball picked and sent by the mouse goes where the player clicked.
    click_square(40);
    click_square(44);
    for (int tick = 0; tick < 20 && window().game().busy; ++tick) {
        window().move_travelling_ball();
    }
    // The ball left square 40; one of the turn's drops may land there, still
    // in its first growth frame, but no blue ball rests there any more.
    EXPECT_NE(window().game().squares[40].color, 3);
    EXPECT_EQ(window().game().squares[44].color % 8, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GrownWindow,
    testing::Values(GrownClient{"DesignSize", {361, 411}, 40, {0, 0}},
                    GrownClient{"Wider", {500, 411}, 40, {69, 0}},
                    GrownClient{"HalfAgain", {542, 617}, 60, {0, 0}},
                    GrownClient{"TwiceAndWide", {1000, 822}, 80, {139, 0}},
                    GrownClient{"TwiceAndTall", {722, 900}, 80, {0, 39}},
                    GrownClient{"BetweenSteps", {700, 700}, 68, {43, 0}}),
    [](const testing::TestParamInfo<GrownClient>& info) { return std::string(info.param.name); });

TEST_F(GrowingBoardTest, TheViewMenuStepsTheSizeWithTheBrowsersKeys)
{
    const auto cell = [this] { return window().board().scale().cell(); };
    const auto client = [](int c) { return BoardScale(c).size(layout::client_size); };
    press(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(cell(), 50);
    EXPECT_EQ(window().board().size(), client(50));
    press(Qt::CTRL | Qt::Key_Equal);
    EXPECT_EQ(cell(), 60);
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(cell(), 70);
    press(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(cell(), 60);
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(cell(), 50);
    press(Qt::CTRL | Qt::Key_0);
    EXPECT_EQ(cell(), 40);
    EXPECT_EQ(window().board().size(), layout::client_size);
    // Not below the design's size.
    press(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(cell(), 40);

    // A window grown past its screen's edge comes back onto the screen.
    window().move(window().screen()->availableGeometry().bottomRight() - QPoint(400, 450));
    press(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(cell(), 50);
    EXPECT_TRUE(window().screen()->availableGeometry().contains(window().frameGeometry()));
    press(Qt::CTRL | Qt::Key_0);

    // The menu shows the steps with their keys.
    EXPECT_EQ(window().menu().zoom_in->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(window().menu().zoom_out->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(window().menu().actual_size->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(window().menu().full_screen->shortcut(), QKeySequence(Qt::Key_F11));
}

TEST_F(GrowingBoardTest, F11FillsTheScreenAndComesBack)
{
    press(QKeyCombination(Qt::Key_F11));
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_TRUE(window().menu().full_screen->isChecked());
    EXPECT_GT(window().board().scale().cell(), 40);
    press(QKeyCombination(Qt::Key_F11));
    EXPECT_FALSE(window().isFullScreen());
    EXPECT_FALSE(window().menu().full_screen->isChecked());
}

// A library of the player's with only the design's pictures is scaled
// smoothly to the grown squares: a hard edge in the middle of "empty" comes
// out with a blend between its two sides.
TEST_F(GrowingBoardTest, ALibraryWithOnlyTheDesignsPicturesIsScaledSmoothly)
{
    QImage halves(40, 40, QImage::Format_RGB32);
    halves.fill(Qt::black);
    for (int y = 0; y < 40; ++y) {
        for (int x = 20; x < 40; ++x) {
            halves.setPixelColor(x, y, Qt::white);
        }
    }
    QByteArray empty;
    QBuffer buffer(&empty);
    buffer.open(QIODevice::WriteOnly);
    halves.save(&buffer, "PNG");
    QList<fixture::LibraryFile> files = fixture::complete_library_files(Qt::red);
    files.removeIf([](const fixture::LibraryFile& file) { return file.name.contains(QLatin1Char('@')); });
    for (fixture::LibraryFile& file : files) {
        if (file.name == QLatin1String("empty.png")) {
            file.bytes = empty;
        }
    }
    QTemporaryDir folder;
    chosen_library = fixture::build_library(folder.path(), QStringLiteral("plain.lgr"), files);
    ASSERT_FALSE(chosen_library.isEmpty());
    when_modal([](QWidget& dialog) { qobject_cast<Tload_libraries*>(&dialog)->go_on_button().click(); });
    window().LoadAdditionalGraphics1Click();
    ASSERT_EQ(window().library().file_path(), QFileInfo(chosen_library).absoluteFilePath());

    resize_client({542, 617});
    const qreal ratio = window().board().devicePixelRatioF();
    const QImage shown = window().board().board_square(0)->picture().toImage();
    ASSERT_EQ(shown.size(), QSize(60, 60) * ratio);
    EXPECT_EQ(shown.pixelColor(5, 30), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(55 * ratio, 30), QColor(Qt::white));
    const QColor edge = shown.pixelColor(static_cast<int>(30 * ratio) - 1, 30);
    EXPECT_GT(edge.red(), 0);
    EXPECT_LT(edge.red(), 255);
}

TEST_F(GrowingBoardTest, TheNextStartOpensTheWindowAsItWasLeftAndTheSetLinesStayTwenty)
{
    resize_client({542, 617});
    close_window();
    {
        const std::unique_ptr<QSettings> lines = stored_settings();
        EXPECT_EQ(lines->childKeys().size(), 21) << "the twenty lines and \"version\"";
    }
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hollowick"), QStringLiteral("lumbra"));
    EXPECT_EQ(file.value(QStringLiteral("window/width")).toString(), QStringLiteral("542"));
    EXPECT_EQ(file.value(QStringLiteral("window/height")).toString(), QStringLiteral("617"));
    EXPECT_EQ(file.value(QStringLiteral("window/full_screen")).toString(), QStringLiteral("0"));

    start();
    window().show_as_left();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_EQ(window().board().size(), QSize(542, 617));
    EXPECT_EQ(window().board().scale().cell(), 60);

    press(QKeyCombination(Qt::Key_F11));
    close_window();
    start();
    window().show_as_left();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_TRUE(window().isFullScreen());
    // Back from full screen, the window has the size it was left at.
    press(QKeyCombination(Qt::Key_F11));
    EXPECT_EQ(window().board().size(), QSize(542, 617));
}

}  // namespace
}  // namespace lumbra
