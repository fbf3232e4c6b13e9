// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Between the score page's fetcher and the module that asks the web server.
// The module carries Qt Network and the name and proxy libraries that come
// with it, which the game's start does not need: it is loaded with the
// first fetch.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace lumbra {

// What one request for the page gave.
struct PageTransferResult {
    // The network's error code for the request; 0 when it went well.
    int error = 0;
    // The HTTP status, 0 when none came.
    int status = 0;
    // Why a request that went wrong did: the server's reason phrase, or the
    // network's own words.
    QString failure;
    bool timed_out = false;
    // More than the largest page came; the request was broken off.
    bool too_large = false;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// One request for the page over HTTP, never waiting on the caller's thread.
struct PageTransferJob {
    QUrl url;
    // At most this much of the page is read; anything longer is too large.
    qint64 largest_page = 0;
    // How long the whole request may take.
    std::chrono::milliseconds time_limit{};
    // Called once, on the caller's thread, when the request has ended.
    std::function<void(const PageTransferResult&)> ended;
};

// Starts `job` and returns the request, owned by `parent`, which lets go
// of it once it has ended; deleting it before breaks the request off without
// an end. The module's one entry point,
// exported under `page_transfer_entry`.
using StartPageTransfer = QObject* (*)(const PageTransferJob& job, QObject* parent);
inline constexpr char page_transfer_entry[] = "lumbra_start_page_transfer";

// Loads the module on first use and keeps it; null, with the loader's
// reason in `why`, when it cannot be loaded.
StartPageTransfer load_page_transfer(QString* why);

}  // namespace lumbra
