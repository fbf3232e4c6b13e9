// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumbra {

// A character that has no place inside one line of text the program keeps or
// sends: line and paragraph breaks and the other control characters.
bool breaks_line(QChar c);

// The text with every such character made a blank.
QString as_one_line(QString text);

}  // namespace lumbra
