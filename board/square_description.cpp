// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "square_description.h"

#include <array>

#include "spiel.h"
#include "types.h"

namespace lumbra {

QString stone_description(const Square& square)
{
    if (square.color == empty_code) {
        return QStringLiteral("empty");
    }
    switch (square.joker_type) {
    case joker:
        return QStringLiteral("joker");
    case dynamite:
    case blast:
        return QStringLiteral("dynamite");
    case question_ball:
        return QStringLiteral("question ball");
    default:
        break;
    }
    static const std::array<const char*, colour_count> colours{"red",        "green", "blue",  "yellow",
                                                               "light blue", "black", "purple"};
    const int colour = colour_of(square.color);
    return colour == 0 ? QStringLiteral("stone")
                       : QString::fromLatin1(colours[static_cast<std::size_t>(colour - 1)]) +
                             QStringLiteral(" ball");
}

QString square_position_name(const Square& square)
{
    return QStringLiteral("row %1, column %2").arg(square.Tag / board_columns + 1).arg(square.Tag % board_columns + 1);
}

QString board_square_name(const Square& square)
{
    QString name = square_position_name(square) + QStringLiteral(": ") + stone_description(square);
    const Square* selected = square.game != nullptr ? square.game->selected : nullptr;
    if (selected == &square) {
        name += QStringLiteral(", selected");
    } else if (selected != nullptr && square.color == empty_code) {
        name += square.reachable ? QStringLiteral(", reachable") : QStringLiteral(", out of reach");
    }
    return name;
}

}  // namespace lumbra
