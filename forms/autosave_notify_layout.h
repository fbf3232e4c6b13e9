// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layout of the notice Tautosave_notify1, shown at start-up after the last
// game has been taken over.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra::autosave_notify_layout {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "AutosaveNotice";

inline constexpr char caption[] = QT_TRANSLATE_NOOP("AutosaveNotice", "The game goes on...");
inline constexpr QSize client_size{332, 114};
// A screen position, not one relative to the main window: the notice opens
// before the main window is shown.
inline constexpr QPoint screen_pos{265, 160};

inline constexpr QPoint label1_pos{8, 16};
//: This and the next text are one sentence broken over two labels, each at most 316
//: pixels wide; the second names the menu "Settings" and its item "Autosave Game".
inline constexpr char label1_text[] =
    QT_TRANSLATE_NOOP("AutosaveNotice", "Your last game has automatically been loaded. You can turn off this");
inline constexpr QPoint label2_pos{8, 40};
inline constexpr char label2_text[] = QT_TRANSLATE_NOOP("AutosaveNotice", "feature by clicking on \"Settings\" and \"Autosave Game\"");

inline constexpr QRect check_box_rect{8, 80, 201, 17};
inline constexpr char check_box_text[] = QT_TRANSLATE_NOOP("AutosaveNotice", "don't tell me again");
inline constexpr QRect ok_rect{232, 80, 89, 25};
inline constexpr char ok_text[] = QT_TRANSLATE_NOOP("AutosaveNotice", "OK");

}  // namespace lumbra::autosave_notify_layout
