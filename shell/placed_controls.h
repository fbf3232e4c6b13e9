// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Controls of the small dialogs, placed where their layouts in forms/ say.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "program_text.h"

class QLabel;
class QPushButton;
class QWidget;

namespace lumbra {

// A label of `parent` at `pos`, as wide as its text, in black.
QLabel* placed_label(QWidget* parent, const char* object_name, QPoint pos, const QString& text);

// A push button of `parent` filling `rect`.
QPushButton* placed_button(QWidget* parent, const char* object_name, const QRect& rect,
                           const QString& text);

}  // namespace lumbra
