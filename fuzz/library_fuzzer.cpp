// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A graphics library file as anyone may hand it to the game: it is either
// refused with a sentence for the player, or it opens, its checks agree, and
// every look-up of a picture or sound stays inside the file and gives a
// drawing no larger than the program accepts.

#include "fuzz_support.h"
#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_names.h"
#include "resource_file_check.h"

#include <QFile>
#include <QPixmap>

namespace {

using lumbra::fuzz::require;

constexpr int largest_side = 2048;

void check_picture(const lumbra::GraphicsLibrary& library, const QString& name)
{
    const bool present = library.has_picture(name);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = library.picture(name, ratio);
        require(present || pixmap.isNull(), "a missing picture gives no drawing");
        require(pixmap.width() <= largest_side * 2 && pixmap.height() <= largest_side * 2,
                "no drawing is larger than the program accepts");
    }
    const QSize size = library.picture_size(name);
    require(size.isEmpty() || present, "only a present picture has a size");
}

void check_sound(const lumbra::GraphicsLibrary& library, const QString& name)
{
    const QUrl url = library.sound(name);
    require(url.isEmpty() != library.has_sound(name), "a sound has an address exactly when it is present");
    if (url.isEmpty())
        return;
    // A damaged sound may fail to unpack; reading it must stay in the file.
    QFile sound(QLatin1Char(':') + url.path());
    if (sound.open(QIODevice::ReadOnly))
        sound.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = lumbra::fuzz::scratch_path(QStringLiteral("fuzzed.lgr"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch library is written");
        file.write(bytes);
    }

    QString error;
    const auto library = lumbra::GraphicsLibrary::open(path, &error);
    if (!library) {
        require(!error.isEmpty(), "a refused library comes with a sentence");
        return 0;
    }
    require(lumbra::check_resource_file(bytes) == lumbra::ResourceFileFault::none,
            "only a file that passes the check opens");

    for (const auto& picture : lumbra::library_pictures())
        check_picture(*library, picture.name);
    check_picture(*library, QStringLiteral("EMPTY"));
    for (const QString& sound : lumbra::library_sounds())
        check_sound(*library, sound);

    const bool at_startup = lumbra::usable_at_startup(*library);
    const bool as_additional = lumbra::usable_as_additional(*library);
    require(!as_additional || at_startup, "a library taken by the command also serves at start-up");
    if (at_startup)
        require(!library->picture(QStringLiteral("red0005")).isNull(), "a usable library draws \"red0005\"");
    if (as_additional)
        require(!library->picture(QStringLiteral("empty")).isNull(), "a library taken by the command draws \"empty\"");
    return 0;
}
