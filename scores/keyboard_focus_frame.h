// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace lumbra {

// Rings `framed` (the control itself, or a frame the control fills) with the
// style's focus frame while `control` holds a focus that the keyboard brought,
// as the style marks a check box. For controls the style draws alike with and
// without the focus, such as the read-only lists; a player who only clicks
// never sees the ring.
void frame_keyboard_focus(QWidget& control, QWidget& framed);

}  // namespace lumbra
