// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumbra {

QStringList default_data_folders()
{
    const QString program_folder = QCoreApplication::applicationDirPath();
    // A program in /usr/bin, for example, gives /usr/share/lumbra here once cleanPath has removed
    // the "bin/..".
    return {program_folder, QDir::cleanPath(program_folder + QStringLiteral("/../share/lumbra")),
            QStringLiteral(LUMBRA_INSTALLED_DATA_DIR)};
}

QString find_shipped_file(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // isFile() passes over a folder that happens to bear the name, and the search goes on.
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    // With no folders the bare name comes back, which then resolves against the current working
    // directory.
    return folders.isEmpty() ? name : QDir(folders.first()).filePath(name);
}

}  // namespace lumbra
