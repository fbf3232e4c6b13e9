// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a graphics library was refused, in words its author can act on. %1 is
// the library's file, %2 a picture's name; sizes are "width x height".

#include <QtGlobal>

namespace lumbra::library_messages {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "LibraryMessages";

inline constexpr char refused_caption[] = QT_TRANSLATE_NOOP("LibraryMessages", "Graphics library not loaded");
inline constexpr char not_a_library[] =
    QT_TRANSLATE_NOOP("LibraryMessages", "The file \"%1\" cannot be read as a Lumbra graphics library (a Qt binary resource file "
    "made with rcc -binary).");
//: %1 the library's file, %2 a picture's name (it stays as it is).
inline constexpr char lacks_picture[] = QT_TRANSLATE_NOOP("LibraryMessages", "The graphics library \"%1\" lacks the picture \"%2\".");
inline constexpr char damaged_picture[] = QT_TRANSLATE_NOOP("LibraryMessages", "In the graphics library \"%1\" the picture \"%2\" is damaged.");
//: %1 the library's file, %2 a picture's name, %3 and %4 sizes such as "97 x 33".
inline constexpr char wrong_size[] =
    QT_TRANSLATE_NOOP("LibraryMessages", "In the graphics library \"%1\" the picture \"%2\" is %3 pixels instead of %4.");

}  // namespace lumbra::library_messages
