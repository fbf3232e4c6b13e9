// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kept_records.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumbra {
namespace {

const QString file_suffix = QStringLiteral(".lmrc");

QDir records_folder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("records"));
}

}  // namespace

QString kept_record_id(const QByteArray& record)
{
    return QString::fromLatin1(QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex().left(32));
}

bool is_kept_record_id(const QString& id)
{
    // Checked by hand, not by a pattern: a first pattern brings its compiler
    // into memory.
    constexpr qsizetype id_length = 32;
    return id.size() == id_length && std::all_of(id.begin(), id.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QString kept_record_path(const QString& id)
{
    return records_folder().filePath(id + file_suffix);
}

bool keep_record(const QString& id, const QByteArray& record)
{
    const QString path = kept_record_path(id);
    if (QFileInfo::exists(path))
        return true;
    QSaveFile file(path);
    return QDir().mkpath(records_folder().path()) && file.open(QIODevice::WriteOnly) &&
           file.write(record) == record.size() && file.commit();
}

void remove_kept_records_except(const QSet<QString>& ids)
{
    const QDir folder = records_folder();
    // Filtered here rather than by a name pattern, which would bring a
    // pattern compiler into memory as the program ends.
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.endsWith(file_suffix))
            continue;
        const QString id = name.chopped(file_suffix.size());
        if (is_kept_record_id(id) && !ids.contains(id))
            QFile::remove(folder.filePath(name));
    }
}

}  // namespace lumbra
