// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hall_of_fame.h"
#include "internet_settings.h"
#include "score_exchange.h"

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumbra {

class Tname_enter;

// The high-score dialog: the local hall of fame of the mode being played on
// the left, the internet high scores of that mode on the right, and one button
// that first fetches the internet page and then posts the player's qualifying
// entries. Created once at start-up, hidden; it owns the hall of fame and
// shows what its exchange with the score keeper holds, which lives on
// between showings and goes on while the dialog is closed.
class THighscores : public QDialog {
    Q_OBJECT

public:
    // Opens relative to `main_window`, which is also its parent. Loads the
    // stored hall of fame at once; its first list belongs to `regular_mode`,
    // the mode being played.
    explicit THighscores(QWidget* main_window, bool regular_mode = true);

    HallOfFame& hall_of_fame() { return hall_; }
    const HallOfFame& hall_of_fame() const { return hall_; }

    // Shows the dialog modally for the mode whose list comes first: the mode
    // being played, or while the mode changes the mode of the game that just
    // ended. Returns the modal result when it is closed. When the dialog
    // shows already, it is brought up to date instead.
    int show_highscores();
    // The mode of the list that comes first, and of everything the dialog
    // fetches, evaluates and mails.
    bool regular_mode() const { return hall_.regular_mode(); }

    // The game's mode is now `regular_mode`: its list comes first. After a
    // change the two halls of fame change places, and a held page, which
    // belongs to the other mode, is dropped so that the next showing offers
    // to fetch the page of the new mode.
    void use_mode(bool regular_mode);

    // Drops a held page and clears the internet list showing it.
    void drop_internet_page();

    // The score pages, the relay, the addresses and what a score mail
    // reports; the built-in ones unless set.
    void set_internet_settings(const InternetSettings& settings);

    // The protocol trace of the last fetch and of the mails since, never shown.
    const QStringList& protocol_log() const;
    // The lines of the fetched page; empty while no page is held.
    const QStringList& page_lines() const;
    // The entries already posted, as "points name".
    const QStringList& posted() const;

public slots:
    // Fetches the internet page while none is held, otherwise asks for the
    // address and posts the qualifying entries.
    void retrieve_and_post();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void okbtnClick();

private:
    void FormShow();
    // Shows what the exchange with the score keeper has to show.
    void show_internet_state();
    void post_ended(PostEnd end);
    void tell(QMessageBox::Icon icon, const QString& caption, const QString& text);

    QWidget* main_window_;
    HallOfFame hall_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* post_button = nullptr;
    QFrame* Panel2 = nullptr;
    QPlainTextEdit* Display = nullptr;

    ScoreExchange* exchange_;
    // Asks for the address and country; a dialog of its own, so a game that
    // ends while it is open asks for the name with another.
    Tname_enter* address_dialog_;
};

}  // namespace lumbra
