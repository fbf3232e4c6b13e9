// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscores.h"

#include "assertion.h"

#include <algorithm>

#include "dialog_font.h"
#include "dialog_placement.h"
#include "form_controls.h"
#include "highscores_form.h"
#include "keyboard_focus_frame.h"
#include "name_enter.h"
#include "program_text.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>


namespace lumbra {
namespace {

namespace form = highscores_form;

// Headings use the designed heading font with text forced black, so they stay readable on any
// colour scheme.
QLabel* make_heading(QWidget* parent, const char* object_name, const char* text,
                     const QRect& rect)
{
    auto* label = placed_control<QLabel>(parent, object_name, rect);
    label->setText(player_text(form::context, text));
    label->setFont(dialog_font::designed(form::dialog_font, form::heading_font_pixels));
    set_black_text(label, QPalette::WindowText);
    // The substituted font may be wider than the one the layout was made for:
    // the heading grows to the right rather than losing its first letters.
    label->resize(std::max(rect.width(), label->sizeHint().width()), rect.height());
    return label;
}

QFrame* make_panel(QWidget* parent, const char* object_name, const QRect& rect)
{
    auto* panel = placed_control<QFrame>(parent, object_name, rect);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// Both lists are read-only and never wrap, so each hall-of-fame line stays on one row; their rects
// are relative to the panel that holds them.
QPlainTextEdit* make_list(QFrame* panel, const char* object_name, const QRect& rect,
                          const char* accessible_name)
{
    auto* list = placed_control<QPlainTextEdit>(panel, object_name, rect);
    list->setAccessibleName(player_text(form::context, accessible_name));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setFont(dialog_font::designed(form::list_font, form::list_font_pixels));
    set_black_text(list, QPalette::Text);
    frame_keyboard_focus(*list, *list);
    return list;
}

QPushButton* make_button(QWidget* parent, const char* object_name, const char* caption,
                         const QRect& rect)
{
    auto* button = placed_control<QPushButton>(parent, object_name, rect);
    button->setText(player_text(form::context, caption));
    return button;
}

}  // namespace

// The address dialog is a child of the main window, not of this dialog; hall_ starts with the
// default lists for `regular_mode`.
THighscores::THighscores(QWidget* main_window, bool regular_mode)
    : QDialog(main_window),
      main_window_(main_window),
      hall_(regular_mode),
      exchange_(new ScoreExchange(this)),
      address_dialog_(new Tname_enter(main_window))
{
    // The assertion runs only after main_window has already been handed to QDialog and
    // Tname_enter.
    LUMBRA_ASSERT(main_window != nullptr);
    setObjectName(QStringLiteral("highscores"));
    setWindowTitle(player_text(form::context, form::design_caption));
    setFont(dialog_font::designed(form::dialog_font, form::dialog_font_pixels));
    setFixedSize(form::client_size);

    Label1 = make_heading(this, "Label1", form::label1_text, form::label1_rect);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = make_heading(this, "Label2", form::label2_text, form::label2_rect);
    Panel1 = make_panel(this, "Panel1", form::panel1_rect);
    Memo1 = make_list(Panel1, "Memo1", form::memo1_rect, form::memo1_accessible_name);
    okbtn = make_button(this, "okbtn", form::okbtn_caption, form::okbtn_rect);
    okbtn->setDefault(true);
    post_button = make_button(this, "post_button", form::post_button_design_caption,
                              form::post_button_rect);
    Panel2 = make_panel(this, "Panel2", form::panel2_rect);
    Display = make_list(Panel2, "Display", form::display_rect, form::display_accessible_name);
    // This intro stays until show_internet_state finds an internet list to show.
    Display->setPlainText(player_text(form::context, form::display_intro));
    // Tab reads the two lists left to right, then the buttons below them.
    setTabOrder(Memo1, Display);
    setTabOrder(Display, okbtn);
    setTabOrder(okbtn, post_button);

    connect(okbtn, &QPushButton::clicked, this, &THighscores::okbtnClick);
    connect(post_button, &QPushButton::clicked, this, &THighscores::retrieve_and_post);
    // Every change in the exchange updates the internet list and the post button; the end of a
    // post is reported in a message box.
    connect(exchange_, &ScoreExchange::changed, this, &THighscores::show_internet_state);
    connect(exchange_, &ScoreExchange::post_ended, this, &THighscores::post_ended);

    // Loading comes last, after hall_ has its defaults; without a stored hall of fame those
    // defaults remain.
    hall_.load();
}

int THighscores::show_highscores()
{
    // Already on screen: the contents are refreshed and 1 is returned at once, since a second
    // exec() on a visible dialog is not started.
    if (isVisible()) {
        FormShow();
        return 1;
    }
    return exec();
}

void THighscores::set_internet_settings(const InternetSettings& settings)
{
    exchange_->set_internet_settings(settings);
}

const QStringList& THighscores::protocol_log() const
{
    return exchange_->protocol_log();
}

const QStringList& THighscores::page_lines() const
{
    return exchange_->page_lines();
}

const QStringList& THighscores::posted() const
{
    return exchange_->posted();
}

void THighscores::use_mode(bool regular_mode)
{
    // Asking for the mode already held does nothing, so the fetched page is kept.
    if (regular_mode == hall_.regular_mode()) {
        return;
    }
    hall_.exchange_modes();
    // The held page belongs to the old mode, so it goes; the list and the title follow the new
    // mode only at the next FormShow.
    drop_internet_page();
}

void THighscores::drop_internet_page()
{
    exchange_->drop_page();
    show_internet_state();
}

void THighscores::retrieve_and_post()
{
    // One button serves both steps: without a page it fetches one; with a page it asks for address
    // and country and posts, and a cancelled question posts nothing.
    if (!exchange_->page_held()) {
        exchange_->fetch();
        return;
    }
    if (std::optional<PostingAnswers> answers = address_dialog_->ask_address_and_country())
        exchange_->post(answers->address, answers->country);
}

void THighscores::post_ended(PostEnd end)
{
    struct Message {
        QMessageBox::Icon icon;
        const char* caption;
        QString text;
    };
    const QString posted = player_text(form::context, form::posted_text);
    // The lambda picks icon, caption and text; PostEnd::failed, and any value the switch does not
    // name, falls through to the failure message after it.
    const Message message = [&]() -> Message {
        switch (end) {
        case PostEnd::posted:
            return {QMessageBox::NoIcon, form::posted_caption, posted};
        case PostEnd::posted_not_recorded:
            return {QMessageBox::NoIcon, form::posted_caption,
                    posted + QStringLiteral(". ") + player_text(form::context, form::posted_not_recorded_text)};
        case PostEnd::posted_already:
            return {QMessageBox::NoIcon, form::posted_caption, player_text(form::context, form::posted_already_text)};
        case PostEnd::address_needs_smtputf8:
            return {QMessageBox::Critical, form::post_failed_caption, player_text(form::context, form::address_refused_text)};
        case PostEnd::failed:
            break;
        }
        return {QMessageBox::Critical, form::post_failed_caption, player_text(form::context, form::post_failed_text)};
    }();
    tell(message.icon, player_text(form::context, message.caption), message.text);
}

void THighscores::tell(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // The box belongs to this dialog while it is visible, otherwise to the main window, so it
    // always has a window on screen as its parent.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, isVisible() ? this : main_window_);
    box.exec();
}

void THighscores::showEvent(QShowEvent* event)
{
    // Each showing starts on "OK", which looks the default: Return and Space
    // both close the dialog until Tab moves on.
    okbtn->setFocus();
    // FormShow runs before the base showEvent, so position, title and lists are set before the
    // dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void THighscores::FormShow()
{
    // The dialog is placed again at every showing, at a fixed offset from the main window wherever
    // it has moved.
    place_beside(*this, *main_window_, form::offset_from_main_window);
    setWindowTitle(player_text(form::context, hall_.regular_mode() ? form::regular_caption : form::difficult_caption));
    Memo1->setPlainText(hall_.lines().join(QLatin1Char('\n')));
    // The exchange gets the current lines and mode at each showing.
    exchange_->refresh(hall_.lines(), hall_.regular_mode());
}

void THighscores::show_internet_state()
{
    // Without an internet list, Display keeps what it shows already, the intro or an earlier list.
    if (const std::optional<QStringList>& list = exchange_->internet_list())
        Display->setPlainText(list->join(QLatin1Char('\n')));
    post_button->setText(player_text(form::context, exchange_->page_held() ? form::post_button_post_caption
                                                                         : form::post_button_fetch_caption));
    // The button is enabled only when the exchange says it can act now.
    post_button->setEnabled(exchange_->can_act());
}

void THighscores::okbtnClick()
{
    // 1 is what show_highscores returns from exec() when OK closes the dialog.
    done(1);
}

}  // namespace lumbra
