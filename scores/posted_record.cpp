// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posted_record.h"

#include "one_line.h"
#include "received_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace lumbra {
namespace {

// A record of posted entries grows by at most nine lines a post; a file far
// larger than any record could become is something else.
constexpr qint64 largest_record = 1024 * 1024;

// Points in decimal, one blank, then the name; a tab inside a name is text,
// any other control character is damage.
bool can_be_key(const QString& line)
{
    static const QRegularExpression points_and_blank(QStringLiteral("^[+-]?[0-9]+ "));
    return points_and_blank.match(line).hasMatch() &&
           std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c != u'\t' && breaks_line(c); });
}

}  // namespace

QString posted_record_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("posted.txt"));
}

std::optional<QStringList> read_posted_record(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the limit, so that a larger file shows as such even
    // when it cannot tell its size.
    const QByteArray bytes = file.read(largest_record + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largest_record)
        return std::nullopt;

    QStringList keys = decoded_lines(bytes);
    keys.removeIf([](const QString& line) { return !can_be_key(line); });
    return keys;
}

bool write_posted_record(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace lumbra
