// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_program.h"

#include "entry_rules.h"
#include "keeper_config.h"
#include "page_publisher.h"
#include "score_mail_reader.h"
#include "score_store.h"

#include <sysexits.h>

#include <algorithm>
#include <optional>

namespace lumbra::keeper {
namespace {

const QString usage = QStringLiteral(
    "usage: lumbra-keeper [--config FILE] deliver | pending | approve ID... | reject ID... | publish");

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
        const QString which = QStringLiteral("mail %1 from <%2>").arg(mail.message_id, mail.sender);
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
        const bool approved = std::any_of(entries.cbegin(), entries.cend(),
                                          [](const Submission& e) { return e.state == QLatin1StringView("approved"); });
        // The mail is kept whatever happens to the page; the next publish
        // writes it.
        if (approved)
            publish(store, {*mail.mode});
        return EX_OK;
    }

    int pending()
    {
        ScoreStore store(config_.store);
        for (const Submission& entry : store.with_state(QStringLiteral("pending"))) {
            io_.out << QStringLiteral("%1\t%2\t%3\t%4\t%5\t<%6>\t%7\n")
                           .arg(entry.id)
                           .arg(mode_name(entry.mode))
                           .arg(entry.points)
                           .arg(entry.name, entry.country, entry.sender, entry.received.toString(Qt::ISODate));
        }
        return EX_OK;
    }

    int moderate(const QStringList& words, bool approve)
    {
        const std::optional<QList<qint64>> ids = ids_of(words);
        if (!ids) {
            io_.log(QStringLiteral("%1 needs one or more entry numbers, as \"pending\" lists them")
                        .arg(approve ? QStringLiteral("approve") : QStringLiteral("reject")));
            return EX_USAGE;
        }
        ScoreStore store(config_.store);
        const QString to = approve ? QStringLiteral("approved") : QStringLiteral("rejected");
        const QList<qint64> moved = store.change_state(*ids, QStringLiteral("pending"), to);
        int result = EX_OK;
        for (qint64 id : *ids) {
            if (moved.contains(id)) {
                io_.out << to << ' ' << id << '\n';
            } else {
                io_.log(QStringLiteral("entry %1 is not waiting for a decision").arg(id));
                result = EX_DATAERR;
            }
        }
        if (approve && !moved.isEmpty()) {
            const int published = publish(store, {Mode::regular, Mode::difficult});
            if (published != EX_OK)
                return published;
        }
        return result;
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
        if (entry.reason.isEmpty() && too_many_mails)
            entry.reason = QStringLiteral("more than %1 mails from this sender in a day")
                               .arg(config_.rules.max_mails_per_sender_per_day);
        if (entry.reason.isEmpty() && store.holds_at_least(entry.mode, entry.name, entry.points))
            entry.reason = QStringLiteral("the name has as many points or more already");
        entry.state = !entry.reason.isEmpty()           ? QStringLiteral("refused")
                      : config_.pages.auto_publish ? QStringLiteral("approved")
                                                   : QStringLiteral("pending");
        return entry;
    }

    int publish(ScoreStore& store, const QList<Mode>& modes)
    {
        int result = EX_OK;
        for (Mode mode : modes) {
            const QString problem = publish_page(config_.pages, mode, store.table(mode, 9));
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
    const bool known = command == QLatin1StringView("deliver") || command == QLatin1StringView("pending") ||
                       command == QLatin1StringView("approve") || command == QLatin1StringView("reject") ||
                       command == QLatin1StringView("publish");
    const bool takes_ids = command == QLatin1StringView("approve") || command == QLatin1StringView("reject");
    if (!known || (!takes_ids && !words.isEmpty())) {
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
        if (command == QLatin1StringView("pending"))
            return keeper.pending();
        if (takes_ids)
            return keeper.moderate(words, command == QLatin1StringView("approve"));
        return keeper.publish_all();
    } catch (const StoreUnavailable& failure) {
        io.log(QStringLiteral("the score store is not available (%1); try again later")
                   .arg(QString::fromStdString(failure.what())));
        return EX_TEMPFAIL;
    }
}

}  // namespace lumbra::keeper
