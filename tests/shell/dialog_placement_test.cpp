// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the dialogs open: the two shown before the main window has its place
// open centred on the screen, and the ones placed beside the main window
// never hang over the screen's edge.

#include "game_over.h"
#include "highscores.h"
#include "load_libraries_layout.h"
#include "name_enter.h"
#include "tabout_box.h"
#include "tcd_warning1.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "tload_libraries.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lumbra {
namespace {

// Returns the primary screen's area less what the desktop reserves for panels and docks, which is
// the rectangle every placement below is measured against.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Matches the whole button text exactly. When no button matches, it records a non-fatal failure
// and returns null, so callers must stop on a null result before using it.
QPushButton* button_reading(const QWidget& dialog, const char* text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromLatin1(text)) {
            return button;
        }
    }
    ADD_FAILURE() << "no button \"" << text << "\"";
    return nullptr;
}

// The three buttons must read, from right to left, go on, website, cancel: each button's left edge
// lies past the right edge of the one before it.
TEST(LoadLibraries, ButtonsStandInTheirOrderCountedFromTheRight)
{
    namespace layout = load_libraries_layout;
    QWidget main_window;
    Tload_libraries dialog(&main_window, [] { return 24; });
    dialog.show();
    const QPushButton* go_on = button_reading(dialog, layout::go_on_text);
    const QPushButton* website = button_reading(dialog, layout::website_text);
    const QPushButton* cancel = button_reading(dialog, layout::cancel_text);
    // Stops the test here if any lookup failed, since the checks below dereference all three
    // pointers.
    ASSERT_TRUE(go_on && website && cancel);
    EXPECT_GT(go_on->x(), website->geometry().right());
    EXPECT_GT(website->x(), cancel->geometry().right());
    dialog.hide();
}

// One dialog to check. The name becomes the test's suffix, and make builds the dialog with the
// given main window as its parent.
struct CentredCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget& main_window)> make;
};

class OpensCentred : public testing::TestWithParam<CentredCase> {};

TEST_P(OpensCentred, OnTheScreenWhereverTheMainWindowIs)
{
    // As at start-up: the main window is made but not yet placed or shown.
    QWidget main_window;
    main_window.resize(361, 431);
    const std::unique_ptr<QDialog> dialog = GetParam().make(main_window);
    dialog->show();
    // Compares frame centres, decorations included. A pixel of slack allows for QRect::center's
    // integer rounding on odd widths or heights.
    const QPoint off_centre = dialog->frameGeometry().center() - available().center();
    EXPECT_LE(std::abs(off_centre.x()), 1) << dialog->pos().x();
    EXPECT_LE(std::abs(off_centre.y()), 1) << dialog->pos().y();
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    BeforeTheMainWindow, OpensCentred,
    testing::Values(
        CentredCase{"load_libraries",
                    [](QWidget& w) { return std::make_unique<Tload_libraries>(&w, [] { return 24; }); }},
        CentredCase{"cd_warning", [](QWidget& w) { return std::make_unique<Tcd_warning1>(&w); }}),
    [](const testing::TestParamInfo<CentredCase>& info) { return info.param.name; });

struct BesideCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget& main_window)> make;
};

// The main window in a corner of the screen, as far as it can go.
enum class Corner { top_left, bottom_right };

// Pairs one dialog with one corner. The output operator prints only the dialog's name, which is
// what gtest shows for a failing parameter.
struct PlacementCase {
    BesideCase dialog;
    Corner corner;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    return out << c.dialog.name;
}

const BesideCase beside_cases[] = {
    {"confirm", [](QWidget& w) { return std::make_unique<TConfirm1>(&w); }},
    {"help_box", [](QWidget& w) { return std::make_unique<Thelp_box>(&w, QStringLiteral("2.51"), QString()); }},
    {"about_box",
     [](QWidget& w) { return std::make_unique<Tabout_box>(&w, QStringLiteral("2.51"), [] { return QPixmap(); }); }},
    {"highscores", [](QWidget& w) { return std::make_unique<THighscores>(&w); }},
    {"name_enter", [](QWidget& w) { return std::make_unique<Tname_enter>(&w); }},
    {"game_over",
     [](QWidget& w) {
         // The game-over dialog is placed from the main window's current position before it is
         // shown; the other five dialogs are built and shown as they are.
         auto dialog = std::make_unique<Tgame_over>(&w);
         dialog->reposition(w.pos());
         return dialog;
     }},
};

class NeverOffTheScreen : public testing::TestWithParam<PlacementCase> {};

TEST_P(NeverOffTheScreen, ADialogBesideTheMainWindowIsMovedJustInside)
{
    const QRect screen = available();
    QWidget main_window;
    main_window.resize(361, 431);
    const bool top_left = GetParam().corner == Corner::top_left;
    // At bottom_right the window's top-left corner stands 40 pixels in from the screen's
    // bottom-right corner, so almost all of it lies off the screen, and a dialog placed beside it
    // would too unless it is pulled back.
    main_window.move(top_left ? screen.topLeft() : screen.bottomRight() - QPoint(40, 40));
    main_window.show();

    const std::unique_ptr<QDialog> dialog = GetParam().dialog.make(main_window);
    dialog->show();
    const QRect frame = dialog->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "at " << frame.x() << ", " << frame.y();
    // Just inside: no further from its designed place than the edge needs.
    if (top_left) {
        // The slack of 10 pixels across and 75 down limits how far inside the top-left edges the
        // dialog may end up.
        EXPECT_LE(frame.left() - screen.left(), 10);
        EXPECT_LE(frame.top() - screen.top(), 75);
    } else {
        // Pulled back from the bottom-right, the frame must touch the screen's right and bottom
        // edges exactly, no further in.
        EXPECT_EQ(frame.right(), screen.right());
        EXPECT_EQ(frame.bottom(), screen.bottom());
    }
    dialog->hide();
}

// Yields each dialog twice, top_left and then bottom_right, giving twelve cases for the six
// entries in beside_cases.
std::vector<PlacementCase> placement_cases()
{
    std::vector<PlacementCase> cases;
    for (const BesideCase& dialog : beside_cases) {
        cases.push_back({dialog, Corner::top_left});
        cases.push_back({dialog, Corner::bottom_right});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, NeverOffTheScreen, testing::ValuesIn(placement_cases()),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        // Joins the dialog's name and the corner into the test name, for example
        // help_box_bottom_right.
        return std::string(info.param.dialog.name) +
               (info.param.corner == Corner::top_left ? "_top_left" : "_bottom_right");
    });

}  // namespace
}  // namespace lumbra
