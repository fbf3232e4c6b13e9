// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enter_hall_of_fame.h"
#include "highscores.h"
#include "modal_player.h"
#include "name_enter.h"
#include "settings_sandbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumbra {
namespace {

// Both dialogs are confirmed through a child button named okbtn, pressed from inside the player's
// handler while the dialog is open.
void click_ok(QDialog& dialog)
{
    dialog.findChild<QPushButton*>(QStringLiteral("okbtn"))->click();
}

class EnterHallOfFame : public SettingsSandbox {
protected:
    // The parent gets a fixed place before any dialog opens, and the name-form test expects the
    // dialog at a fixed point.
    EnterHallOfFame() { main_window.move(300, 200); }

    // Types `name` into the name dialog and confirms it, then notes the list
    // the high-score dialog shows and closes it.
    void expect_name_then_list(const QString& name)
    {
        // The handler is queued before enter_hall_of_fame is called, and the name dialog is queued
        // ahead of the list.
        player.expect<Tname_enter>([name](Tname_enter& dialog) {
            dialog.edit1()->setText(name);
            click_ok(dialog);
        });
        expect_list();
    }

    void expect_list()
    {
        player.expect<THighscores>([this](THighscores& dialog) {
            // The list text is split at line breaks so a test can pick a rank by index, with 0
            // being rank 1.
            list_shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                             ->toPlainText()
                             .split(QLatin1Char('\n'));
            list_caption = dialog.windowTitle();
            click_ok(dialog);
        });
    }

    // What the next start, in the mode played now, would show.
    QStringList stored_lines() const
    {
        // A fresh HallOfFame reads back what was saved, so a list kept only in memory would not
        // pass.
        HallOfFame hall(highscores.regular_mode());
        hall.load();
        return hall.lines();
    }

    QWidget main_window;
    // Declared after main_window, so they are destroyed before their parent.
    Tname_enter name_dialog{&main_window};
    THighscores highscores{&main_window};
    ModalPlayer player;
    QStringList list_shown;
    QString list_caption;
};

TEST_F(EnterHallOfFame, AScoreThatBeatsNoEntryShowsAndSavesNothing)
{
    // 30 points is too low for the list, so no dialog opens, the player reports nothing
    // unexpected, and no hi group is written.
    EXPECT_FALSE(enter_hall_of_fame(30, name_dialog, highscores));
    EXPECT_TRUE(player.unexpected().isEmpty());
    EXPECT_FALSE(stored().childGroups().contains(QStringLiteral("hi")));
}

// A logout while the name is asked ends the dialog's loop without an answer.
TEST_F(EnterHallOfFame, ANameQuestionTheProgramEndsBehindEntersNothing)
{
    // Hiding the dialog ends its loop without OK, and the half-typed name must reach neither the
    // list shown nor the settings.
    player.expect<Tname_enter>([](Tname_enter& dialog) {
        dialog.edit1()->setText(QStringLiteral("Half typ"));
        dialog.hide();
    });
    const QStringList before = highscores.hall_of_fame().lines();
    EXPECT_FALSE(enter_hall_of_fame(500, name_dialog, highscores));
    EXPECT_TRUE(player.all_answered());
    EXPECT_TRUE(player.unexpected().isEmpty());
    EXPECT_EQ(highscores.hall_of_fame().lines(), before);
    EXPECT_FALSE(stored().childGroups().contains(QStringLiteral("hi")));
}

TEST_F(EnterHallOfFame, AsksForTheNameWithTheNameOnlyForm)
{
    // The form starts with address and country visible, so the checks below show that the call
    // hides those fields again.
    name_dialog.set_address_and_country_shown(true);  // as the posting leaves it
    player.expect<Tname_enter>([](Tname_enter& dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("Please enter your full name or a nickname"));
        EXPECT_EQ(dialog.label1()->text(),
                  QStringLiteral("Congratulations! You made it into the hall of Fame!"));
        EXPECT_EQ(dialog.label2()->text(), QStringLiteral("Please enter Your full name..."));
        EXPECT_TRUE(dialog.label3()->isHidden());
        EXPECT_TRUE(dialog.label4()->isHidden());
        EXPECT_TRUE(dialog.edit2()->isHidden());
        EXPECT_TRUE(dialog.edit3()->isHidden());
        EXPECT_TRUE(dialog.edit1()->isVisible());
        EXPECT_EQ(dialog.size(), QSize(369, 134 - 29));
        EXPECT_EQ(dialog.pos(), QPoint(280, 240));
        dialog.edit1()->setText(QStringLiteral("Ann"));
        click_ok(dialog);
    });
    expect_list();
    EXPECT_TRUE(enter_hall_of_fame(500, name_dialog, highscores));
    EXPECT_TRUE(player.all_answered());
}

TEST_F(EnterHallOfFame, TheNewEntryIsSavedAndShown)
{
    expect_name_then_list(QStringLiteral("Ann Lee"));
    EXPECT_TRUE(enter_hall_of_fame(120, name_dialog, highscores));
    EXPECT_TRUE(player.all_answered());
    EXPECT_TRUE(player.unexpected().isEmpty());

    // 120 lands at rank 4 and pushes Anton Lisle Marrow's 105 to rank 5. The entry written here
    // has one more blank before the name than the default lines, and the comparisons are exact.
    const QString entry = QStringLiteral("4.    120       Ann Lee");
    EXPECT_EQ(list_shown.value(3), entry);
    EXPECT_EQ(list_shown.value(4), QStringLiteral("5.    105      Anton Lisle Marrow"));
    EXPECT_EQ(list_caption, QStringLiteral("Regular Game Mode Highscores"));
    EXPECT_EQ(stored_lines(), highscores.hall_of_fame().lines());
    EXPECT_EQ(stored_lines().value(3), entry);
}

TEST_F(EnterHallOfFame, ASaveThatFailsIsReportedAndTheEntryStillShown)
{
    // With the settings folder blocked the save fails. An error box opens between the name dialog
    // and the list, and the entry still shows at rank 1.
    block_settings_folder();
    player.expect<Tname_enter>([](Tname_enter& dialog) {
        dialog.edit1()->setText(QStringLiteral("Ann"));
        click_ok(dialog);
    });
    QString message;
    player.expect<QMessageBox>([&message](QMessageBox& box) {
        message = box.windowTitle();
        box.accept();
    });
    expect_list();
    EXPECT_TRUE(enter_hall_of_fame(500, name_dialog, highscores));
    EXPECT_TRUE(player.all_answered());
    EXPECT_EQ(message, QStringLiteral("Error while saving highscores"));
    EXPECT_EQ(list_shown.value(0), QStringLiteral("1.    500       Ann"));
}

TEST_F(EnterHallOfFame, TheNextEntryOffersTheNameTypedLast)
{
    // Plays in the other mode, whose caption differs. The second name dialog comes filled with
    // "Łukasz" and allows OK without typing. 201 goes above 200, and Vex's 150 moves to rank 3.
    highscores.use_mode(!highscores.regular_mode());
    expect_name_then_list(QStringLiteral("Łukasz"));
    ASSERT_TRUE(enter_hall_of_fame(200, name_dialog, highscores));
    player.expect<Tname_enter>([](Tname_enter& dialog) {
        EXPECT_EQ(dialog.edit1()->text(), QStringLiteral("Łukasz"));
        EXPECT_TRUE(dialog.ok_allowed());
        click_ok(dialog);
    });
    expect_list();
    ASSERT_TRUE(enter_hall_of_fame(201, name_dialog, highscores));
    EXPECT_TRUE(player.all_answered());

    EXPECT_EQ(list_caption, QStringLiteral("Difficult Game mode highscores"));
    EXPECT_EQ(stored_lines().value(0), QStringLiteral("1.    201       Łukasz"));
    EXPECT_EQ(stored_lines().value(1), QStringLiteral("2.    200       Łukasz"));
    EXPECT_EQ(stored_lines().value(2), QStringLiteral("3.    150      Vex"));
}

TEST_F(EnterHallOfFame, AGameOfTheOtherModeEntersItsOwnList)
{
    highscores.use_mode(!highscores.regular_mode());
    expect_name_then_list(QStringLiteral("Hard"));
    ASSERT_TRUE(enter_hall_of_fame(160, name_dialog, highscores));
    // Back in the first mode, its own list still starts with Vex, while the entry made in the
    // other mode shows at index 20, the other list's first line.
    highscores.use_mode(!highscores.regular_mode());
    EXPECT_EQ(highscores.hall_of_fame().lines().value(0), QStringLiteral("1.    150      Vex"));
    EXPECT_EQ(highscores.hall_of_fame().lines().value(20),
              QStringLiteral("1.    160       Hard"));
}

}  // namespace
}  // namespace lumbra
