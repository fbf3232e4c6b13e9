// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a game record cannot be watched. %1 is the record's file.

#include <QtGlobal>

namespace lumbra::record_watch_messages {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "RecordWatchMessages";

//: The caption of the message box that refuses a game record.
inline constexpr char caption[] = QT_TRANSLATE_NOOP("RecordWatchMessages", "Error while loading a game record");
inline constexpr char unreadable[] = QT_TRANSLATE_NOOP("RecordWatchMessages", "The game record \"%1\" cannot be read.");
inline constexpr char newer_format[] = QT_TRANSLATE_NOOP(
    "RecordWatchMessages",
    "The game record \"%1\" was written by a newer version of Lumbra. Please update Lumbra to watch it.");
inline constexpr char damaged[] =
    QT_TRANSLATE_NOOP("RecordWatchMessages", "The game record \"%1\" is damaged and cannot be watched.");

}  // namespace lumbra::record_watch_messages
