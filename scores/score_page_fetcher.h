// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

#include "page_transfer.h"

namespace lumbra {

// What one fetch of the score page gave.
struct PageFetchResult {
    enum class Outcome {
        fetched,
        // No page: no connection, an error status, or no answer in time.
        failed,
        // The page was larger than any score page, and dropped unread.
        too_large,
    };
    Outcome outcome = Outcome::failed;
    // The lines of the page as this request received it; empty unless
    // fetched, never the file of an earlier fetch.
    QStringList page_lines;
};

// Fetches the internet score page over HTTP, one request at a time, without
// ever waiting on the caller's thread: the result comes as `fetched`. The
// request gives up after a bounded time and reads at most 1 MiB. The page is
// also stored in the per-user data folder, under a name the caller chooses:
// never one the network gives, since anyone on the path of a plain HTTP
// request can redirect it to any name.
class ScorePageFetcher : public QObject {
    Q_OBJECT

public:
    explicit ScorePageFetcher(QObject* parent = nullptr);

    // How long the whole request may take before it counts as failed.
    void set_time_limit(std::chrono::milliseconds limit) { time_limit_ = limit; }
    // Where fetched pages are stored; the per-user data folder unless set.
    void set_folder(const QString& folder) { folder_ = folder; }

    // Starts a request for the page to be stored as `file_name`; false,
    // asking nothing, while one is on its way.
    bool fetch(const QUrl& url, const QString& file_name);
    bool fetching() const { return request_ != nullptr; }

    // The largest page read; anything longer is no score page.
    static constexpr qint64 largest_page = 1024 * 1024;

signals:
    // One line of the request's protocol log.
    void log(const QString& line);
    void fetched(const PageFetchResult& result);

private:
    void finish(const PageTransferResult& transfer);
    void store(const QByteArray& body);

    // The request on its way (the page module's); null between requests.
    QObject* request_ = nullptr;
    QString file_name_;
    std::chrono::milliseconds time_limit_{std::chrono::seconds(15)};
    QString folder_;
};

// The lines the internet list shows when the page could not be fetched.
QStringList fetch_failure_lines();

}  // namespace lumbra
