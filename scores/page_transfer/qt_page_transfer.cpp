// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The page module: one request for the score page through Qt Network. The
// game loads it with the first fetch (page_transfer.h).

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <type_traits>
#include <utility>

#include "page_transfer.h"

namespace lumbra {
namespace {

class PageRequest : public QObject {
    Q_OBJECT

public:
    PageRequest(PageTransferJob job, QObject* parent)
        : QObject(parent), job_(std::move(job)), network_(new QNetworkAccessManager(this)), deadline_(new QTimer(this))
    {
        network_->setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(job_.url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setRawHeader("Cache-Control", "no-cache");
        reply_ = network_->get(request);
        // Read as it arrives, so that no more than the limit is ever held.
        reply_->setReadBufferSize(64 * 1024);
        connect(reply_, &QNetworkReply::readyRead, this, &PageRequest::take_arrived);
        connect(reply_, &QNetworkReply::finished, this, &PageRequest::finish);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this, [this] {
            result_.timed_out = true;
            reply_->abort();
        });
        deadline_->start(job_.time_limit);
    }

private:
    void take_arrived()
    {
        result_.body += reply_->read(job_.largest_page + 1 - result_.body.size());
        if (result_.body.size() > job_.largest_page) {
            result_.too_large = true;
            reply_->abort();
        }
    }

    void finish()
    {
        deadline_->stop();
        if (!result_.too_large && !result_.timed_out && reply_->error() == QNetworkReply::NoError) {
            take_arrived();  // what came with the end
        }
        result_.error = int(reply_->error());
        result_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (result_.error != 0) {
            result_.failure = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            if (result_.failure.isEmpty()) {
                result_.failure = reply_->errorString();
            }
        } else {
            result_.headers = reply_->rawHeaderPairs();
        }
        reply_->deleteLater();
        // Taken out first: the caller may let go of this request as it hears the end.
        const auto ended = std::exchange(job_.ended, {});
        ended(std::exchange(result_, {}));
    }

    PageTransferJob job_;
    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr;
    QTimer* deadline_;
    PageTransferResult result_;
};

}  // namespace
}  // namespace lumbra

extern "C" Q_DECL_EXPORT QObject* lumbra_start_page_transfer(const lumbra::PageTransferJob& job, QObject* parent)
{
    return new lumbra::PageRequest(job, parent);
}

static_assert(std::is_same_v<decltype(&lumbra_start_page_transfer), lumbra::StartPageTransfer>);

#include "qt_page_transfer.moc"
