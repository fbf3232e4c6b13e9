// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mail_message.h"
#include "mail_transfer.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

namespace lumbra {

// The relay a mail goes through and how long each of its replies may take.
struct SmtpSettings {
    QString relay_host;
    int relay_port = 25;
    QString helo_name;
    std::chrono::seconds reply_limit{15};

    // The relay and name the program is built with.
    static SmtpSettings built_in();
};

// Sends a mail through an SMTP relay with libcurl, on a worker thread that
// owns the transfer, so no wait for the relay ever holds up the thread that
// asked. libcurl lives in the mail module, which the worker loads with the
// first mail; a module that cannot be loaded fails the mail, its reason
// traced. Every line of the exchange comes back as `trace` (what is sent
// prefixed "> ", what is received "< ", curl's own notices as they are) and
// the outcome as `finished`, all queued to the client's own thread in the
// order they happened. The outcome is told as soon as the relay has answered
// the mail data; the goodbye (QUIT) that follows is traced after it.
class SmtpClient : public QObject {
    Q_OBJECT

public:
    explicit SmtpClient(QObject* parent = nullptr);
    // Breaks off a mail still on its way (within about a second).
    ~SmtpClient() override;

    void set_settings(const SmtpSettings& settings) { settings_ = settings; }

    // Starts handing the mail to the relay. False, sending nothing, while an
    // earlier mail is still on its way.
    bool send(const MailMessage& message, const QDateTime& date = QDateTime::currentDateTime());
    bool sending() const { return sending_; }

signals:
    void trace(const QString& line);
    void finished(MailOutcome outcome);

private:
    SmtpSettings settings_ = SmtpSettings::built_in();
    bool sending_ = false;
    // Set when the client goes: every transfer still running breaks off.
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace lumbra
