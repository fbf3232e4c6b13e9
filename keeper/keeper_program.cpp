// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_program.h"

#include "entry_rules.h"
#include "keeper_config.h"
#include "page_publisher.h"
#include "record_check.h"
#include "score_mail_reader.h"
#include "score_store.h"
#include "shown_text.h"

#include <QFileInfo>

#include <sysexits.h>

#include <algorithm>
#include <optional>

namespace lumbra::keeper {
namespace {

const QString usage = QStringLiteral(
    "usage: lumbra-keeper [--config FILE] deliver | pending | refused | approve ID... | reject ID... | publish"
    " | migrate FROM-CONFIG | replay RECORD-FILE");

const QString pending = QStringLiteral("pending");
const QString approved = QStringLiteral("approved");
const QString rejected = QStringLiteral("rejected");
const QString refused = QStringLiteral("refused");
// Entries refused for this reason are looked at again when an entry is
// rejected; stores of older keepers hold the same words.
const QString name_holds_more = QStringLiteral("the name has as many points or more already");

QByteArray read_mail(QIODevice& input)
{
    // The rest of a longer mail is read and passed over, so the mail server
    // sees the whole mail taken.
    QByteArray mail;
    for (QByteArray chunk = input.read(64 * 1024); !chunk.isEmpty(); chunk = input.read(64 * 1024))
        mail += chunk.left(longest_mail - mail.size());
    return mail;
}

std::optional<QList<qint64>> ids_of(const QStringList& words)
{
    QList<qint64> ids;
    for (const QString& word : words) {
        bool ok = false;
        const qint64 id = word.toLongLong(&ok);
        if (!ok || id < 1)
            return std::nullopt;
        ids.append(id);
    }
    return ids.isEmpty() ? std::nullopt : std::optional<QList<qint64>>(ids);
}

class Keeper {
public:
    Keeper(const KeeperConfig& config, KeeperIo& io) : config_(config), io_(io) {}

    int deliver()
    {
        const ArrivedMail mail = read_score_mail(read_mail(io_.input));
        // Everything named here came from the sender; the log shows it
        // without the controls it may hold.
        const QString which =
            QStringLiteral("mail %1 from <%2>").arg(shown_text(mail.message_id), shown_text(mail.sender));
        if (!mail.junk.isEmpty())
            return dropped(which, mail.junk);
        if (mail.entries.size() > config_.rules.max_entries_per_mail)
            return dropped(which, QStringLiteral("%1 score lines, more than %2")
                                      .arg(mail.entries.size())
                                      .arg(config_.rules.max_entries_per_mail));

        ScoreStore store(config_.store);
        if (store.knows_mail(mail.message_id))
            return dropped(which, QStringLiteral("kept before"));
        const bool too_many_mails = store.mails_from_since(mail.sender, io_.now.addDays(-1)) >=
                                    config_.rules.max_mails_per_sender_per_day;

        QList<Submission> entries;
        for (const ArrivedEntry& arrived : mail.entries)
            entries.append(judged(store, mail, arrived, too_many_mails));
        if (!store.add_mail(mail.message_id, mail.sender, io_.now, entries))
            return dropped(which, QStringLiteral("kept before"));

        QStringList told;
        for (const Submission& entry : entries)
            told.append(QStringLiteral("%1 %2 points by %3%4")
                            .arg(entry.state)
                            .arg(entry.points)
                            .arg(entry.name, entry.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(entry.reason)));
        io_.log(QStringLiteral("kept %1, %2 mode: %3").arg(which, mode_name(*mail.mode), told.join(QStringLiteral("; "))));
        const bool any_approved =
            std::any_of(entries.cbegin(), entries.cend(), [](const Submission& e) { return e.state == approved; });
        // The mail is kept whatever happens to the page; the next publish
        // writes it.
        if (any_approved)
            publish(store, {*mail.mode});
        return EX_OK;
    }

    // The entries in one state, one a line, tab-separated: id, mode, points,
    // name, country, sender, time received, what its game record shows
    // ("verified", "failed" or "none", the moves and the seconds from the
    // game's first clock reading to its last), and last why an entry is
    // refused or held. Every field is shown without controls, whatever store
    // it is read from.
    int list(const QString& state)
    {
        ScoreStore store(config_.store);
        for (const Submission& entry : store.with_state(state)) {
            const QString record = QStringLiteral("%1 %2 moves %3 s")
                                       .arg(shown_text(entry.record_check))
                                       .arg(entry.moves)
                                       .arg(entry.game_seconds);
            io_.out << QStringLiteral("%1\t%2\t%3\t%4\t%5\t<%6>\t%7\t%8\t%9\n")
                           .arg(entry.id)
                           .arg(mode_name(entry.mode))
                           .arg(entry.points)
                           .arg(shown_text(entry.name), shown_text(entry.country), shown_text(entry.sender),
                                entry.received.toString(Qt::ISODate), record, shown_text(entry.reason));
        }
        return EX_OK;
    }

    // Approving takes waiting and refused entries onto the pages; rejecting
    // takes any entry off the queue or the pages for good, and then looks
    // again at the entries that the name rule refused.
    int moderate(const QStringList& words, bool approve)
    {
        const std::optional<QList<qint64>> ids = ids_of(words);
        if (!ids) {
            io_.log(QStringLiteral("%1 needs one or more entry numbers, as \"pending\" lists them")
                        .arg(approve ? QStringLiteral("approve") : QStringLiteral("reject")));
            return EX_USAGE;
        }
        ScoreStore store(config_.store);
        QList<qint64> moved;
        bool page_changed = false;
        if (approve) {
            moved = store.change_state(*ids, {pending, refused}, approved);
            page_changed = !moved.isEmpty();
        } else {
            moved = store.change_state(*ids, {approved}, rejected);
            page_changed = !moved.isEmpty();
            moved += store.change_state(*ids, {pending, refused}, rejected);
        }
        int result = EX_OK;
        for (qint64 id : *ids) {
            if (moved.contains(id)) {
                io_.out << (approve ? approved : rejected) << ' ' << id << '\n';
            } else {
                io_.log(approve ? QStringLiteral("entry %1 is not waiting for a decision").arg(id)
                                : QStringLiteral("entry %1 is not in the store or rejected already").arg(id));
                result = EX_DATAERR;
            }
        }
        if (!approve && !moved.isEmpty())
            page_changed = reexamine(store) || page_changed;
        if (page_changed) {
            const int published = publish(store, {Mode::regular, Mode::difficult});
            if (published != EX_OK)
                return published;
        }
        return result;
    }

    // Copies the store that another config file names into this one's,
    // which must hold no mail yet, and publishes from it.
    int migrate(const QString& from_path)
    {
        QString problem;
        const std::optional<KeeperConfig> from = read_config(from_path, problem);
        if (!from) {
            io_.log(problem);
            return EX_TEMPFAIL;
        }
        // A wrong path must not make an empty store to copy from, and an
        // empty copy would publish empty pages over the real ones.
        if (from->store.driver == QLatin1StringView("sqlite") && !QFileInfo::exists(from->store.path)) {
            io_.log(QStringLiteral("there is no store at %1").arg(from->store.path));
            return EX_DATAERR;
        }
        ScoreStore source(from->store);
        if (source.is_empty()) {
            io_.log(QStringLiteral("the store of %1 holds no mail; nothing copied").arg(from_path));
            return EX_DATAERR;
        }
        ScoreStore store(config_.store);
        const qsizetype copied = store.copy_from(source);
        if (copied < 0) {
            io_.log(QStringLiteral("the store to copy into holds mails already; migrate fills an empty store only"));
            return EX_DATAERR;
        }
        io_.out << "copied " << copied << " entries\n";
        return publish(store, {Mode::regular, Mode::difficult});
    }

    int publish_all()
    {
        ScoreStore store(config_.store);
        return publish(store, {Mode::regular, Mode::difficult});
    }

private:
    Submission judged(ScoreStore& store, const ArrivedMail& mail, const ArrivedEntry& arrived, bool too_many_mails)
    {
        Submission entry;
        entry.message_id = mail.message_id;
        entry.sender = mail.sender;
        entry.version = clean_text(mail.version, 20);
        entry.color_depth = clean_text(mail.color_depth, 10);
        entry.mode = *mail.mode;
        entry.points = arrived.points;
        entry.name = clean_text(arrived.name, config_.rules.max_name_length);
        entry.country = clean_text(arrived.country, config_.rules.max_country_length);
        entry.reason = entry_problem(entry.points, entry.name, config_.rules);
        if (entry.reason.isEmpty() && store.holds_at_least(entry.mode, entry.name, entry.points))
            entry.reason = name_holds_more;
        // The replay runs only for an entry the rules let pass: a mail of
        // nine records is bounded, a mail of refused entries costs nothing.
        if (entry.reason.isEmpty()) {
            const RecordVerdict verdict =
                check_entry_record(arrived.record, entry.mode == Mode::regular, entry.points);
            entry.record_check = verdict.outcome;
            entry.moves = verdict.moves;
            entry.game_seconds = verdict.seconds;
            entry.record = arrived.record.value_or(QByteArray());
            entry.reason = verdict.reason;
        }
        if (!entry.reason.isEmpty()) {
            entry.state = refused;
        } else if (too_many_mails) {
            // Anyone can write any sender, so a flood under a player's
            // address is held for the moderator, never refused: it cannot
            // keep that player's own scores out.
            entry.state = pending;
            entry.reason = QStringLiteral("held: more than %1 mails from this sender in a day")
                               .arg(config_.rules.max_mails_per_sender_per_day);
        } else {
            entry.state = published_at_once(entry) ? approved : pending;
        }
        return entry;
    }

    bool published_at_once(const Submission& entry) const
    {
        return config_.pages.auto_publish == AutoPublish::all ||
               (config_.pages.auto_publish == AutoPublish::verified && entry.record_check == record_verified);
    }

    // Entries that the name rule refused and that no published entry now
    // outdoes go back to the queue (or onto the pages, with auto_publish).
    // True when one went onto the pages.
    bool reexamine(ScoreStore& store)
    {
        bool published = false;
        for (const Submission& entry : store.with_state(refused)) {
            if (entry.reason != name_holds_more || store.holds_at_least(entry.mode, entry.name, entry.points))
                continue;
            const QString to = published_at_once(entry) ? approved : pending;
            if (store.change_state({entry.id}, {refused}, to, QStringLiteral("")).isEmpty())
                continue;
            io_.out << to << ' ' << entry.id << '\n';
            published = published || to == approved;
        }
        return published;
    }

    int publish(ScoreStore& store, const QList<Mode>& modes)
    {
        int result = EX_OK;
        for (Mode mode : modes) {
            const QList<PublishedEntry> entries = store.table(mode, 9);
            QList<score> rows;
            QStringList record_links;
            for (const PublishedEntry& entry : entries) {
                rows.append(entry.row);
                record_links.append(entry.verified_record.isEmpty() ? QString() : record_file(entry.id));
            }
            QString problem = publish_records(config_.pages, entries);
            if (problem.isEmpty())
                problem = publish_page(config_.pages, mode, rows, record_links);
            if (!problem.isEmpty()) {
                io_.log(problem);
                result = EX_CANTCREAT;
            }
        }
        return result;
    }

    int dropped(const QString& which, const QString& why)
    {
        io_.log(QStringLiteral("dropped %1: %2").arg(which, why));
        return EX_OK;
    }

    const KeeperConfig& config_;
    KeeperIo& io_;
};

}  // namespace

int run_keeper(const QStringList& arguments, KeeperIo& io)
{
    QStringList words = arguments;
    QString config_path = QString::fromLatin1(default_config_path);
    if (words.size() >= 2 && words.first() == QLatin1StringView("--config")) {
        config_path = words[1];
        words = words.mid(2);
    }
    if (words.isEmpty()) {
        io.log(usage);
        return EX_USAGE;
    }
    const QString command = words.takeFirst();
    // A record is checked on its own: no store, no config.
    if (command == QLatin1StringView("replay") && words.size() == 1)
        return replay_command(words.first(), io);
    const bool known = command == QLatin1StringView("deliver") || command == pending || command == refused ||
                       command == QLatin1StringView("approve") || command == QLatin1StringView("reject") ||
                       command == QLatin1StringView("publish") || command == QLatin1StringView("migrate");
    const bool takes_ids = command == QLatin1StringView("approve") || command == QLatin1StringView("reject");
    const qsizetype arguments_wanted = command == QLatin1StringView("migrate") ? 1 : 0;
    if (!known || (!takes_ids && words.size() != arguments_wanted)) {
        io.log(usage);
        return EX_USAGE;
    }

    // A config the keeper cannot use keeps the mail waiting in the mail
    // server's queue until the administrator mends it.
    QString problem;
    const std::optional<KeeperConfig> config = read_config(config_path, problem);
    if (!config) {
        io.log(problem);
        return EX_TEMPFAIL;
    }
    Keeper keeper(*config, io);
    try {
        if (command == QLatin1StringView("deliver"))
            return keeper.deliver();
        if (command == pending || command == refused)
            return keeper.list(command);
        if (takes_ids)
            return keeper.moderate(words, command == QLatin1StringView("approve"));
        if (command == QLatin1StringView("migrate"))
            return keeper.migrate(words.first());
        return keeper.publish_all();
    } catch (const StoreUnavailable& failure) {
        io.log(QStringLiteral("the score store is not available (%1); try again later")
                   .arg(QString::fromStdString(failure.what())));
        return EX_TEMPFAIL;
    }
}

}  // namespace lumbra::keeper
