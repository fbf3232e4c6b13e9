// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_check.h"

#include "game_record.h"
#include "record_replay.h"

#include <QFile>

#include <sysexits.h>

namespace lumbra::keeper {

namespace {

std::optional<GameRecord> decoded(const QByteArray& bytes, std::string& reason)
{
    return decode_record(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), reason);
}

}  // namespace

// No record gives "none"; a record that cannot be decoded gives "failed" with zero moves and
// seconds.
RecordVerdict check_entry_record(const std::optional<QByteArray>& record, bool regular_mode, qint64 points)
{
    if (!record)
        return {record_none, {}, 0, 0};
    std::string reason;
    const auto game = decoded(*record, reason);
    if (!game)
        return {record_failed, QStringLiteral("the record: %1").arg(QString::fromStdString(reason)), 0, 0};
    const ReplayOutcome outcome = replay_record(*game);
    // The span is taken only when the replay saw a first clock reading; for example, readings at
    // 10 and 130 give 120 seconds.
    const qint64 seconds = outcome.first_second ? *outcome.last_second - *outcome.first_second : 0;
    const std::string refusal =
        points > INT32_MAX ? "the points lie beyond any game" : refusal_of(outcome, regular_mode, static_cast<int>(points));
    if (!refusal.empty())
        return {record_failed, QString::fromStdString(refusal), outcome.moves, seconds};
    return {record_verified, {}, outcome.moves, seconds};
}

int replay_command(const QString& path, KeeperIo& io)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        io.log(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
        return EX_NOINPUT;
    }
    // One byte past the bound is enough to know the record is too long.
    const QByteArray bytes = file.read(static_cast<qint64>(most_record_bytes) + 1);
    std::string reason;
    const auto record = decoded(bytes, reason);
    if (!record) {
        io.log(QStringLiteral("%1: %2").arg(path, QString::fromStdString(reason)));
        return EX_DATAERR;
    }
    const ReplayOutcome outcome = replay_record(*record);
    // The summary is printed before the judgement, so it also appears for a record that is then
    // refused.
    io.out << "mode " << (outcome.regular_mode ? "regular" : "difficult") << '\n'
           << "moves " << outcome.moves << '\n'
           << "points " << outcome.points << '\n';
    if (outcome.first_second) {
        io.out << "seconds " << (*outcome.last_second - *outcome.first_second) << '\n';
    }
    // No entry comes with a file, so the record is judged against the mode and points its own
    // replay reached.
    const std::string refusal = refusal_of(outcome, outcome.regular_mode, outcome.points);
    if (!refusal.empty()) {
        io.log(QStringLiteral("%1: %2").arg(path, QString::fromStdString(refusal)));
        return EX_DATAERR;
    }
    return EX_OK;
}

}  // namespace lumbra::keeper
