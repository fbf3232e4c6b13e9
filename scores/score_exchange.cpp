// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_exchange.h"

#include "posted_record.h"
#include "score_mail.h"
#include "score_page_fetcher.h"

#include <QCoreApplication>

namespace lumbra {
namespace {

// What the internet list shows for a page that holds no score table.
QString unreadable_page_text()
{
    return QCoreApplication::translate("Highscores", "The high-score page could not be read.");
}

// The names the fetched pages are kept under, one per mode.
QString page_file_name(bool regular_mode)
{
    return regular_mode ? QStringLiteral("regular_scores.htm") : QStringLiteral("difficult_scores.htm");
}

// Appends each key the list does not hold yet, letter case ignored.
void add_keys(QStringList& record, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (!record.contains(key, Qt::CaseInsensitive))
            record.append(key);
    }
}

}  // namespace

ScoreExchange::ScoreExchange(QObject* parent)
    : QObject(parent), fetcher_(new ScorePageFetcher(this)), smtp_(new SmtpClient(this))
{
    connect(fetcher_, &ScorePageFetcher::log, this, [this](const QString& line) { protocol_log_.append(line); });
    connect(fetcher_, &ScorePageFetcher::fetched, this, &ScoreExchange::fetched);
    connect(smtp_, &SmtpClient::trace, this, [this](const QString& line) { protocol_log_.append(line); });
    connect(smtp_, &SmtpClient::finished, this, &ScoreExchange::mailed);
    set_internet_settings(internet_);
}

void ScoreExchange::set_internet_settings(const InternetSettings& settings)
{
    internet_ = settings;
    fetcher_->set_time_limit(settings.page_time_limit);
    fetcher_->set_folder(settings.page_folder);
    smtp_->set_settings(settings.relay);
}

bool ScoreExchange::can_act() const
{
    if (!page_.held())
        return !fetcher_->fetching();
    return evaluation_ && evaluation_->any_qualifies() && !smtp_->sending();
}

void ScoreExchange::refresh(const QStringList& hall_lines, bool regular_mode)
{
    if (regular_mode != regular_mode_)
        drop_page();
    hall_lines_ = hall_lines;
    regular_mode_ = regular_mode;
    reread_posted();
    if (page_.held())
        evaluate();
    emit changed();
}

void ScoreExchange::reread_posted()
{
    // A missing or damaged record leaves the one in memory; nothing to report.
    if (std::optional<QStringList> record = read_posted_record(posted_record_path())) {
        posted_ = *std::move(record);
        add_keys(posted_, unrecorded_);
    }
}

void ScoreExchange::fetch()
{
    const QUrl& page = regular_mode_ ? internet_.regular_page : internet_.difficult_page;
    if (page_.held() || !fetcher_->fetch(page, page_file_name(regular_mode_)))
        return;
    protocol_log_.clear();
    internet_list_ = QStringList();
    drops_at_fetch_ = drops_;
    emit changed();
}

void ScoreExchange::fetched(const PageFetchResult& result)
{
    // The mode changed while the page was on its way: it belongs to the
    // other mode, and the next showing offers the fetch again.
    if (drops_at_fetch_ == drops_) {
        if (result.outcome == PageFetchResult::Outcome::failed)
            internet_list_ = fetch_failure_lines();
        else if (result.outcome == PageFetchResult::Outcome::too_large)
            internet_list_ = QStringList{unreadable_page_text()};
        else if (!result.page_lines.isEmpty()) {
            page_.hold(regular_mode_, result.page_lines);
            evaluate();
        }
    }
    emit changed();
}

void ScoreExchange::evaluate()
{
    // The evaluation marks what it merges in a copy: only a mail that went
    // out adds to the record.
    QStringList offered = posted_;
    evaluation_ = evaluate_page(page_.lines(), hall_lines_, offered);
    if (!evaluation_) {
        // Not a score table (too short, or points that are no numbers): it is
        // dropped, and the button offers to fetch it again.
        page_.drop();
        internet_list_ = QStringList{unreadable_page_text()};
        return;
    }
    internet_list_ = evaluation_->table_lines;
}

void ScoreExchange::post(const QString& address, const QString& country)
{
    if (!page_.held() || !can_act())
        return;
    // Another running copy of the game may have posted some entries since
    // this one looked: those are left out.
    reread_posted();
    evaluate();
    if (!evaluation_ || !evaluation_->any_qualifies()) {
        emit changed();
        emit post_ended(PostEnd::posted_already);
        return;
    }
    const bool regular_mode = page_.regular_mode();
    QStringList body = score_mail_head(regular_mode, internet_.version_text, internet_.color_depth());
    body.append(address);
    body += score_entry_lines(evaluation_->web_rows, evaluation_->post_index, country);
    mailed_keys_.clear();
    for (const int index : evaluation_->post_index) {
        if (index >= 0)
            mailed_keys_.append(posted_key(evaluation_->web_rows[index]));
    }
    smtp_->send(score_mail(envelope_address(address), regular_mode, body, internet_.addresses));
    emit changed();
}

void ScoreExchange::mailed(MailOutcome outcome)
{
    PostEnd end = PostEnd::failed;
    if (outcome == MailOutcome::address_needs_smtputf8)
        end = PostEnd::address_needs_smtputf8;
    else if (outcome == MailOutcome::accepted)
        end = record_mailed_entries() ? PostEnd::posted : PostEnd::posted_not_recorded;
    if (outcome == MailOutcome::accepted && page_.held())
        evaluate();
    emit changed();
    emit post_ended(end);
}

bool ScoreExchange::record_mailed_entries()
{
    // The relay has taken the mail: its entries count as posted whether or
    // not the record can be written, or they would be mailed again.
    add_keys(unrecorded_, mailed_keys_);
    add_keys(posted_, mailed_keys_);
    // What another running copy recorded meanwhile stays.
    QStringList record = read_posted_record(posted_record_path()).value_or(QStringList());
    add_keys(record, posted_);
    if (!write_posted_record(posted_record_path(), record))
        return false;
    posted_ = record;
    unrecorded_.clear();
    return true;
}

void ScoreExchange::drop_page()
{
    ++drops_;
    if (page_.held()) {
        page_.drop();
        evaluation_.reset();
        internet_list_ = QStringList();
    }
}

}  // namespace lumbra
