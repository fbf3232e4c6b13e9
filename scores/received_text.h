// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text the program reads from outside: a server's reply, a file it keeps.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumbra {

// UTF-8 when the bytes are valid UTF-8, and otherwise Windows-1252, the code
// page of old Western pages and files, so that neither a modern nor an old
// text loses a letter ("€" and curly quotes included).
QString decoded_text(const QByteArray& bytes);

// The lines of a text, split at CR LF, CR or LF. A line break at the very end
// of the text does not begin one more, empty line.
QStringList text_lines(const QString& text);

// The lines of received bytes, split as `text_lines` does, each line decoded
// on its own as `decoded_text` does: one stray byte costs no other line its
// letters.
QStringList decoded_lines(const QByteArray& bytes);

}  // namespace lumbra
