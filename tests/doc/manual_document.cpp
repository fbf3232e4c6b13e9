// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manual_document.h"

#include <QFile>
#include <QXmlStreamReader>

namespace lumbra {

// When the file cannot be opened, only error_ is set and every other field stays empty.
ManualDocument::ManualDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return;
    }
    raw_ = file.readAll();

    QXmlStreamReader reader(raw_);
    QString section;
    bool in_style = false;
    bool in_pre = false;
    while (!reader.atEnd()) {
        // Every start tag is recorded in page order with its attributes. An h2 starts a new
        // section under its id, and an h2 without an id leaves the section empty, so its text is
        // kept nowhere. Any other start tag clears in_style.
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            elements_.append({name, reader.attributes()});
            const QString id = reader.attributes().value(QStringLiteral("id")).toString();
            if (!id.isEmpty())
                ids_.insert(id);
            if (name == QStringLiteral("h2"))
                section = id;
            in_style = name == QStringLiteral("style");
            if (name == QStringLiteral("pre")) {
                in_pre = true;
                // Each pre opens an empty entry that the following text fills.
                preformatted_.append(QString());
            }
            break;
        }
        // Every end tag adds a blank to the current section: <td>a</td><td>b</td> gives "a b ".
        case QXmlStreamReader::EndElement:
            // Cells and items are separate words, also in the joined text.
            if (!section.isEmpty())
                sections_[section] += QLatin1Char(' ');
            in_style = false;
            if (reader.name() == QStringLiteral("pre"))
                in_pre = false;
            break;
        case QXmlStreamReader::Characters:
            // Text inside a pre goes both to its entry and to the current section.
            if (in_pre)
                preformatted_.last() += reader.text();
            if (in_style)
                styles_ += reader.text();
            else if (!section.isEmpty())
                sections_[section] += reader.text();
            break;
        default:
            break;
        }
    }
    // Elements and text read before the error are kept; error_ gives the error's position and
    // message.
    if (reader.hasError()) {
        error_ = QStringLiteral("line %1, column %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
    }
}

}  // namespace lumbra
