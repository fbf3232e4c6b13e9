// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics_library.h"

#include "library_messages.h"
#include "png_chunks.h"
#include "program_text.h"
#include "resource_file_check.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace lumbra {
namespace {

// Far above any real library (a few megabytes); a larger file is not read.
constexpr qint64 max_library_file_size = 64 * 1024 * 1024;

// A picture larger than this on either side is refused before decoding.
constexpr int max_picture_side = 2048;

// `text`, marked under the context "LibraryMessages", with the library's
// file for "%1".
QString sentence(const char* text, const QString& path) {
    return player_text(library_messages::context, text).arg(QDir::toNativeSeparators(path));
}

QString fault_sentence(ResourceFileFault fault, const QString& path) {
    switch (fault) {
    case ResourceFileFault::none:
        break;
    case ResourceFileFault::not_a_resource_file:
        return sentence(QT_TRANSLATE_NOOP("LibraryMessages", "The file \"%1\" is not a Lumbra graphics library."),
                        path);
    case ResourceFileFault::truncated:
        return sentence(QT_TRANSLATE_NOOP("LibraryMessages", "The graphics library \"%1\" is damaged (truncated)."),
                        path);
    case ResourceFileFault::damaged:
        return sentence(QT_TRANSLATE_NOOP("LibraryMessages", "The graphics library \"%1\" is damaged."), path);
    }
    return {};
}

// Every library gets a map root of its own, never reused while the program
// runs, so neither two open libraries nor a library and one opened after it
// share a resource path: a sound or picture named by its path is always the
// library's that was open when the name was given.
QString next_map_root() {
    // Libraries open on more than one thread at the start.
    static std::atomic<int> opened = 0;
    return QStringLiteral("/lumbra-library-%1").arg(++opened);
}

}  // namespace

struct GraphicsLibrary::Impl {
    Impl(QString path, QByteArray bytes, QString map_root)
        : path(std::move(path)), bytes(std::move(bytes)), map_root(std::move(map_root)) {}
    ~Impl() { QResource::unregisterResource(data(), map_root); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    const uchar* data() const { return reinterpret_cast<const uchar*>(bytes.constData()); }

    // Lists what Qt can open under the map root, by lower-case file name.
    void index_files() {
        QDirIterator it(QLatin1Char(':') + map_root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString resource_path = it.next();
            const QString key = it.fileName().toLower();
            if (!files.contains(key) && QFileInfo::exists(resource_path))
                files.insert(key, resource_path);
        }
    }

    QString resource_path(const QString& file_name) const { return files.value(file_name.toLower()); }

    // The bytes of a picture whose chunks all lie inside it; empty for any
    // other. The PNG reader reserves what a chunk claims before it reads it,
    // even when it only measures the picture.
    static QByteArray checked_png(const QString& resource_path) {
        QFile file(resource_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = file.readAll();
        return png_chunks_fit(bytes) ? bytes : QByteArray();
    }

    static QPixmap decode(const QString& resource_path) {
        QByteArray bytes = checked_png(resource_path);
        if (bytes.isEmpty())
            return {};
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (size.width() > max_picture_side || size.height() > max_picture_side)
            return {};
        return QPixmap::fromImage(reader.read());
    }

    // The drawing of a picture at one scale, decoded once; "NAME.png" is
    // scale 1, "NAME@2x.png" scale 2 and so on. A drawing that is missing or
    // fails to decode is remembered as a null pixmap, so it is not tried again.
    QPixmap drawing(const QString& name, int scale) const {
        QHash<QString, QPixmap>& cache = drawings[static_cast<std::size_t>(scale - 1)];
        const QString key = name.toLower();
        if (const auto cached = cache.constFind(key); cached != cache.constEnd())
            return *cached;
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        QPixmap pixmap;
        if (const QString file = resource_path(name + suffix); !file.isEmpty())
            pixmap = decode(file);
        if (!pixmap.isNull())
            pixmap.setDevicePixelRatio(scale);
        cache.insert(key, pixmap);
        return pixmap;
    }

    QString path;
    QByteArray bytes;  // registered with Qt, so it lives until unregistered
    QString map_root;
    QHash<QString, QString> files;
    mutable std::array<QHash<QString, QPixmap>, picture_scales.size()> drawings;
};

std::unique_ptr<GraphicsLibrary> GraphicsLibrary::open(const QString& path, QString* error) {
    const auto fail = [&](QString why) -> std::unique_ptr<GraphicsLibrary> {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(
            sentence(QT_TRANSLATE_NOOP("LibraryMessages", "The graphics library \"%1\" cannot be read."), path));
    if (file.size() > max_library_file_size)
        return fail(fault_sentence(ResourceFileFault::not_a_resource_file, path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        return fail(
            sentence(QT_TRANSLATE_NOOP("LibraryMessages", "The graphics library \"%1\" cannot be read."), path));
    if (const auto fault = check_resource_file(bytes); fault != ResourceFileFault::none)
        return fail(fault_sentence(fault, path));

    QString map_root = next_map_root();
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()), map_root))
        return fail(fault_sentence(ResourceFileFault::not_a_resource_file, path));
    std::unique_ptr<GraphicsLibrary> library(new GraphicsLibrary);
    library->impl_ = std::make_unique<Impl>(QFileInfo(path).absoluteFilePath(), std::move(bytes), std::move(map_root));
    library->impl_->index_files();
    return library;
}

GraphicsLibrary::~GraphicsLibrary() = default;

QString GraphicsLibrary::file_path() const {
    return impl_->path;
}

bool GraphicsLibrary::has_picture(const QString& name) const {
    return !impl_->resource_path(name + QStringLiteral(".png")).isEmpty();
}

bool GraphicsLibrary::has_sound(const QString& name) const {
    return !impl_->resource_path(name + QStringLiteral(".wav")).isEmpty();
}

QPixmap GraphicsLibrary::picture(const QString& name, qreal device_pixel_ratio) const {
    // A twin is only looked at when the plain drawing exists.
    if (!has_picture(name))
        return {};
    const int largest = picture_scales.back();
    const int wanted = std::clamp(static_cast<int>(std::ceil(device_pixel_ratio - 0.001)), 1, largest);
    // The design's density is the plain drawing's alone, broken or not.
    if (wanted == 1)
        return impl_->drawing(name, 1);
    // The finest detail a screen can show without shrinking: the smallest
    // drawing at least as dense as the screen, else the densest there is.
    for (int scale = wanted; scale <= largest; ++scale) {
        if (QPixmap pixmap = impl_->drawing(name, scale); !pixmap.isNull())
            return pixmap;
    }
    for (int scale = wanted - 1; scale >= 1; --scale) {
        if (QPixmap pixmap = impl_->drawing(name, scale); !pixmap.isNull())
            return pixmap;
    }
    return {};
}

QSize GraphicsLibrary::picture_size(const QString& name) const {
    const QString path = impl_->resource_path(name + QStringLiteral(".png"));
    if (path.isEmpty())
        return {};
    // Read where the library holds it, not copied: the start measures every
    // picture of its library.
    const QResource resource(path);
    const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                                 ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                                 : resource.uncompressedData();
    return png_size(bytes);
}

QUrl GraphicsLibrary::sound(const QString& name) const {
    const QString path = impl_->resource_path(name + QStringLiteral(".wav"));
    if (path.isEmpty())
        return {};
    // ":/root/name.wav" becomes "qrc:/root/name.wav", as the sound module reads it.
    return QUrl(QStringLiteral("qrc") + path);
}

}  // namespace lumbra
