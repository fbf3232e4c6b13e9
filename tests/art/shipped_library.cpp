// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_library.h"

#include <QFile>

namespace lumbra::art_tests {

// The root is "/test_" plus the file name without dots: "lrestd.lgr" mounts under
// "/test_lrestdlgr", so each library gets a root of its own.
ShippedLibrary::ShippedLibrary(const QString& file_name)
    : file_path_(QStringLiteral(LUMBRA_STAGE_DIR "/") + file_name),
      root_(QStringLiteral("/test_") + QString(file_name).remove(QLatin1Char('.')))
{
    // open_ is false when the file cannot be registered as resource data.
    open_ = QResource::registerResource(file_path_, root_);
    // The root is kept with its ':' for building resource paths; unregistering strips the ':'
    // again.
    root_.prepend(QLatin1Char(':'));
}

ShippedLibrary::~ShippedLibrary()
{
    if (open_)
        QResource::unregisterResource(file_path_, root_.mid(1));
}

QImage ShippedLibrary::picture(const QString& name, int scale) const
{
    return QImage(path_of(name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale))));
}

QByteArray ShippedLibrary::file(const QString& resource) const
{
    QFile f(path_of(resource));
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace lumbra::art_tests
