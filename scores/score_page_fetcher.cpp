// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_page_fetcher.h"

#include "received_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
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

ScorePageFetcher::ScorePageFetcher(QObject* parent)
    : QObject(parent), deadline_(new QTimer(this))
{
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
        timed_out_ = true;
        reply_->abort();
    });
}

bool ScorePageFetcher::fetch(const QUrl& url, const QString& file_name)
{
    if (fetching())
        return false;
    // Made with the first fetch: the network stack weighs on the start, which
    // makes the high-score dialog.
    if (network_ == nullptr) {
        network_ = new QNetworkAccessManager(this);
        network_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-cache");
    body_.clear();
    file_name_ = file_name;
    timed_out_ = false;
    too_large_ = false;
    reply_ = network_->get(request);
    // Read as it arrives, so that no more than the limit is ever held.
    reply_->setReadBufferSize(64 * 1024);
    connect(reply_, &QNetworkReply::readyRead, this, &ScorePageFetcher::take_arrived);
    connect(reply_, &QNetworkReply::finished, this, &ScorePageFetcher::finish);
    deadline_->start(time_limit_);
    return true;
}

void ScorePageFetcher::take_arrived()
{
    body_ += reply_->read(largest_page + 1 - body_.size());
    if (body_.size() > largest_page) {
        too_large_ = true;
        reply_->abort();
    }
}

void ScorePageFetcher::finish()
{
    deadline_->stop();
    if (!too_large_ && !timed_out_ && reply_->error() == QNetworkReply::NoError)
        take_arrived();  // what came with the end
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    emit log(QStringLiteral("RequestDone Error = %1").arg(int(reply->error())));
    PageFetchResult result;
    if (too_large_) {
        emit log(QStringLiteral("Page larger than %1 bytes: dropped").arg(largest_page));
        result.outcome = PageFetchResult::Outcome::too_large;
    } else if (timed_out_ || reply->error() != QNetworkReply::NoError) {
        QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (timed_out_)
            reason = QStringLiteral("The server did not answer in time");
        else if (reason.isEmpty())
            reason = reply->errorString();
        emit log(QStringLiteral("GET Failed !"));
        emit log(QStringLiteral("StatusCode   = %1").arg(status));
        emit log(QStringLiteral("ReasonPhrase = %1").arg(reason));
    } else {
        emit log(QStringLiteral("StatusCode = %1").arg(status));
        for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs())
            emit log(QStringLiteral("hdr>") + QString::fromLatin1(header.first + ": " + header.second));
        store(body_);
        result.outcome = PageFetchResult::Outcome::fetched;
        result.page_lines = decoded_lines(body_);
    }
    body_.clear();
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
