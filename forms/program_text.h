// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own texts (layouts, messages, picture and resource names)
// are written as narrow string constants; this makes them Qt strings.
//
// A text the player reads or hears is marked where it is written with
// QT_TRANSLATE_NOOP(context, text), which lupdate collects into the .ts files
// of translations/, and is turned into a Qt string with player_text() under
// the same context. Texts that other programs or stored files read (the
// score mail, "posted.txt", settings values, file and picture names) carry
// no mark and go through program_text() alone.

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace lumbra {

inline QString program_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `text` in the player's language, or as written when no translation is
// loaded. `n` chooses the plural form of a text that holds "%n" and takes
// that place.
inline QString player_text(const char* context, const char* text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

}  // namespace lumbra
