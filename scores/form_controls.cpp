// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_controls.h"

namespace lumbra {

void set_black_text(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::black);
    widget->setPalette(palette);
}

}  // namespace lumbra
