// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_publisher.h"

#include "score_page.h"
#include "score_page_writer.h"

#include <QDir>
#include <QSaveFile>

namespace lumbra::keeper {

QString publish_page(const PageConfig& pages, Mode mode, const QList<score>& rows)
{
    const QList<score> published = published_rows(rows);
    const QString page = score_page(mode, published);
    if (read_web_table(page.split(u'\n')) != std::optional<QList<score>>(published))
        return QStringLiteral("the %1 page would not read back as written; nothing published").arg(mode_name(mode));

    const QString path = QDir(pages.web_root)
                             .filePath(mode == Mode::regular ? pages.regular_page : pages.difficult_page);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    file.write(page.toUtf8());
    // The web server reads the page as another user.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

}  // namespace lumbra::keeper
