// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumbra {

// What a score mail needs from the player.
struct PostingAnswers {
    QString address;
    QString country;
};

// The name-entry dialog: asks for a name for the hall of fame, or (with
// Label3, Label4, Edit2 and Edit3 shown) for an e-mail address and a country
// when scores are posted. Every edit keeps its text from one use to the next,
// so a player's name and address are offered again. Whatever is typed or
// pasted stays on one line.
//
// There is no cancel button. The name question closes only when a name is
// typed ("OK", the close box and Escape alike). The address question closes
// with "OK" only for an address a relay can take, saying why below the field
// otherwise; its close box and Escape back out of the posting.
class Tname_enter : public QDialog {
    Q_OBJECT

public:
    // Opens relative to `main_window`, which is also its parent.
    explicit Tname_enter(QWidget* main_window);

    // Asks for a name for the hall of fame; the name typed last is offered.
    // Nothing when the dialog ended unanswered, as it does only when the
    // program ends behind it.
    std::optional<QString> ask_for_name();
    // Asks for an e-mail address and a country, trimmed; nothing when the
    // player backed out.
    std::optional<PostingAnswers> ask_address_and_country();

    QLabel* label1() const { return Label1; }
    QLabel* label2() const { return Label2; }
    QLabel* label3() const { return Label3; }
    QLabel* label4() const { return Label4; }
    QLineEdit* edit1() const { return Edit1; }
    QLineEdit* edit2() const { return Edit2; }
    QLineEdit* edit3() const { return Edit3; }
    // Why the typed address or country cannot be taken; empty when they can.
    QLabel* problem() const { return problem_; }

    // Shows or hides the second half of the form: Label3, Edit2, Label4, Edit3.
    void set_address_and_country_shown(bool shown);

    // Sets the height of the whole window, title bar and frame included.
    void set_window_height(int window_height);

    // True when the required edits hold text and the dialog may close.
    bool ok_allowed() const { return ok_allowed_; }

    // A close request that the enable rule does not allow is refused.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // The enable rule: with Edit2 hidden only Edit1 is required, otherwise all
    // three edits are. A text of blanks counts as filled.
    void Edit1Change();
    void okbtnClick();

private:
    void FormShow();
    // What stops the typed address and country from going into a mail.
    QString posting_problem() const;

    QWidget* main_window_;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* okbtn = nullptr;
    QLabel* problem_ = nullptr;
    bool ok_allowed_ = false;
    bool asking_address_ = false;
    // The player closed the dialog (the program's end closes it without).
    bool answered_ = false;
};

}  // namespace lumbra
