// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_frame.h"

#include "placed_controls.h"

#include <QDialog>

namespace lumbra {

// Lines are split on '\n' only, so an empty text still gives one empty label, Label1, and a
// trailing newline adds an empty last label.
void add_text_lines(QWidget& parent, QPoint first, int step, const QString& text)
{
    QPoint pos = first;
    int number = 1;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QByteArray name = "Label" + QByteArray::number(number++);
        placed_label(&parent, name.constData(), pos, line);
        pos.ry() += step;
    }
}

void fix_dialog_size(QDialog& dialog, QSize client_size)
{
    // These flags replace all others, leaving a title and a close button; the fixed size then pins
    // the dialog to client_size.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(client_size);
}

}  // namespace lumbra
