// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kept_records.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(id).hasMatch();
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
    for (const QString& name : folder.entryList({QStringLiteral("*") + file_suffix}, QDir::Files)) {
        const QString id = name.chopped(file_suffix.size());
        if (is_kept_record_id(id) && !ids.contains(id))
            QFile::remove(folder.filePath(name));
    }
}

}  // namespace lumbra
