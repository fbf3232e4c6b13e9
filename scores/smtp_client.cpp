// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smtp_client.h"

#include "mail_with_files.h"
#include "received_text.h"
#include "lumbra_config.h"

#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace lumbra {
namespace {

QByteArray angle_address(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

bool ascii_before_at(const QString& address)
{
    const QString local = address.left(address.lastIndexOf(u'@'));
    return std::all_of(local.cbegin(), local.cend(), [](QChar c) { return c.unicode() < 128; });
}

}  // namespace

SmtpSettings SmtpSettings::built_in()
{
    SmtpSettings settings;
    settings.relay_host = QString::fromUtf8(config::smtp_relay_host);
    settings.relay_port = config::smtp_relay_port;
    settings.helo_name = QString::fromUtf8(config::helo_name);
    return settings;
}

SmtpClient::SmtpClient(QObject* parent) : QObject(parent)
{
    // Told before anyone else hears of the outcome.
    connect(this, &SmtpClient::finished, this, [this] { sending_ = false; });
}

SmtpClient::~SmtpClient()
{
    *cancelled_ = true;
    for (QThread* worker : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        worker->wait();
}

bool SmtpClient::send(const MailMessage& message, const QDateTime& date)
{
    if (sending_)
        return false;
    sending_ = true;

    // What the worker hears arrives here as queued calls, in order.
    auto job = std::make_shared<MailTransferJob>();
    job->cancelled = cancelled_;
    job->trace = [this](const QString& prefix, const QByteArray& line) {
        QMetaObject::invokeMethod(this, [this, text = prefix + decoded_text(line)] { emit trace(text); },
                                  Qt::QueuedConnection);
    };
    job->outcome = [this](MailOutcome outcome) {
        QMetaObject::invokeMethod(this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
    };
    // The path of an smtp address is the name the client greets the relay with.
    job->url = "smtp://" + QUrl::toPercentEncoding(settings_.relay_host) + ':' +
               QByteArray::number(settings_.relay_port) + '/' + QUrl::toPercentEncoding(settings_.helo_name);
    job->sender = angle_address(message.sender);
    for (const QString& recipient : message.recipients)
        job->recipients.append(angle_address(recipient));
    job->reply_seconds = long(settings_.reply_limit.count());
    job->needs_smtputf8 = !ascii_before_at(message.sender);

    // Composed on the worker thread, which reads the mail's files.
    QThread* worker = QThread::create([job, message, date] {
        job->upload = mail_to_send(message, date);
        QString why;
        if (const RunMailTransfer run = load_mail_transfer(&why)) {
            run(*job);
            return;
        }
        job->trace(QString(), why.toUtf8());
        job->outcome(MailOutcome::failed);
    });
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return true;
}

}  // namespace lumbra
