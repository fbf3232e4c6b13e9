// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library_names.h"

#include "pictures.h"
#include "program_text.h"

namespace lumbra {
namespace {

// The size of each board square, in design pixels, that every square picture must have.
constexpr QSize board_square{40, 40};
constexpr QSize score_digit{30, 45};

// The square pictures come first, then the digits 0 to 9, then three single pictures. These sizes
// are what the acceptance test compares each picture with.
QList<LibraryPicture> make_pictures() {
    QList<LibraryPicture> pictures;
    for (const std::string_view name : square_picture_names())
        pictures.append({program_text(name), board_square});
    for (int digit = 0; digit <= 9; ++digit)
        pictures.append({program_text(digit_picture(digit)), score_digit});
    pictures.append({QStringLiteral("next"), {97, 33}});
    pictures.append({QStringLiteral("game_over"), {265, 103}});
    pictures.append({QStringLiteral("title"), {193, 145}});
    return pictures;
}

}  // namespace

const QList<LibraryPicture>& library_pictures() {
    // Built once on the first call. Initialising a local static is thread-safe, so the prefetch
    // thread may call this too.
    static const QList<LibraryPicture> pictures = make_pictures();
    return pictures;
}

const QStringList& library_sounds() {
    static const QStringList sounds{"plop_up", "plop_away", "error"};
    return sounds;
}

}  // namespace lumbra
