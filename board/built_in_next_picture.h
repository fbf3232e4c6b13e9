// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace lumbra {

// The "next" label the window shows left of the preview until a graphics
// library gives its own: 97 x 33 at the design's size, drawn `scale` times
// as large for a screen of the given device pixel ratio.
QPixmap built_in_next_picture(qreal scale, qreal device_pixel_ratio);

}  // namespace lumbra
