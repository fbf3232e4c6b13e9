// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "held_score_page.h"
#include "internet_settings.h"
#include "score_evaluation.h"
#include "smtp_client.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace lumbra {

class ScorePageFetcher;
struct PageFetchResult;

// How a post ended, for the player to be told.
enum class PostEnd {
    // The relay took the mail and the entries are recorded in "posted.txt".
    posted,
    // The relay took the mail, but "posted.txt" could not be written: the
    // entries count as posted until the game ends.
    posted_not_recorded,
    // Another running copy of the game has posted every entry meanwhile, so
    // no mail went out.
    posted_already,
    // No mail went out.
    failed,
    // The relay cannot take the address the player typed.
    address_needs_smtputf8,
};

// The high-score dialog's business with the score keeper, in its order: fetch
// the page of a mode, evaluate it against that mode's hall of fame, mail the
// entries that would enter it, record what was mailed. Nothing here waits:
// requests run while the caller goes on, and `changed` and `post_ended` tell
// when there is something new to show.
class ScoreExchange : public QObject {
    Q_OBJECT

public:
    explicit ScoreExchange(QObject* parent = nullptr);

    void set_internet_settings(const InternetSettings& settings);

    // What the internet list shows now; nothing while it keeps what it had
    // before the first fetch.
    const std::optional<QStringList>& internet_list() const { return internet_list_; }
    // A page is held, so the button offers the post rather than the fetch.
    bool page_held() const { return page_.held(); }
    // The button does something now: fetch while no page is held and none is
    // on its way; post while entries qualify and no mail is on its way.
    bool can_act() const;

    // Reads "posted.txt" and evaluates a held page against `hall_lines`, the
    // hall of fame whose first nine lines belong to `regular_mode`, whose
    // game records are `record_files` (one per line of the nine, an empty
    // text for none). A page of the other mode is dropped.
    void refresh(const QStringList& hall_lines, bool regular_mode, const QStringList& record_files = {});
    // Fetches the page of the mode last refreshed for.
    void fetch();
    // Mails the qualifying entries of the held page from `address`, with
    // `country` on every entry line: those that "posted.txt" does not hold
    // by now, since another running copy of the game may have posted some.
    // When the page declares that its keeper checks game records, the
    // entries' records go with the mail; to any other keeper the mail is the
    // plain text it always was.
    void post(const QString& address, const QString& country);
    // The game mode changed: a held page, or one on its way, is not taken.
    void drop_page();

    // The protocol trace of the last fetch and of the mails since, never shown.
    const QStringList& protocol_log() const { return protocol_log_; }
    const QStringList& page_lines() const { return page_.lines(); }
    // The entries already posted, as "points name".
    const QStringList& posted() const { return posted_; }

signals:
    void changed();
    void post_ended(PostEnd end);

private:
    void fetched(const PageFetchResult& result);
    // Takes the record in "posted.txt" with the keys this run could not save.
    void reread_posted();
    void evaluate();
    void mailed(MailOutcome outcome);
    bool record_mailed_entries();

    InternetSettings internet_ = InternetSettings::built_in();
    ScorePageFetcher* fetcher_;
    SmtpClient* smtp_;
    HeldScorePage page_;
    QStringList hall_lines_;
    QStringList record_files_;
    bool regular_mode_ = true;
    // Counts the drops, so a page that arrives after one is not taken.
    int drops_ = 0;
    int drops_at_fetch_ = 0;
    std::optional<QStringList> internet_list_;
    std::optional<ScoreEvaluation> evaluation_;
    QStringList posted_;
    // Mailed keys that "posted.txt" could not take, kept for this run.
    QStringList unrecorded_;
    QStringList mailed_keys_;
    QStringList protocol_log_;
};

}  // namespace lumbra
