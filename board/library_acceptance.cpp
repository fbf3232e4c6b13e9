// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library_acceptance.h"

#include "graphics_library.h"
#include "library_messages.h"
#include "library_names.h"
#include "program_text.h"

#include <QDir>
#include <QStringList>

namespace lumbra {
namespace {

// Messages show the path with the platform's own separators, for example backslashes on Windows.
QString library_name(const GraphicsLibrary& library) {
    return QDir::toNativeSeparators(library.file_path());
}

QString size_text(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Stores the sentence only when the caller asked for one, and always returns false, so a test can
// end with return refuse(...).
bool refuse(QString* reason, QString why) {
    if (reason)
        *reason = std::move(why);
    return false;
}

// Decodes each picture, as the window will, so a drawing that is present
// but broken fails here and not on the board.
bool pictures_decode(const GraphicsLibrary& library, const QStringList& names, QString* reason) {
    for (const QString& name : names) {
        // Presence is checked before decoding, so a missing picture gets its own message rather
        // than the one for a damaged picture.
        if (!library.has_picture(name))
            return refuse(reason, player_text(library_messages::context, library_messages::lacks_picture)
                                      .arg(library_name(library), name));
        // A null pixmap here means the bytes are present but do not decode.
        if (library.picture(name).isNull())
            return refuse(reason, player_text(library_messages::context, library_messages::damaged_picture)
                                      .arg(library_name(library), name));
    }
    return true;
}

}  // namespace

bool pictures_have_their_sizes(const GraphicsLibrary& library, QString* reason) {
    const auto wrong_size = [&](const QString& name, QSize size, QSize expected) {
        return refuse(reason, player_text(library_messages::context, library_messages::wrong_size)
                                  .arg(library_name(library), name, size_text(size), size_text(expected)));
    };
    for (const LibraryPicture& picture : library_pictures()) {
        // A picture the library does not hold is skipped; only the ones it holds are measured
        // against the table.
        if (!library.has_picture(picture.name))
            continue;
        if (const QSize size = library.picture_size(picture.name); size != picture.size)
            return wrong_size(picture.name, size, picture.size);
        for (const int scale : picture_scales) {
            const QString twin = picture.name + QStringLiteral("@%1x").arg(scale);
            // Scale 1 is the plain picture, which is already measured, and a denser twin may be
            // absent. For a 40 x 40 square, "NAME@2x" must be 80 x 80 and "NAME@3x" 120 x 120.
            if (scale == 1 || !library.has_picture(twin))
                continue;
            if (const QSize size = library.picture_size(twin); size != scale * picture.size)
                return wrong_size(twin, size, scale * picture.size);
        }
    }
    return true;
}

bool usable_at_startup(const GraphicsLibrary& library, QString* reason) {
    // The && stops at the first failing test, so `reason` names only that fault, and the sizes are
    // measured only once "red0005" decodes.
    return decodes_at_startup(library, reason) && pictures_have_their_sizes(library, reason);
}

bool decodes_at_startup(const GraphicsLibrary& library, QString* reason) {
    return pictures_decode(library, {QStringLiteral("red0005")}, reason);
}

// The sizes are measured only after both "empty" and "red0005" decode.
bool usable_as_additional(const GraphicsLibrary& library, QString* reason) {
    return pictures_decode(library, {QStringLiteral("empty"), QStringLiteral("red0005")}, reason) &&
           pictures_have_their_sizes(library, reason);
}

}  // namespace lumbra
