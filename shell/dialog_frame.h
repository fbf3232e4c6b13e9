// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QWidget;

namespace lumbra {

// One label per line of `text`, the first at `first`, each next one `step`
// pixels lower, named Label1, Label2, ...
void add_text_lines(QWidget& parent, QPoint first, int step, const QString& text);

// Gives a dialog a fixed dialog border and exactly its designed client size.
void fix_dialog_size(QDialog& dialog, QSize client_size);

}  // namespace lumbra
