// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placed_controls.h"

#include "form_controls.h"

#include <QLabel>
#include <QPushButton>

namespace lumbra {

QLabel* placed_label(QWidget* parent, const char* object_name, QPoint pos, const QString& text)
{
    // The size is empty at first; adjustSize below sizes the label to its text once that is set,
    // and calling it earlier would size it to an empty label.
    auto* label = placed_control<QLabel>(parent, object_name, QRect(pos, QSize()));
    // Plain text shows any markup-like characters literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    set_black_text(label, QPalette::WindowText);
    label->adjustSize();
    return label;
}

QPushButton* placed_button(QWidget* parent, const char* object_name, const QRect& rect,
                           const QString& text)
{
    // The button keeps `rect` exactly and is not resized to fit its text.
    auto* button = placed_control<QPushButton>(parent, object_name, rect);
    button->setText(text);
    return button;
}

}  // namespace lumbra
