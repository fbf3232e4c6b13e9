// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "thelp_box.h"

#include "assertion.h"

#include "dialog_font.h"
#include "dialog_frame.h"
#include "dialog_placement.h"
#include "form_controls.h"
#include "help_box_layout.h"
#include "keyboard_focus_frame.h"
#include "placed_controls.h"
#include "product_lines.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>


namespace lumbra {
namespace {

namespace layout = help_box_layout;

// The rules as laid out, with the product line above them and the web-site,
// product and contact lines below, each group set off by a line of one blank.
QStringList rules_with_product_lines(const QString& version_text)
{
    const QString blank = program_text(layout::blank_line);
    QStringList lines{blank, product_line(version_text)};
    lines << player_text(layout::context, layout::rules_text).split(QLatin1Char('\n'));
    lines << blank << web_site_line() << blank << product_name_line() << contact_line() << blank;
    return lines;
}

}  // namespace

Thelp_box::Thelp_box(QWidget* main_window, const QString& version_text, QString manual_path)
    : QDialog(main_window), main_window_(main_window), manual_path_(std::move(manual_path))
{
    LUMBRA_ASSERT(main_window != nullptr);
    setObjectName(QStringLiteral("help_box"));
    setWindowTitle(player_text(layout::context, layout::caption));
    setFont(dialog_font::dialogs());

    // The text fills the frame and scrolls itself, up and down only: its
    // lines break where they were written, and every line fits the width.
    ScrollBox1 = placed_control<QScrollArea>(this, "ScrollBox1", layout::scroll_box_rect);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame scrolls nothing of its own: Tab goes straight to the text.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    Memo1 = new QPlainTextEdit(ScrollBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    set_black_text(Memo1, QPalette::Text);
    // The text fills its frame, so the frame shows that the text has the focus.
    frame_keyboard_focus(*Memo1, *ScrollBox1);
    Memo1->setPlainText(rules_with_product_lines(version_text).join(QLatin1Char('\n')));
    ScrollBox1->setWidget(Memo1);

    Button1 = placed_button(this, "Button1", layout::manual_button_rect,
                            player_text(layout::context, layout::manual_button_text));
    okbutton = placed_button(this, "okbutton", layout::ok_rect, player_text(layout::context, layout::ok_text));
    okbutton->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &Thelp_box::Button1Click);
    connect(okbutton, &QPushButton::clicked, this, &Thelp_box::close_help);
    fix_dialog_size(*this, layout::client_size);
}

QStringList Thelp_box::text_lines() const
{
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void Thelp_box::showEvent(QShowEvent* event)
{
    // Each showing starts on "OK", which looks the default; Tab goes on to
    // the text, whose arrow keys scroll it.
    okbutton->setFocus();
    FormShow();
    QDialog::showEvent(event);
}

void Thelp_box::FormShow()
{
    place_beside(*this, *main_window_, layout::offset_from_main_window);
}

void Thelp_box::close_help()
{
    done(1);
}

void Thelp_box::Button1Click()
{
    // A missing manual or no program to open it: nothing to tell the player
    // that the unchanged screen does not already show.
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual_path_));
}

}  // namespace lumbra
