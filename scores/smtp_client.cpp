// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smtp_client.h"

#include "mail_with_files.h"
#include "received_text.h"
#include "lumbra_config.h"

#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

namespace lumbra {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;

void init_curl_once()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

QByteArray angle_address(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

bool ascii_before_at(const QString& address)
{
    const QString local = address.left(address.lastIndexOf(u'@'));
    return std::all_of(local.cbegin(), local.cend(), [](QChar c) { return c.unicode() < 128; });
}

// A final reply line: three digits and a blank ("250 Ok"); "250-..." lines
// are followed by more.
bool is_final_reply(const QByteArray& line)
{
    return line.size() >= 4 && line[3] == ' ' && std::isdigit(static_cast<unsigned char>(line[0]));
}

// One mail's exchange with the relay, run from start to end on the worker
// thread. What it sees goes to the client as queued calls, in order.
class Transfer {
public:
    SmtpClient* client = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelled;
    QByteArray url;
    QByteArray sender;
    QList<QByteArray> recipients;
    // Composed on the worker thread, which reads the mail's files.
    MailMessage message;
    QDateTime date;
    QByteArray upload;
    long reply_seconds = 15;
    bool needs_smtputf8 = false;

    void run();

    static int debug(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        static_cast<Transfer*>(self)->report(type, QByteArray(data, qsizetype(size)));
        return 0;
    }

    static size_t read(char* buffer, size_t size, size_t count, void* self_pointer)
    {
        auto* self = static_cast<Transfer*>(self_pointer);
        if (self->lacks_smtputf8)
            return CURL_READFUNC_ABORT;
        const qsizetype chunk =
            std::min<qsizetype>(qsizetype(size * count), self->upload.size() - self->uploaded);
        std::memcpy(buffer, self->upload.constData() + self->uploaded, size_t(chunk));
        self->uploaded += chunk;
        self->data_ended = self->uploaded == self->upload.size();
        return size_t(chunk);
    }

    // Called at least once a second, also while a reply is awaited.
    static int progress(void* self_pointer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const auto* self = static_cast<Transfer*>(self_pointer);
        return *self->cancelled || self->lacks_smtputf8 ? 1 : 0;
    }

private:
    void report(int kind, const QByteArray& data);
    void flush_reports();
    void sent(const QByteArray& line);
    void received(const QByteArray& line);
    void tell(const QString& line);
    void tell(MailOutcome outcome);

    qsizetype uploaded = 0;
    bool data_ended = false;
    bool in_greeting_reply = false;
    bool smtputf8_offered = false;
    bool lacks_smtputf8 = false;
    bool outcome_told = false;
    std::map<int, QByteArray> unfinished_lines;  // by kind of trace
};

void Transfer::run()
{
    upload = mail_to_send(message, date);
    StringList recipient_list;
    for (const QByteArray& recipient : recipients)
        recipient_list.reset(curl_slist_append(recipient_list.release(), recipient.constData()));

    EasyHandle easy(curl_easy_init());
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");  // always straight to the relay
    // Encrypted when the relay offers STARTTLS, as before when it does not.
    // The relay's certificate is not checked: whoever could pass for the
    // relay could as well hide its offer of STARTTLS, so a check would stop
    // no one, and it would lose the mail to a keeper whose relay has a
    // certificate of its own making, as a mail server's often is.
    curl_easy_setopt(easy.get(), CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAIL_FROM, sender.constData());
    curl_easy_setopt(easy.get(), CURLOPT_MAIL_RCPT, recipient_list.get());
    curl_easy_setopt(easy.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.size()));
    curl_easy_setopt(easy.get(), CURLOPT_READFUNCTION, &Transfer::read);
    curl_easy_setopt(easy.get(), CURLOPT_READDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_DEBUGFUNCTION, &Transfer::debug);
    curl_easy_setopt(easy.get(), CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, reply_seconds);
    curl_easy_setopt(easy.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, reply_seconds);
    // One connection per mail, so the goodbye (QUIT) belongs to this exchange
    // and is awaited here, with this transfer's reply limit.
    curl_easy_setopt(easy.get(), CURLOPT_FORBID_REUSE, 1L);

    const CURLcode result = curl_easy_perform(easy.get());
    flush_reports();
    if (result != CURLE_OK)
        tell(QString::fromUtf8(curl_easy_strerror(result)));
    if (lacks_smtputf8)
        tell(MailOutcome::address_needs_smtputf8);
    else
        tell(result == CURLE_OK ? MailOutcome::accepted : MailOutcome::failed);
}

void Transfer::report(int kind, const QByteArray& data)
{
    if (kind != CURLINFO_TEXT && kind != CURLINFO_HEADER_IN && kind != CURLINFO_HEADER_OUT &&
        kind != CURLINFO_DATA_OUT)
        return;
    QByteArray& unfinished = unfinished_lines[kind];
    unfinished += data;
    const QString prefix = kind == CURLINFO_HEADER_IN ? QStringLiteral("< ")
                           : kind == CURLINFO_TEXT    ? QString()
                                                      : QStringLiteral("> ");
    qsizetype end = 0;
    while ((end = unfinished.indexOf('\n')) >= 0) {
        QByteArray line = unfinished.left(end);
        unfinished.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        tell(prefix + decoded_text(line));
        if (kind == CURLINFO_HEADER_OUT)
            sent(line);
        else if (kind == CURLINFO_HEADER_IN)
            received(line);
    }
}

void Transfer::flush_reports()
{
    for (auto& [kind, unfinished] : unfinished_lines) {
        if (!unfinished.isEmpty())
            report(kind, QByteArray("\n"));
    }
    unfinished_lines.clear();
}

void Transfer::sent(const QByteArray& line)
{
    // A goodbye before the relay took the mail follows a refusal or a reply
    // that never came: the outcome is known, and the goodbye, which may be
    // waited on too, is no reason to keep the player waiting.
    if (line.startsWith("QUIT"))
        tell(MailOutcome::failed);
    if (line.startsWith("EHLO ") || line.startsWith("HELO "))
        in_greeting_reply = true;
}

void Transfer::received(const QByteArray& line)
{
    if (in_greeting_reply) {
        smtputf8_offered = smtputf8_offered || line.mid(4).trimmed().toUpper() == "SMTPUTF8";
        if (is_final_reply(line)) {
            in_greeting_reply = false;
            // Without the extension the mail goes no further than MAIL FROM:
            // no data is handed over.
            lacks_smtputf8 = needs_smtputf8 && !smtputf8_offered;
        }
    }
    // The relay's answer to the end of the data decides; the goodbye after it
    // cannot undo a mail the relay took.
    if (data_ended && !outcome_told && is_final_reply(line))
        tell(line.startsWith('2') ? MailOutcome::accepted : MailOutcome::failed);
}

void Transfer::tell(const QString& line)
{
    SmtpClient* to = client;
    QMetaObject::invokeMethod(to, [to, line] { emit to->trace(line); }, Qt::QueuedConnection);
}

void Transfer::tell(MailOutcome outcome)
{
    if (outcome_told)
        return;
    outcome_told = true;
    SmtpClient* to = client;
    QMetaObject::invokeMethod(to, [to, outcome] { emit to->finished(outcome); }, Qt::QueuedConnection);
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
    init_curl_once();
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

    auto transfer = std::make_shared<Transfer>();
    transfer->client = this;
    transfer->cancelled = cancelled_;
    // The path of an smtp address is the name the client greets the relay with.
    transfer->url = "smtp://" + QUrl::toPercentEncoding(settings_.relay_host) + ':' +
                    QByteArray::number(settings_.relay_port) + '/' +
                    QUrl::toPercentEncoding(settings_.helo_name);
    transfer->sender = angle_address(message.sender);
    for (const QString& recipient : message.recipients)
        transfer->recipients.append(angle_address(recipient));
    transfer->message = message;
    transfer->date = date;
    transfer->reply_seconds = long(settings_.reply_limit.count());
    transfer->needs_smtputf8 = !ascii_before_at(message.sender);

    QThread* worker = QThread::create([transfer] { transfer->run(); });
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return true;
}

}  // namespace lumbra
