// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_publisher.h"

#include "score_page.h"
#include "score_page_writer.h"

#include <QDir>
#include <QSaveFile>

namespace lumbra::keeper {
namespace {

// Writes `bytes` to `path` through a temporary file renamed over it.
QString write_whole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes into a temporary file beside `path`; if the function returns before commit,
    // the temporary file is dropped and any old file at `path` stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    // The byte count is not checked here, because a failed write makes the later commit fail.
    file.write(bytes);
    // The web server reads it as another user.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // Commit renames the temporary file over `path`, so readers see either the whole old file or
    // the whole new one.
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

}  // namespace

QString publish_page(const PageConfig& pages, Mode mode, const QList<score>& rows, const QStringList& record_links)
{
    // The rows are cut to the table size, padded with empty scores and have their names and
    // countries rewritten, so the read-back check compares against this list, not against `rows`.
    const QList<score> published = published_rows(rows);
    const QString page = score_page(mode, published, record_links);
    // The page is parsed again by the game's reader; any difference from `published`, such as a
    // name that breaks the markup, stops publishing before a file is touched.
    if (read_web_table(page.split(u'\n')) != std::optional<QList<score>>(published))
        return QStringLiteral("the %1 page would not read back as written; nothing published").arg(mode_name(mode));
    return write_whole(QDir(pages.web_root).filePath(mode == Mode::regular ? pages.regular_page : pages.difficult_page),
                       page.toUtf8());
}

QString record_file(qint64 id)
{
    return QStringLiteral("records/%1.lmrc").arg(id);
}

QString publish_records(const PageConfig& pages, const QList<PublishedEntry>& entries)
{
    const QDir root(pages.web_root);
    // Entries without a verified record are skipped, so the records folder is made and given its
    // permissions only when at least one record is written.
    for (const PublishedEntry& entry : entries) {
        if (entry.verified_record.isEmpty())
            continue;
        // Readable for the web server, which reads them as another user.
        if (!root.mkpath(QStringLiteral("records")) ||
            !QFile::setPermissions(root.filePath(QStringLiteral("records")),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther))
            return QStringLiteral("cannot make the folder %1").arg(root.filePath(QStringLiteral("records")));
        // The first failure ends the loop; records written before it stay in place.
        const QString problem = write_whole(root.filePath(record_file(entry.id)), entry.verified_record);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

}  // namespace lumbra::keeper
