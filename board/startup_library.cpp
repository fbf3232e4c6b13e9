// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_library.h"

#include <QFileInfo>

#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_prefetch.h"
#include "program_text.h"
#include "startup_messages.h"

namespace lumbra {
namespace {

std::unique_ptr<GraphicsLibrary> open_usable(const QString& path, LibraryPrefetch* prefetched)
{
    // The prefetched library is used only when it was opened from this same path; otherwise the
    // file is opened here.
    if (prefetched != nullptr) {
        // Measured on the prefetch's thread already.
        if (std::unique_ptr<GraphicsLibrary> library = prefetched->take(path); library != nullptr) {
            // The prefetch measured it already, so only the decoding test is left.
            return decodes_at_startup(*library) ? std::move(library) : nullptr;
        }
    }
    std::unique_ptr<GraphicsLibrary> library = GraphicsLibrary::open(path);
    // A library that opens but fails the start-up test counts as none.
    return library != nullptr && usable_at_startup(*library) ? std::move(library) : nullptr;
}

QString additional_library_path(const StartupLibraryRequest& request)
{
    // For example, "my.lgr" is looked up through shipped_file, while "/home/x/my.lgr" is used as
    // it stands.
    const bool bare_name = QFileInfo(request.additional).fileName() == request.additional;
    return bare_name ? request.shipped_file(request.additional) : request.additional;
}

}  // namespace

StartupLibrary open_startup_library(const StartupLibraryRequest& request)
{
    StartupLibrary chosen;
    // Both "1" and an empty setting mean the player chose no library of their own.
    if (request.additional != QLatin1String("1") && !request.additional.isEmpty()) {
        chosen.library = open_usable(additional_library_path(request), request.prefetched);
        chosen.additional = chosen.library != nullptr;
    }
    if (chosen.library != nullptr) {
        return chosen;
    }
    QString name = QString::fromLatin1(standard_library_file);
    const char* missing = startup_messages::standard_library_missing;
    if (request.few_colours && request.warn_about_colours) {
        // When the player ticks "Never warn me again", warn_again becomes false; otherwise it
        // becomes true.
        chosen.warn_again = !request.show_colour_warning();
        name = QStringLiteral("lreslo.lgr");
        missing = startup_messages::low_colour_library_missing;
    }
    chosen.library = open_usable(request.shipped_file(name), request.prefetched);
    if (chosen.library == nullptr) {
        // The text is set only when the default library also fails, and then the returned library
        // is null.
        chosen.missing_text = player_text(startup_messages::context, missing);
    }
    return chosen;
}

}  // namespace lumbra
