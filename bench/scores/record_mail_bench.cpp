// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The score mail to a keeper that checks records, with nine entries and the
// record of each: its size as it goes to the relay, and the time it takes to
// read the records and compose it (on the mail client's worker thread).

#include "mail_with_files.h"
#include "recorded_game.h"
#include "score_mail.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cmath>

namespace lumbra {
namespace {

// The size of `bytes` octets in base64 lines of 76 characters with CR LF.
double base64_size(double bytes)
{
    const double encoded = 4 * std::ceil(bytes / 3);
    return encoded + 2 * std::ceil(encoded / 76);
}

void BM_ScoreMailWithNineRecords(benchmark::State& state)
{
    const engine_test::RecordedGames played({.regular = true, .seed = 9, .games = 9, .idle_ticks = true});
    QTemporaryDir folder;
    MailMessage message = score_mail(QStringLiteral("ann@example.net"), true,
                                     score_mail_head(true, QStringLiteral("2.51"), 24),
                                     {QStringLiteral("scores@example.org"), QStringLiteral("archive@example.org")});
    message.body.append(QStringLiteral("ann@example.net"));
    double record_bytes = 0;
    double encoded_bytes = 0;
    double moves = 0;
    for (int entry = 0; entry < 9; ++entry) {
        score row;
        row.name = QStringLiteral("Player %1").arg(entry + 1);
        row.points = played.final_points.at(size_t(entry));
        message.body.append(score_entry_line(row, QStringLiteral("Norway")));
        const std::string record = encode_record(played.records.at(size_t(entry)));
        QFile file(QDir(folder.path()).filePath(QStringLiteral("%1.lmrc").arg(entry)));
        file.open(QIODevice::WriteOnly);
        file.write(record.data(), qint64(record.size()));
        message.files.append({record_part_name(entry + 1), file.fileName()});
        record_bytes += double(record.size());
        encoded_bytes += base64_size(double(record.size()));
        moves += played.moves.at(size_t(entry));
    }
    const QDateTime date(QDate(2026, 12, 13), QTime(11, 0), QTimeZone::utc());
    const QByteArray text = mail_to_send(score_mail(message.sender, true, message.body, {message.to, {}}), date);
    qsizetype mail_bytes = 0;
    for (auto _ : state)
        mail_bytes = mail_to_send(message, date).size();
    state.counters["mail_bytes"] = double(mail_bytes);
    state.counters["text_alone_bytes"] = double(text.size());
    state.counters["moves_per_game"] = moves / 9;
    // The same mail with nine games of 1,000 moves each: the records grow
    // with the moves, the text and the parts' own lines stay.
    const double per_1000_moves = record_bytes * 1000.0 / moves;
    state.counters["mail_bytes_nine_1000_move_games"] =
        double(mail_bytes) - encoded_bytes + 9 * base64_size(per_1000_moves);
    state.counters["record_bytes_per_1000_moves"] = per_1000_moves;
}
BENCHMARK(BM_ScoreMailWithNineRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbra
