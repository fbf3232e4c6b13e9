// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace lumbra::keeper {

enum class Mode { regular, difficult };

QString mode_name(Mode mode);                             // "regular", "difficult"
std::optional<Mode> mode_from_name(const QString& name);  // the inverse

// One "N points  by NAME from COUNTRY" line as it arrived.
struct ArrivedEntry {
    qint64 points = 0;
    QString name;
    QString country;
    // The game record that came with the line, when one did.
    std::optional<QByteArray> record;
};

// What a score mail says, decoded whatever its transfer encoding and
// character set. `junk` names why a mail is no score mail at all; such a
// mail is logged and dropped.
struct ArrivedMail {
    QString message_id;  // the header's, or one made from the mail's content
    QString sender;      // the envelope sender the mail server recorded, else From
    std::optional<Mode> mode;
    QString version;
    QString color_depth;
    QList<ArrivedEntry> entries;
    QString junk;
};

// The most of a mail the keeper reads; the rest is passed over. The text
// of nine entries and nine game records of the longest kind, in base64.
inline constexpr qsizetype longest_mail = 64 * 1024 + 9 * (64 * 1024 * 4 / 3 + 4 * 1024);

// Reads a mail as the mail server hands it over (a leading "From " line of
// the mailbox format is allowed). A multipart/mixed mail holds the score
// text as its first part and a game record for entry line N in a part whose
// file name is record_part_name(N).
ArrivedMail read_score_mail(const QByteArray& raw);

}  // namespace lumbra::keeper
