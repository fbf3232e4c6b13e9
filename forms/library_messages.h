// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a graphics library was refused, in words its author can act on. %1 is
// the library's file, %2 a picture's name; sizes are "width x height".

namespace lumbra::library_messages {

inline constexpr char refused_caption[] = "Graphics library not loaded";
inline constexpr char not_a_library[] =
    "The file \"%1\" cannot be read as a Lumbra graphics library (a Qt binary resource file "
    "made with rcc -binary).";
inline constexpr char lacks_picture[] = "The graphics library \"%1\" lacks the picture \"%2\".";
inline constexpr char damaged_picture[] = "In the graphics library \"%1\" the picture \"%2\" is damaged.";
inline constexpr char wrong_size[] =
    "In the graphics library \"%1\" the picture \"%2\" is %3 pixels instead of %4.";

}  // namespace lumbra::library_messages
