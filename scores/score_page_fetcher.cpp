// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_page_fetcher.h"

#include "received_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace lumbra {

QStringList fetch_failure_lines()
{
    //: Four lines in the list of internet high scores when the page could not be fetched,
    //: each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).
    return QCoreApplication::translate("Highscores",
                                       "Highscore retrieval failed, please check your\n"
                                       "connection to the Internet and try again.\n"
                                       "If that does not help, You might have to restart\n"
                                       "Lumbra after getting online.")
        .split(QLatin1Char('\n'));
}

ScorePageFetcher::ScorePageFetcher(QObject* parent) : QObject(parent) {}

bool ScorePageFetcher::fetch(const QUrl& url, const QString& file_name)
{
    if (fetching())
        return false;
    file_name_ = file_name;
    // Qt Network comes with the first fetch, in the page module: the start
    // does without it.
    QString why;
    const StartPageTransfer start = load_page_transfer(&why);
    if (start == nullptr) {
        PageTransferResult unloaded;
        unloaded.error = -1;
        unloaded.failure = why;
        // Told as any failure is, once the caller is back in its event loop.
        request_ = new QObject(this);
        QTimer::singleShot(0, request_, [this, unloaded] { finish(unloaded); });
        return true;
    }
    request_ = start({url, largest_page, time_limit_, [this](const PageTransferResult& ended) { finish(ended); }}, this);
    return true;
}

void ScorePageFetcher::finish(const PageTransferResult& transfer)
{
    std::exchange(request_, nullptr)->deleteLater();
    emit log(QStringLiteral("RequestDone Error = %1").arg(transfer.error));
    PageFetchResult result;
    if (transfer.too_large) {
        emit log(QStringLiteral("Page larger than %1 bytes: dropped").arg(largest_page));
        result.outcome = PageFetchResult::Outcome::too_large;
    } else if (transfer.timed_out || transfer.error != 0) {
        emit log(QStringLiteral("GET Failed !"));
        emit log(QStringLiteral("StatusCode   = %1").arg(transfer.status));
        emit log(QStringLiteral("ReasonPhrase = %1")
                     .arg(transfer.timed_out ? QStringLiteral("The server did not answer in time") : transfer.failure));
    } else {
        emit log(QStringLiteral("StatusCode = %1").arg(transfer.status));
        for (const auto& [name, value] : transfer.headers)
            emit log(QStringLiteral("hdr>") + QString::fromLatin1(name + ": " + value));
        store(transfer.body);
        result.outcome = PageFetchResult::Outcome::fetched;
        result.page_lines = decoded_lines(transfer.body);
    }
    emit fetched(result);
}

void ScorePageFetcher::store(const QByteArray& body)
{
    // The stored copy is for the player to look at; the page on screen comes
    // from the reply itself, so a file that cannot be written loses nothing.
    const QString folder =
        folder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder_;
    QSaveFile file(QDir(folder).filePath(file_name_));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(body) != body.size() ||
        !file.commit())
        emit log(QStringLiteral("Could not store the page as %1: %2").arg(file.fileName(), file.errorString()));
}

}  // namespace lumbra
