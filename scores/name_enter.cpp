// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_enter.h"

#include "assertion.h"

#include "dialog_font.h"
#include "dialog_placement.h"
#include "form_controls.h"
#include "name_enter_form.h"
#include "one_line.h"
#include "program_text.h"
#include "score_mail.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <initializer_list>

namespace lumbra {
namespace {

namespace form = name_enter_form;

QLabel* make_label(QWidget* parent, const char* object_name, QPoint pos)
{
    // Sized to their texts when the dialog shows.
    auto* label = placed_control<QLabel>(parent, object_name, QRect(pos, QSize()));
    label->setFont(dialog_font::designed(form::label_font, form::label_font_pixels));
    set_black_text(label, QPalette::WindowText);
    return label;
}

// Whatever is typed or pasted stays on one line: line breaks and other control
// characters become blanks as they arrive.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = as_one_line(input);
        return Acceptable;
    }
};

}  // namespace

Tname_enter::Tname_enter(QWidget* main_window)
    : QDialog(main_window), main_window_(main_window)
{
    LUMBRA_ASSERT(main_window != nullptr);
    setObjectName(QStringLiteral("name_enter"));
    setFont(dialog_font::dialogs());
    // Created in this order so that Tab walks down the form.
    Label1 = make_label(this, "Label1", form::label1_pos);
    Label2 = make_label(this, "Label2", form::label2_pos);
    Edit1 = placed_control<QLineEdit>(this, "Edit1", form::edit1_rect);
    okbtn = placed_control<QPushButton>(this, "okbtn", form::okbtn_rect);
    okbtn->setText(player_text(form::context, form::okbtn_caption));
    okbtn->setDefault(true);
    Label3 = make_label(this, "Label3", form::label3_pos);
    Edit2 = placed_control<QLineEdit>(this, "Edit2", form::edit2_rect);
    Label4 = make_label(this, "Label4", form::label4_pos);
    Edit3 = placed_control<QLineEdit>(this, "Edit3", form::edit3_rect);
    problem_ = placed_control<QLabel>(this, "problem", form::problem_rect);
    problem_->setWordWrap(true);
    problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    problem_->hide();
    set_window_height(form::full_window_height);

    auto* one_line = new OneLine(this);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        edit->setValidator(one_line);
        connect(edit, &QLineEdit::textChanged, this, &Tname_enter::Edit1Change);
    }
    connect(okbtn, &QPushButton::clicked, this, &Tname_enter::okbtnClick);
}

std::optional<QString> Tname_enter::ask_for_name()
{
    setWindowTitle(player_text(form::context, form::hall_of_fame_caption));
    Label1->setText(player_text(form::context, form::hall_of_fame_label1));
    Label2->setText(player_text(form::context, form::hall_of_fame_label2));
    set_address_and_country_shown(false);
    set_window_height(form::hall_of_fame_window_height);
    asking_address_ = false;
    answered_ = false;
    exec();
    if (!answered_)
        return std::nullopt;
    return Edit1->text();
}

std::optional<PostingAnswers> Tname_enter::ask_address_and_country()
{
    setWindowTitle(player_text(form::context, form::posting_caption));
    Label1->setText(player_text(form::context, form::posting_label1));
    Label2->setText(player_text(form::context, form::posting_label2));
    Label3->setText(player_text(form::context, form::posting_label3));
    Label4->setText(player_text(form::context, form::posting_label4));
    set_window_height(form::full_window_height);
    // A filled, hidden Edit1 lets the enable rule wait for the address and
    // the country only; the name typed there comes back afterwards.
    const QString name = Edit1->text();
    Edit1->setText(QStringLiteral("d"));
    Edit1->hide();
    set_address_and_country_shown(true);
    asking_address_ = true;
    const int result = exec();
    asking_address_ = false;
    problem_->hide();
    Edit1->show();
    Edit1->setText(name);
    if (result != 1)
        return std::nullopt;
    return PostingAnswers{Edit2->text().trimmed(), Edit3->text().trimmed()};
}

QString Tname_enter::posting_problem() const
{
    const QString address = Edit2->text().trimmed();
    const QString problem = address.isEmpty() ? QString() : address_problem(address);
    if (!problem.isEmpty() || Edit3->text().isEmpty())
        return problem;
    return country_problem(Edit3->text().trimmed());
}

void Tname_enter::set_address_and_country_shown(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Label3, Edit2, Label4, Edit3})
        control->setVisible(shown);
}

void Tname_enter::set_window_height(int window_height)
{
    setFixedSize(form::client_size.width(), window_height - form::frame_height);
}

void Tname_enter::reject()
{
    // The close box and Escape both end up here: a way out of the posting,
    // never out of the name question with no name.
    if (ok_allowed_ || asking_address_)
        done(2);
}

void Tname_enter::done(int result)
{
    answered_ = true;
    QDialog::done(result);
}

void Tname_enter::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void Tname_enter::FormShow()
{
    place_beside(*this, *main_window_, form::offset_from_main_window);
    // The caller has just set the label texts.
    for (QLabel* label : {Label1, Label2, Label3, Label4})
        label->adjustSize();
    okbtn->setEnabled(false);
    ok_allowed_ = false;
    // A name left from the last use counts at once; selected, so that Enter
    // keeps it and typing replaces it.
    Edit1Change();
    Edit1->selectAll();
}

void Tname_enter::Edit1Change()
{
    if (Edit2->isHidden())
        ok_allowed_ = !Edit1->text().isEmpty();
    else
        ok_allowed_ = !Edit1->text().isEmpty() && !Edit2->text().isEmpty()
                      && !Edit3->text().isEmpty();
    okbtn->setEnabled(ok_allowed_);
    if (asking_address_) {
        problem_->setText(posting_problem());
        problem_->setVisible(!problem_->text().isEmpty());
    }
}

void Tname_enter::okbtnClick()
{
    if (asking_address_ && !posting_problem().isEmpty())
        return;
    done(1);
}

}  // namespace lumbra
