// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a game record cannot be watched. %1 is the record's file.

namespace lumbra::record_watch_messages {

inline constexpr char caption[] = "Error while loading a game record";
inline constexpr char unreadable[] = "The game record \"%1\" cannot be read.";
inline constexpr char newer_format[] =
    "The game record \"%1\" was written by a newer version of Lumbra. Please update Lumbra to watch it.";
inline constexpr char damaged[] = "The game record \"%1\" is damaged and cannot be watched.";

}  // namespace lumbra::record_watch_messages
