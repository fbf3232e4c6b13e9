// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog drawn with the fonts the machine has installed, in every
// language the game speaks: each keeps the client size it was laid out for,
// and no label, button or list line loses a letter.

#include "about_box_layout.h"
#include "autosave_notify_layout.h"
#include "cd_warning_layout.h"
#include "confirm_layout.h"
#include "game_over.h"
#include "game_over_layout.h"
#include "help_box_layout.h"
#include "highscores.h"
#include "highscores_form.h"
#include "load_libraries_layout.h"
#include "name_enter.h"
#include "name_enter_form.h"
#include "program_text.h"
#include "staged_languages.h"
#include "tabout_box.h"
#include "tautosave_notify1.h"
#include "tcd_warning1.h"
#include "tconfirm1.h"
#include "thelp_box.h"
#include "tload_libraries.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace lumbra {
namespace {

// Builds each dialog in each staged language, with that language's translations installed first,
// and checks its fonts, its client size and that every shown text fits. A DialogCase tells how to
// make a dialog, the size it was designed for, and what its owner changes once it is shown. The
// DialogFit fixture makes and shows the dialog in its constructor, so each test only inspects the
// result. text_room, shown_part and in_window turn a control into rectangles, and
// expect_whole_text measures a text against them with the control's font. RulesText checks on its
// own that the help box's rules keep one screen line per written line and scroll only vertically.
struct DialogCase {
    const char* name;
    // Client size, not frame size; KeepsItsDesignedClientSize compares it within two pixels.
    QSize client_size;
    std::function<std::unique_ptr<QDialog>(QWidget& main_window)> make;
    // What the dialog's owner changes once it shows.
    std::function<void(QDialog& shown)> once_shown = [](QDialog&) {};
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const DialogCase& c)
{
    return out << c.name;
}

// Set up the way the hall of fame uses the dialog: its own title, two labels, no address or
// country fields, and a shorter window.
std::unique_ptr<QDialog> name_dialog_for_hall_of_fame(QWidget& main_window)
{
    namespace form = name_enter_form;
    auto dialog = std::make_unique<Tname_enter>(&main_window);
    dialog->setWindowTitle(player_text(form::context, form::hall_of_fame_caption));
    dialog->label1()->setText(player_text(form::context, form::hall_of_fame_label1));
    dialog->label2()->setText(player_text(form::context, form::hall_of_fame_label2));
    dialog->set_address_and_country_shown(false);
    dialog->set_window_height(form::hall_of_fame_window_height);
    return dialog;
}

// All four labels filled, with the address and country fields shown, at full height.
std::unique_ptr<QDialog> name_dialog_for_posting(QWidget& main_window)
{
    // The longest texts the posting puts in.
    namespace form = name_enter_form;
    auto dialog = std::make_unique<Tname_enter>(&main_window);
    dialog->label1()->setText(player_text(form::context, form::posting_label1));
    dialog->label2()->setText(player_text(form::context, form::posting_label2));
    dialog->label3()->setText(player_text(form::context, form::posting_label3));
    dialog->label4()->setText(player_text(form::context, form::posting_label4));
    dialog->set_address_and_country_shown(true);
    dialog->set_window_height(name_enter_form::full_window_height);
    return dialog;
}

// The highscores dialog appears twice, the second time with its post button relabelled as the
// owner does once it shows. The hall-of-fame name dialog is given a window height, so its client
// height is that height minus the frame height.
const DialogCase dialog_cases[] = {
    {"load_libraries", load_libraries_layout::client_size,
     [](QWidget& w) { return std::make_unique<Tload_libraries>(&w, [] { return 24; }); }},
    {"cd_warning", cd_warning_layout::client_size,
     [](QWidget& w) { return std::make_unique<Tcd_warning1>(&w); }},
    {"confirm", confirm_layout::client_size, [](QWidget& w) { return std::make_unique<TConfirm1>(&w); }},
    {"help_box", help_box_layout::client_size,
     [](QWidget& w) { return std::make_unique<Thelp_box>(&w, QStringLiteral("2.51"), QString()); }},
    {"about_box", about_box_layout::client_size,
     [](QWidget& w) {
         return std::make_unique<Tabout_box>(&w, QStringLiteral("2.51"), [] { return QPixmap(); });
     }},
    {"autosave_notify", autosave_notify_layout::client_size,
     [](QWidget& w) { return std::make_unique<Tautosave_notify1>(&w); }},
    {"game_over", game_over_layout::client_size,
     [](QWidget& w) { return std::make_unique<Tgame_over>(&w); }},
    {"highscores_fetch", highscores_form::client_size,
     [](QWidget& w) { return std::make_unique<THighscores>(&w); }},
    {"highscores_post", highscores_form::client_size,
     [](QWidget& w) { return std::make_unique<THighscores>(&w); },
     [](QDialog& shown) {
         shown.findChild<QPushButton*>(QStringLiteral("post_button"))
             ->setText(player_text(highscores_form::context, highscores_form::post_button_post_caption));
     }},
    {"name_enter_hall_of_fame",
     {name_enter_form::client_size.width(),
      name_enter_form::hall_of_fame_window_height - name_enter_form::frame_height},
     name_dialog_for_hall_of_fame},
    {"name_enter_posting", name_enter_form::client_size, name_dialog_for_posting},
};

// The rectangle a button draws its text in, as the style lays it out.
QRect text_room(const QAbstractButton& button)
{
    // Built from the button itself, so the style measures it with the button's own state and text.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Check boxes are measured with the check box's content rectangle; any other button is
    // measured as a push button.
    const bool check_box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()->subElementRect(
        check_box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
}

// The part of `widget` that its window shows, in the window's coordinates.
QRect shown_part(const QWidget& widget)
{
    // Starts from the whole widget and clips it against each ancestor on the way up, stopping at
    // the window. A window passed in gets back its own rect.
    QRect shown = widget.rect();
    for (const QWidget* w = &widget; !w->isWindow(); w = w->parentWidget()) {
        // Moves into the parent's coordinates, then clips. For example, a label 100 wide at x =
        // 250 in a parent 300 wide keeps only 50 pixels.
        shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    }
    return shown;
}

QRect in_window(const QWidget& widget)
{
    // The same rectangle without any clipping, so it equals shown_part only when no ancestor cuts
    // the widget off.
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// A shown control's `text` fits `room`, where the control draws it, and the
// control lies wholly inside its window.
void expect_whole_text(const QWidget& control, const QString& text, const QRect& room)
{
    // Hidden controls and empty texts have nothing to lose.
    if (!control.isVisible() || text.isEmpty()) {
        return;
    }
    const std::string name = control.objectName().toStdString() + " \"" + text.toStdString() + "\"";
    const QFontMetrics metrics = control.fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << name;
    // Checks a single line's height only, so a text that needs wrapping is measured as one long
    // line.
    EXPECT_LE(metrics.height(), room.height()) << name;
    EXPECT_EQ(shown_part(control), in_window(control)) << name << " runs past its window";
}

// One dialog in one language: the language's translations are installed
// before the dialog is made, as the program installs them at start.
class DialogFit : public testing::TestWithParam<std::tuple<QString, DialogCase>> {
protected:
    DialogFit()
    {
        main_window.move(100, 50);
        // Made after language is installed, because the dialog's texts are translated when it is
        // built.
        dialog = dialog_case().make(main_window);
        dialog->show();
        // After show(), because that is when the owner makes its change.
        dialog_case().once_shown(*dialog);
    }
    ~DialogFit() override { dialog->hide(); }

    static const DialogCase& dialog_case() { return std::get<1>(GetParam()); }

    // Declared first, so it is built before the dialog and torn down after it.
    LanguageInstalled language{std::get<0>(GetParam())};
    QWidget main_window;
    std::unique_ptr<QDialog> dialog;
};

TEST_P(DialogFit, IsDrawnInTheFacesThatStandInForItsDesignedFonts)
{
    EXPECT_EQ(QFontInfo(dialog->font()).family().toStdString(), "Liberation Sans");
    for (const QPlainTextEdit* list : dialog->findChildren<QPlainTextEdit*>()) {
        // The highscores dialog alone has lists in the serif face.
        const bool times = dialog->objectName() == QStringLiteral("highscores");
        EXPECT_EQ(QFontInfo(list->font()).family().toStdString(),
                  times ? "Liberation Serif" : "Liberation Sans")
            << list->objectName().toStdString();
    }
}

TEST_P(DialogFit, KeepsItsDesignedClientSize)
{
    const QSize designed = dialog_case().client_size;
    // Two pixels either way are allowed in width and in height.
    EXPECT_LE(std::abs(dialog->width() - designed.width()), 2) << dialog->width();
    EXPECT_LE(std::abs(dialog->height() - designed.height()), 2) << dialog->height();
}

TEST_P(DialogFit, EveryLabelShowsItsWholeText)
{
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        expect_whole_text(*label, label->text(), label->contentsRect());
    }
}

TEST_P(DialogFit, EveryButtonShowsItsWholeText)
{
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        expect_whole_text(*button, button->text(), text_room(*button));
    }
}

TEST_P(DialogFit, EveryListLineFitsItsListsWidth)
{
    for (const QPlainTextEdit* list : dialog->findChildren<QPlainTextEdit*>()) {
        const QFontMetrics metrics = list->fontMetrics();
        // The document's margin sits on both sides, so it is subtracted twice from the viewport's
        // width.
        const int room = list->viewport()->width() - 2 * static_cast<int>(list->document()->documentMargin());
        for (QTextBlock line = list->document()->begin(); line.isValid(); line = line.next()) {
            EXPECT_LE(metrics.horizontalAdvance(line.text()), room)
                << list->objectName().toStdString() << " \"" << line.text().toStdString() << "\"";
        }
        EXPECT_EQ(shown_part(*list), in_window(*list)) << list->objectName().toStdString();
    }
}

// Every staged language times every case; test names read as language_case.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogFit,
                         testing::Combine(testing::ValuesIn(staged_languages()), testing::ValuesIn(dialog_cases)),
                         [](const testing::TestParamInfo<DialogFit::ParamType>& info) {
                             return language_name(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

class RulesText : public testing::TestWithParam<QString> {};

TEST_P(RulesText, KeepsItsLineBreaksAndScrollsOnlyUpAndDown)
{
    // Installed before the help box is built, as in the fixture.
    const LanguageInstalled language(GetParam());
    QWidget main_window;
    Thelp_box help(&main_window, QStringLiteral("2.51"), QString());
    help.show();
    const auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const auto* frame = help.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(frame, nullptr);

    // One screen line for each line as written: nothing wraps a second time.
    const QTextDocument& text = *memo->document();
    // A plain text edit's document uses this layout. Each block must be laid out before its line
    // count means anything.
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(text.documentLayout());
    ASSERT_NE(layout, nullptr);
    for (QTextBlock line = text.begin(); line.isValid(); line = line.next()) {
        layout->ensureBlockLayout(line);
        EXPECT_EQ(line.lineCount(), 1) << line.text().toStdString();
    }
    // The document has one block for each of the help box's text lines, so no line was split or
    // merged on the way in.
    EXPECT_EQ(text.blockCount(), help.text_lines().size());

    // One vertical scroll bar, the text's own; the frame shows none.
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    // A positive maximum means the rules are longer than the view, so the scroll bar is really in
    // use.
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(frame->verticalScrollBar()->isVisible());
    EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
    help.hide();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RulesText, testing::ValuesIn(staged_languages()),
                         [](const testing::TestParamInfo<QString>& info) { return language_name(info.param); });

}  // namespace
}  // namespace lumbra
