// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog used with Tab, Space, Return and Escape alone, shown modally
// as its owner shows it: Tab walks round the controls a player needs, each
// one looking focused in its turn, Return and Space press buttons, and
// Escape does what it always did.

#include "game_over.h"
#include "highscores.h"
#include "lumbra_config.h"
#include "name_enter.h"
#include "tabout_box.h"
#include "tautosave_notify1.h"
#include "tcd_warning1.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "tload_libraries.h"
#include "url_catcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumbra {
namespace {

// Drives each dialog by keyboard alone, shown modally the way its owner shows it. A KeyDialog says
// how to make the dialog, which controls Tab should visit starting from the one focused at
// opening, and how to show it. DialogKeys sets a steady text cursor and sends file, http and https
// links to a UrlCatcher, so opened links are recorded instead of launched. Its play() queues the
// player's keys on a zero timer that fires inside the modal loop, then closes any dialog still
// open. DialogTab checks the Tab round and how focus looks. DialogKeyPress replays a KeyCase's
// keys and checks the dialog's result and anything else the keys did.
struct KeyDialog {
    const char* name;
    // The dialog is given the fixture's main window as its parent.
    std::function<std::unique_ptr<QDialog>(QWidget& main_window)> make;
    // Tab's round, from the control that holds the focus when the dialog opens.
    QStringList tab_round;
    // Shows the dialog modally, the way its owner does.
    std::function<void(QDialog&)> show_modally = [](QDialog& dialog) { dialog.exec(); };
};

// The name is filled in before the dialog shows, as if typed on an earlier run.
std::unique_ptr<QDialog> name_dialog(QWidget& main_window, const QString& name)
{
    auto dialog = std::make_unique<Tname_enter>(&main_window);
    dialog->edit1()->setText(name);
    return dialog;
}

void ask_for_name(QDialog& dialog)
{
    // The cast holds only for dialogs made by name_dialog or address_dialog, which are the only
    // cases this is paired with.
    static_cast<Tname_enter&>(dialog).ask_for_name();
}

// Fills the address and country fields before showing, as answers left from a last posting.
std::unique_ptr<QDialog> address_dialog(QWidget& main_window, const QString& address, const QString& country)
{
    auto dialog = std::make_unique<Tname_enter>(&main_window);
    dialog->edit2()->setText(address);
    dialog->edit3()->setText(country);
    return dialog;
}

void ask_address_and_country(QDialog& dialog)
{
    static_cast<Tname_enter&>(dialog).ask_address_and_country();
}

const KeyDialog about_box{
    "about_box",
    [](QWidget& w) {
        return std::make_unique<Tabout_box>(&w, QStringLiteral("2.51"), [] { return QPixmap(); });
    },
    {"BitBtn1"}};
// The manual path is checked later in manual_opened as a local file URL.
const KeyDialog help_box{
    "help_box",
    [](QWidget& w) {
        return std::make_unique<Thelp_box>(&w, QStringLiteral("2.51"), QStringLiteral("/nowhere/Manual.htm"));
    },
    {"okbutton", "Memo1", "Button1"}};
const KeyDialog confirm{
    "confirm", [](QWidget& w) { return std::make_unique<TConfirm1>(&w); }, {"Button1", "Button2"}};
const KeyDialog autosave_notify{
    "autosave_notify",
    [](QWidget& w) { return std::make_unique<Tautosave_notify1>(&w); },
    {"Button1", "CheckBox1"}};
const KeyDialog cd_warning{
    "cd_warning", [](QWidget& w) { return std::make_unique<Tcd_warning1>(&w); }, {"OKBtn", "CheckBox1"}};
const KeyDialog load_libraries{
    "load_libraries",
    [](QWidget& w) { return std::make_unique<Tload_libraries>(&w, [] { return 24; }); },
    {"go_on", "website", "cancel"}};
const KeyDialog game_over{"game_over", [](QWidget& w) { return std::make_unique<Tgame_over>(&w); }, {"OKBtn"}};
// "OK" stays disabled, so out of Tab's way, until a name is typed.
const KeyDialog name_not_yet_typed{
    "name_not_yet_typed", [](QWidget& w) { return name_dialog(w, QString()); }, {"Edit1"}, ask_for_name};
// With a name already there, OK is enabled and joins the round after the edit.
const KeyDialog name_typed_before{
    "name_typed_before",
    [](QWidget& w) { return name_dialog(w, QStringLiteral("Kay")); },
    {"Edit1", "okbtn"},
    ask_for_name};
const KeyDialog address_not_yet_typed{
    "address_not_yet_typed",
    [](QWidget& w) { return address_dialog(w, QString(), QString()); },
    {"Edit2", "Edit3"},
    ask_address_and_country};
// "OK" posts with the answers of the last posting; Tab goes on to change them.
const KeyDialog address_typed_before{
    "address_typed_before",
    [](QWidget& w) { return address_dialog(w, QStringLiteral("kay@example.org"), QStringLiteral("Norway")); },
    {"okbtn", "Edit2", "Edit3"},
    ask_address_and_country};
// Shown through show_highscores rather than exec, as its owner does.
const KeyDialog highscores{
    "highscores",
    [](QWidget& w) { return std::make_unique<THighscores>(&w); },
    {"okbtn", "post_button", "Memo1", "Display"},
    [](QDialog& dialog) { static_cast<THighscores&>(dialog).show_highscores(); }};

class DialogKeys {
protected:
    DialogKeys()
    {
        // A steady text cursor, so that a line edit looks the same from one
        // moment to the next.
        QApplication::setCursorFlashTime(0);
        main_window_.move(100, 50);
        // Links opened from any dialog go to urls_ for these schemes, so no browser starts during
        // tests.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls_, "open");
    }
    ~DialogKeys()
    {
        QApplication::setCursorFlashTime(flash_time_);
        // Handlers are removed so that later tests in the same process open links normally again.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // Shows the dialog modally and, once it is the active window, lets the
    // player act; a dialog the player left open is closed afterwards. True
    // when the player closed it.
    bool play(const KeyDialog& shown, const std::function<void(QDialog&)>& player)
    {
        // Kept in dialog_ after play returns, so a test can read the dialog's result and state.
        dialog_ = shown.make(main_window_);
        bool closed = false;
        // exec blocks inside show_modally, so the keys must come from a timer that fires within
        // the modal loop. Its context is the dialog, so it never fires for a dialog that has
        // already been destroyed.
        QTimer::singleShot(0, dialog_.get(), [this, &player, &closed] {
            // Key clicks go to the window that is active, so they must wait until the dialog is.
            if (!QTest::qWaitForWindowActive(dialog_.get())) {
                ADD_FAILURE() << "the dialog never became the active window";
            } else {
                player(*dialog_);
            }
            // Whether the player's keys closed it; this is measured before the forced close below.
            closed = !dialog_->isVisible();
            if (!closed)
                dialog_->done(left_open);
        });
        shown.show_modally(*dialog_);
        return closed;
    }

    // Sent to the dialog's window like real keyboard input, so Qt routes it to whichever widget
    // has the focus.
    static void press(QDialog& dialog, Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }

    static QString focused()
    {
        const QWidget* focus = QApplication::focusWidget();
        // A readable placeholder in the walked list when no widget has focus.
        return focus != nullptr ? focus->objectName() : QStringLiteral("(nothing)");
    }

    static constexpr int left_open = -1;
    // Captured at construction, before the constructor sets the flash time to zero, so the
    // destructor can restore it.
    const int flash_time_ = QApplication::cursorFlashTime();
    QWidget main_window_;
    UrlCatcher urls_;
    std::unique_ptr<QDialog> dialog_;
};

std::ostream& operator<<(std::ostream& out, const KeyDialog& dialog)
{
    return out << dialog.name;
}

class DialogTab : public DialogKeys, public testing::TestWithParam<KeyDialog> {};

TEST_P(DialogTab, WalksRoundTheControlsAPlayerNeeds)
{
    // walked holds the opening focus, then the focus after each Tab. For help_box that must read
    // "okbutton Memo1 Button1 okbutton".
    const QStringList& round = GetParam().tab_round;
    QStringList walked;
    play(GetParam(), [&walked, &round](QDialog& dialog) {
        walked << focused();
        for (qsizetype i = 0; i < round.size(); ++i) {
            press(dialog, Qt::Key_Tab);
            walked << focused();
        }
    });
    EXPECT_EQ(walked.join(QLatin1Char(' ')).toStdString(),
              (round + QStringList{round.front()}).join(QLatin1Char(' ')).toStdString());
}

TEST_P(DialogTab, ShowsWhichControlHasTheFocus)
{
    // After one round, so that the dialog knows the focus is the keyboard's:
    // each stop draws the dialog differently from every other.
    const QStringList& round = GetParam().tab_round;
    std::vector<QImage> looks;
    play(GetParam(), [&looks, &round](QDialog& dialog) {
        // The first round only teaches the dialog that the keyboard owns the focus; the pictures
        // come from the second.
        for (qsizetype i = 0; i < round.size(); ++i)
            press(dialog, Qt::Key_Tab);
        for (qsizetype i = 0; i < round.size(); ++i) {
            looks.push_back(dialog.grab().toImage());
            press(dialog, Qt::Key_Tab);
        }
    });
    ASSERT_EQ(looks.size(), static_cast<size_t>(round.size()));
    // Compares every pair, so two stops that look the same are named together.
    for (size_t i = 0; i < looks.size(); ++i) {
        for (size_t j = i + 1; j < looks.size(); ++j) {
            EXPECT_NE(looks[i], looks[j]) << round[static_cast<qsizetype>(i)].toStdString() << " and "
                                          << round[static_cast<qsizetype>(j)].toStdString() << " look alike";
        }
    }
}

TEST_P(DialogTab, OpensShowingTheFocusAsTabWould)
{
    // The control that has the focus when the dialog opens looks then as it
    // does once Tab has gone round to it.
    const QStringList& round = GetParam().tab_round;
    QImage opened;
    QImage tabbed_to;
    play(GetParam(), [&](QDialog& dialog) {
        opened = dialog.grab().toImage();
        // One full round brings the focus back to the control that held it at opening.
        for (qsizetype i = 0; i < round.size(); ++i)
            press(dialog, Qt::Key_Tab);
        tabbed_to = dialog.grab().toImage();
    });
    EXPECT_EQ(opened, tabbed_to) << "the focus on " << round.front().toStdString() << " shows only after Tab";
}

// Both the Tab tests and the key cases use these same definitions.
const KeyDialog every_dialog[] = {
    about_box, help_box, confirm, autosave_notify, cd_warning, load_libraries,
    game_over, name_not_yet_typed, name_typed_before, address_not_yet_typed, address_typed_before,
    highscores,
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogTab, testing::ValuesIn(every_dialog),
                         [](const testing::TestParamInfo<KeyDialog>& info) { return info.param.name; });

struct KeyCase {
    const char* name;
    // Points at one of the definitions above, so a case shares its make, round and show_modally.
    const KeyDialog* dialog;
    std::vector<Qt::Key> keys;
    // The modal result the keys close the dialog with; none when it stays open.
    std::optional<int> result;
    // What else the keys did, beyond closing the dialog or not.
    std::function<void(const QDialog&, const QList<QUrl>& opened)> check = nullptr;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

class DialogKeyPress : public DialogKeys, public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeyPress, DoesWhatThePlayerAsks)
{
    const bool closed = play(*GetParam().dialog, [](QDialog& dialog) {
        for (const Qt::Key key : GetParam().keys)
            press(dialog, key);
    });
    // The dialog must be closed exactly when a result is expected.
    ASSERT_EQ(closed, GetParam().result.has_value());
    if (closed) {
        EXPECT_EQ(dialog_->result(), *GetParam().result);
    }
    // Optional; only some cases check anything beyond the result.
    if (GetParam().check) {
        GetParam().check(*dialog_, urls_.opened);
    }
}

constexpr Qt::Key tab = Qt::Key_Tab;
constexpr Qt::Key space = Qt::Key_Space;
constexpr Qt::Key enter = Qt::Key_Return;
constexpr Qt::Key escape = Qt::Key_Escape;
// Escape rejects a dialog, as its close box does.
constexpr int rejected = 0;

void box_ticked(const QDialog& dialog, const QList<QUrl>&)
{
    // The tick must stay after the keys, even when Return then closed the dialog.
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
}

void manual_opened(const QDialog&, const QList<QUrl>& opened)
{
    // Exactly one link opened, the manual given to the help box, as a file URL.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/nowhere/Manual.htm"))});
}

void first_list_scrolled(const QDialog& dialog, const QList<QUrl>&)
{
    // A positive value shows that Space scrolled the focused list instead of pressing a button.
    EXPECT_GT(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->verticalScrollBar()->value(), 0);
}

void website_opened(const QDialog&, const QList<QUrl>& opened)
{
    // Exactly one link opened, the libraries page from the configuration.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(config::libraries_page))});
}

// The results differ from dialog to dialog. For confirm, Return gives 2, while Tab then Return
// gives 1, and so does Escape. Without a name, Escape leaves the name dialog open; once one is
// typed, Escape gives 2.
const KeyCase key_cases[] = {
    {"about_box_return_is_ok", &about_box, {enter}, 1},
    {"about_box_space_is_ok", &about_box, {space}, 1},
    {"about_box_escape_closes", &about_box, {escape}, rejected},
    {"help_box_return_is_ok", &help_box, {enter}, 1},
    {"help_box_space_is_ok", &help_box, {space}, 1},
    {"help_box_space_in_the_rules_scrolls", &help_box, {tab, space}, std::nullopt, first_list_scrolled},
    {"help_box_manual_keeps_it_open", &help_box, {tab, tab, space}, std::nullopt, manual_opened},
    {"help_box_escape_closes", &help_box, {escape}, rejected},
    {"confirm_return_is_yes", &confirm, {enter}, 2},
    {"confirm_tab_return_is_no", &confirm, {tab, enter}, 1},
    {"confirm_tab_space_is_no", &confirm, {tab, space}, 1},
    {"confirm_escape_is_no", &confirm, {escape}, 1},
    {"autosave_notify_return_is_ok", &autosave_notify, {enter}, 1},
    {"autosave_notify_space_is_ok", &autosave_notify, {space}, 1},
    {"autosave_notify_tab_space_ticks_the_box", &autosave_notify, {tab, space}, std::nullopt, box_ticked},
    {"autosave_notify_ticked_return_is_ok", &autosave_notify, {tab, space, enter}, 1, box_ticked},
    {"autosave_notify_escape_closes", &autosave_notify, {escape}, rejected},
    {"cd_warning_return_is_ok", &cd_warning, {enter}, 1},
    {"cd_warning_space_is_ok", &cd_warning, {space}, 1},
    {"cd_warning_tab_space_ticks_the_box", &cd_warning, {tab, space}, std::nullopt, box_ticked},
    {"cd_warning_ticked_return_is_ok", &cd_warning, {tab, space, enter}, 1, box_ticked},
    {"cd_warning_escape_closes", &cd_warning, {escape}, rejected},
    {"load_libraries_return_goes_on", &load_libraries, {enter}, 1},
    {"load_libraries_website_keeps_it_open", &load_libraries, {tab, enter}, std::nullopt, website_opened},
    {"load_libraries_cancel", &load_libraries, {tab, tab, space}, 2},
    {"load_libraries_escape_closes", &load_libraries, {escape}, rejected},
    {"game_over_return_is_ok", &game_over, {enter}, 1},
    {"game_over_space_is_ok", &game_over, {space}, 1},
    {"game_over_escape_closes", &game_over, {escape}, rejected},
    {"name_return_waits_for_a_name", &name_not_yet_typed, {enter}, std::nullopt},
    {"name_escape_waits_for_a_name", &name_not_yet_typed, {escape}, std::nullopt},
    {"name_return_is_ok", &name_typed_before, {enter}, 1},
    {"name_tab_space_is_ok", &name_typed_before, {tab, space}, 1},
    {"name_escape_closes_once_typed", &name_typed_before, {escape}, 2},
    {"address_return_waits_for_the_answers", &address_not_yet_typed, {enter}, std::nullopt},
    {"address_escape_backs_out_unanswered", &address_not_yet_typed, {escape}, 2},
    {"address_return_is_ok", &address_typed_before, {enter}, 1},
    {"address_space_is_ok", &address_typed_before, {space}, 1},
    {"address_return_in_a_field_is_ok", &address_typed_before, {tab, tab, enter}, 1},
    {"address_escape_backs_out", &address_typed_before, {escape}, 2},
    {"highscores_return_is_ok", &highscores, {enter}, 1},
    {"highscores_space_is_ok", &highscores, {space}, 1},
    {"highscores_space_in_the_hall_of_fame_scrolls", &highscores, {tab, tab, space}, std::nullopt,
     first_list_scrolled},
    {"highscores_escape_closes", &highscores, {escape}, rejected},
};

// Named by each case's name, so a failure names the dialog and the keys.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeyPress, testing::ValuesIn(key_cases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumbra
