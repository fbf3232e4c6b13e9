// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "one_line.h"

#include <algorithm>

namespace lumbra {

bool breaks_line(QChar c)
{
    // Tab, CR and LF are control characters; U+2028 and U+2029 are the line and paragraph
    // separators.
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

QString as_one_line(QString text)
{
    // Each character is swapped for one blank, so "a\r\nb" becomes "a  b".
    std::replace_if(text.begin(), text.end(), breaks_line, QChar(u' '));
    return text;
}

}  // namespace lumbra
