// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resource_list.h"

namespace lumbra::art {

// Files are listed in the order they were added. Each alias equals its HTML-escaped name, so the
// name is also its path in the resource.
QByteArray ResourceList::qrc() const
{
    QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& file : files_) {
        const QByteArray name = file.toHtmlEscaped().toUtf8();
        out += "  <file alias=\"" + name + "\">" + name + "</file>\n";
    }
    out += "</qresource>\n</RCC>\n";
    return out;
}

}  // namespace lumbra::art
