// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_program.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumbra::keeper {

// What the game record of an entry shows, as the store keeps it.
struct RecordVerdict {
    // "verified": the record replays to the end of a game of the entry's
    // mode with exactly its points; "failed" (`reason` says why); "none".
    QString outcome;
    QString reason;
    int moves = 0;
    qint64 seconds = 0;  // from the game's first clock reading to its last
};

inline const QString record_verified = QStringLiteral("verified");
inline const QString record_failed = QStringLiteral("failed");
inline const QString record_none = QStringLiteral("none");

// Replays the record that came with an entry, within the bounds of the
// record format, and judges it against the entry's mode and points.
RecordVerdict check_entry_record(const std::optional<QByteArray>& record, bool regular_mode, qint64 points);

// "replay FILE": reads one game record and replays it with the game's own
// engine. Prints the mode, the moves, the final points and the span of the
// game's clock readings, and returns 0 for a record that replays to the
// end of a game; otherwise it logs why and returns 65 (66 for a file that
// cannot be read).
int replay_command(const QString& path, KeeperIo& io);

}  // namespace lumbra::keeper
