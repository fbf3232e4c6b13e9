// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumbra::keeper {

// Text that arrived in a mail (a sender, a Message-ID, a name from an old
// store) as a terminal or the mail log may show it: control characters
// (C0, DEL, C1), line and paragraph separators and the marks that reorder
// text are written as "\xHH" or "\u{HHHH}", and a backslash as "\\", so
// nothing a sender typed moves the cursor, clears a line or turns a row.
QString shown_text(const QString& text);

}  // namespace lumbra::keeper
