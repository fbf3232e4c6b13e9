// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "running_record.h"

#include "game_recorder.h"
#include "record_replay.h"
#include "spiel.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumbra {
namespace {

// What a kept game holds: every stone at rest, the score, the stones owed.
struct KeptGame {
    // One code and one kind per square, for all Kaestchen squares; the defaulted == compares them
    // together with the score and the owed stones.
    std::array<int, Kaestchen> codes{};
    std::array<int, Kaestchen> kinds{};
    int score = 0;
    int owed = 0;

    bool operator==(const KeptGame&) const = default;
};

KeptGame kept_game_of(const Spielklasse& game)
{
    KeptGame kept;
    for (int n = 0; n < Kaestchen; ++n) {
        // Only stones at rest are read, so stones still moving do not count.
        kept.codes[n] = game.settled_code(n);
        kept.kinds[n] = game.settled_kind(n);
    }
    kept.score = game.score_display->get_value();
    kept.owed = game.pending_extra;
    return kept;
}

}  // namespace

QString running_record_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("running_game.lmrc"));
}

void keep_running_record(const GameRecorder& recorder)
{
    const QString path = running_record_path();
    // With no game recorded, a record left from before is deleted so that it cannot be taken for
    // this game's.
    if (!recorder.recording()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string bytes = encode_record(recorder.record());
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the earlier record whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.commit();
    }
}

QByteArray finished_game_record(const GameRecorder& recorder)
{
    if (!recorder.finished()) {
        return {};
    }
    const std::string bytes = encode_record(recorder.record());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool continue_running_record(GameRecorder& recorder, const Spielklasse& game)
{
    QFile file(running_record_path());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Reading one byte past most_record_bytes means a longer file is not cut to exactly the limit;
    // the decoder sees the extra byte.
    const QByteArray bytes = file.read(static_cast<qint64>(most_record_bytes) + 1);
    std::string reason;
    std::optional<GameRecord> record =
        decode_record(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), reason);
    if (!record) {
        return false;
    }
    // This holds the state from the callback's last call; if it is never called it stays empty and
    // never equals the game.
    std::optional<KeptGame> replayed;
    const ReplayOutcome outcome =
        replay_record(*record, [&replayed](const Spielklasse& at) { replayed = kept_game_of(at); });
    // The record is taken only when it replays consistently, has not ended, and reaches exactly
    // the board, score and owed stones of `game`.
    if (!outcome.consistent || outcome.finished || replayed != kept_game_of(game)) {
        return false;
    }
    // The restored event marks where the restart falls before the recorder goes on with the
    // record.
    record->events.emplace_back(RecordEvent::restored);
    recorder.continue_record(std::move(*record));
    return true;
}

}  // namespace lumbra
