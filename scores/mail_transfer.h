// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Between the mail client and the module that talks to the relay. The
// module carries libcurl and the TLS and name libraries that come with it,
// which the game's start does not need: it is loaded when the first mail
// goes out.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace lumbra {

// How a mail ended.
enum class MailOutcome {
    // The relay took it: its positive reply to the end of the mail data.
    accepted,
    // Refused, broken off or unanswered; the trace tells which.
    failed,
    // The sender's address has letters beyond ASCII before the "@" and the
    // relay does not offer SMTPUTF8, so the mail was not handed over.
    address_needs_smtputf8,
};

// One mail's exchange with the relay, run from start to end on the thread
// that calls the module.
struct MailTransferJob {
    QByteArray url;  // smtp://host:port/helo-name
    QByteArray sender;
    QList<QByteArray> recipients;
    QByteArray upload;
    long reply_seconds = 15;
    bool needs_smtputf8 = false;
    // Set when the transfer must break off.
    std::shared_ptr<std::atomic<bool>> cancelled;
    // One line of the exchange, undecoded: `prefix` is "> " for what is
    // sent, "< " for what is received, empty for curl's own notices.
    std::function<void(const QString& prefix, const QByteArray& line)> trace;
    // Called once, as soon as the outcome is known.
    std::function<void(MailOutcome)> outcome;
};

// The module's one entry point, exported under `mail_transfer_entry`.
using RunMailTransfer = void (*)(const MailTransferJob& job);
inline constexpr char mail_transfer_entry[] = "lumbra_run_mail_transfer";

// Loads the module on first use and keeps it; null, with the loader's
// reason in `why`, when it cannot be loaded. Safe on any thread.
RunMailTransfer load_mail_transfer(QString* why);

}  // namespace lumbra
