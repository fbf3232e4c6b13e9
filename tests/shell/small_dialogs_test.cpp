// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lumbra_config.h"
#include "tabout_box.h"
#include "tautosave_notify1.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "url_catcher.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// Finds a child by object name; EXPECT_NE records a failure naming the missing control but lets
// the test go on, and the result may then be null.
template <class Control>
Control* control(const QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class SmallDialogs : public testing::Test {
protected:
    // The main window sits at (100, 100), the origin from which every expected dialog position is
    // counted.
    SmallDialogs() { main_window.move(100, 100); }

    QWidget main_window;
};

TEST_F(SmallDialogs, EachOpensWhereItBelongsNextToTheMainWindow)
{
    TConfirm1 confirm(&main_window);
    Thelp_box help(&main_window, QStringLiteral("2.51"), QString());
    Tabout_box about(&main_window, QStringLiteral("2.51"), [] { return QPixmap(); });
    Tautosave_notify1 notice(&main_window);
    const struct {
        QDialog* dialog;
        QPoint expected;
    } cases[] = {{&confirm, {110, 175}}, {&help, {80, 110}}, {&about, {100, 100}}, {&notice, {265, 160}}};
    for (const auto& c : cases) {
        c.dialog->show();
        EXPECT_EQ(c.dialog->pos(), c.expected) << c.dialog->objectName().toStdString();
        c.dialog->hide();
    }
}

TEST_F(SmallDialogs, AMovedMainWindowTakesItsDialogsAlong)
{
    TConfirm1 confirm(&main_window);
    confirm.show();
    confirm.hide();
    main_window.move(40, 30);
    confirm.show();
    // The window moved to (40, 30) puts the confirmation at (50, 105), the same (10, 75) offset,
    // so its position is worked out again at each showing.
    EXPECT_EQ(confirm.pos(), QPoint(50, 105));
}

TEST_F(SmallDialogs, ConfirmationAnswersTwoForYesAndOneForNo)
{
    TConfirm1 confirm(&main_window);
    EXPECT_EQ(confirm.windowTitle(), QStringLiteral("Are you sure?"));
    EXPECT_EQ(control<QLabel>(confirm, "Label1")->text(),
              QStringLiteral("In order to change the game mode, you have to restart the game."));
    EXPECT_EQ(control<QLabel>(confirm, "Label2")->text(), QStringLiteral("Do you really want to do this?"));

    confirm.show();
    control<QPushButton>(confirm, "Button1")->click();
    // The dialog's result is 2 for the first button, "Yes", and 1 for the second, "No".
    EXPECT_EQ(confirm.result(), 2);
    confirm.show();
    control<QPushButton>(confirm, "Button2")->click();
    EXPECT_EQ(confirm.result(), 1);
}

// Backing out of the question, by its close box or Escape, is its "No".
TEST_F(SmallDialogs, ConfirmationClosedByItsCloseBoxOrEscapeAnswersNo)
{
    // Both the close box and Escape hide the dialog with result 1, the same as "No".
    TConfirm1 confirm(&main_window);
    confirm.show();
    confirm.close();
    EXPECT_FALSE(confirm.isVisible());
    EXPECT_EQ(confirm.result(), 1);

    confirm.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&confirm, &escape);
    EXPECT_FALSE(confirm.isVisible());
    EXPECT_EQ(confirm.result(), 1);
}

TEST_F(SmallDialogs, EveryShowingOfTheConfirmationOpensOnYes)
{
    TConfirm1 confirm(&main_window);
    auto* yes = control<QPushButton>(confirm, "Button1");
    auto* no = control<QPushButton>(confirm, "Button2");
    confirm.show();
    // The dialog is made the active window so that it gives focus to a control.
    QApplication::setActiveWindow(&confirm);
    EXPECT_EQ(confirm.focusWidget(), yes);
    // Focus moved to "No" before hiding must not carry over to the next showing.
    no->setFocus();
    confirm.hide();
    confirm.show();
    EXPECT_EQ(confirm.focusWidget(), yes);
}

TEST_F(SmallDialogs, RulesBeginWithTheProductLineAndEndWithWebSiteAndContact)
{
    const Thelp_box help(&main_window, QStringLiteral("2.51"), QString());
    const QStringList lines = help.text_lines();
    // Two opening lines, 38 lines of rules and 6 closing lines make 46; mid(39) takes the last
    // seven, from the end of the rules to the closing blank line.
    ASSERT_EQ(lines.size(), 2 + 38 + 6);
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{QStringLiteral(" "), QStringLiteral("Lumbra 2.51 by Hollowick"),
                           QStringLiteral("This is just a short manual to get you started. For a "
                                          "more comprehensive")}));
    EXPECT_EQ(lines[9], QStringLiteral("Windows NT 4.0 or higher. "));
    EXPECT_EQ(lines.mid(39),
              (QStringList{QStringLiteral("strategy  hints, please read the HTML-manual that came "
                                          "with the game."),
                           QStringLiteral(" "),
                           QStringLiteral("Lumbra Website: ") + QString::fromUtf8(config::web_site),
                           QStringLiteral(" "), QStringLiteral("Lumbra by Hollowick"),
                           QStringLiteral("e-mail: ") + QString::fromUtf8(config::contact_address),
                           QStringLiteral(" ")}));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("How to play Lumbra"));
}

TEST_F(SmallDialogs, TheManualButtonOpensTheManualAndKeepsTheRulesOpen)
{
    UrlCatcher catcher;
    // UrlCatcher's open slot takes every file URL, so no real viewer starts; the handler is
    // removed at once after the click, before any check can end the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    Thelp_box help(&main_window, QStringLiteral("2.51"), QStringLiteral("/opt/lumbra/Manual.htm"));
    help.show();
    control<QPushButton>(help, "Button1")->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // The manual's path is opened once, as a local file URL, and the rules stay on screen until OK
    // closes them with result 1.
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/opt/lumbra/Manual.htm"))});
    EXPECT_TRUE(help.isVisible());
    control<QPushButton>(help, "okbutton")->click();
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), 1);
}

TEST_F(SmallDialogs, AboutShowsTheLibrarysTitleAndKeepsItWhenANewLibraryHasNone)
{
    QPixmap title(193, 145);
    title.fill(Qt::darkCyan);
    QPixmap offered = title;
    // The picture is fetched through the callback at each showing; the second showing gets a null
    // pixmap and must keep the title from the first.
    Tabout_box about(&main_window, QStringLiteral("2.51"), [&offered] { return offered; });
    about.show();
    about.hide();
    offered = QPixmap();
    about.show();
    EXPECT_EQ(about.picture().toImage(), title.toImage());
    EXPECT_EQ(control<QLabel>(about, "Label2")->text(), QStringLiteral("Lumbra 2.51 by Hollowick"));
    EXPECT_EQ(control<QLabel>(about, "Label3")->text(),
              QStringLiteral("e-mail: ") + QString::fromUtf8(config::contact_address));
    EXPECT_EQ(control<QLabel>(about, "Label4")->text(),
              QStringLiteral("Lumbra Website: ") + QString::fromUtf8(config::web_site));
    control<QPushButton>(about, "BitBtn1")->click();
    EXPECT_EQ(about.result(), 1);
}

TEST_F(SmallDialogs, NoticeReportsEachClickOnItsCheckBox)
{
    Tautosave_notify1 notice(&main_window);
    // The spy records each notice_switched emission with its bool argument.
    QSignalSpy switched(&notice, &Tautosave_notify1::notice_switched);
    notice.show();
    auto* box = control<QCheckBox>(notice, "CheckBox1");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("don't tell me again"));
    box->click();
    box->click();
    ASSERT_EQ(switched.size(), 2);
    // The argument is the opposite of the box's checked state: the first click checks the box and
    // reports false, the second clears it and reports true.
    EXPECT_EQ(switched[0][0].toBool(), false);
    EXPECT_EQ(switched[1][0].toBool(), true);
    EXPECT_EQ(control<QLabel>(notice, "Label2")->text(),
              QStringLiteral("feature by clicking on \"Settings\" and \"Autosave Game\""));
    control<QPushButton>(notice, "Button1")->click();
    EXPECT_EQ(notice.result(), 1);
}

}  // namespace
}  // namespace lumbra
