// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "square_description.h"

#include <QCoreApplication>

#include <array>

#include "program_text.h"

#include "spiel.h"
#include "types.h"

namespace lumbra {
namespace {

// The translation context of the board's words.
constexpr char context[] = "Board";

}  // namespace

QString stone_description(const Square& square)
{
    if (square.color == empty_code) {
        //: What a screen reader says of an empty square.
        return QCoreApplication::translate("Board", "empty");
    }
    switch (square.joker_type) {
    case joker:
        return QCoreApplication::translate("Board", "joker");
    case dynamite:
    case blast:
        return QCoreApplication::translate("Board", "dynamite");
    case question_ball:
        return QCoreApplication::translate("Board", "question ball");
    default:
        break;
    }
    //: A ball of one of the seven colours, as a screen reader names it; also put into
    //: "%1 selected", "%1 arrived at %2" and "impossible move: no free path for the %1 to %2".
    static const std::array<const char*, colour_count> balls{
        QT_TRANSLATE_NOOP("Board", "red ball"),        QT_TRANSLATE_NOOP("Board", "green ball"),
        QT_TRANSLATE_NOOP("Board", "blue ball"),       QT_TRANSLATE_NOOP("Board", "yellow ball"),
        QT_TRANSLATE_NOOP("Board", "light blue ball"), QT_TRANSLATE_NOOP("Board", "black ball"),
        QT_TRANSLATE_NOOP("Board", "purple ball")};
    const int colour = colour_of(square.color);
    return colour == 0 ? QCoreApplication::translate("Board", "stone")
                       : player_text(context, balls[static_cast<std::size_t>(colour - 1)]);
}

QString square_position_name(const Square& square)
{
    //: Where a square stands, counted from 1 at the top left.
    return QCoreApplication::translate("Board", "row %1, column %2")
        .arg(square.Tag / board_columns + 1)
        .arg(square.Tag % board_columns + 1);
}

QString board_square_name(const Square& square)
{
    //: A square as a screen reader names it: %1 its place ("row 3, column 5"), %2 what lies
    //: on it ("red ball", "empty").
    QString name = QCoreApplication::translate("Board", "%1: %2").arg(square_position_name(square),
                                                                      stone_description(square));
    const Square* selected = square.game != nullptr ? square.game->selected : nullptr;
    if (selected == &square) {
        //: Added to a square's name when its ball is the selected one.
        name += QCoreApplication::translate("Board", ", selected");
    } else if (selected != nullptr && square.color == empty_code) {
        //: Added to an empty square's name while a ball is selected: whether it can travel there.
        name += square.reachable ? QCoreApplication::translate("Board", ", reachable")
                                 : QCoreApplication::translate("Board", ", out of reach");
    }
    return name;
}

}  // namespace lumbra
