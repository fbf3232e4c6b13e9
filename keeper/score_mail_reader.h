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

// The most of a mail the keeper reads; the rest is passed over.
inline constexpr qsizetype longest_mail = 64 * 1024;

// Reads a mail as the mail server hands it over (a leading "From " line of
// the mailbox format is allowed).
ArrivedMail read_score_mail(const QByteArray& raw);

}  // namespace lumbra::keeper
