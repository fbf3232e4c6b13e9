// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The module that hands a mail to the relay with libcurl. The game loads it
// when the first mail goes out, so libcurl and what it brings along (TLS,
// Kerberos, LDAP, ...) cost the start nothing.

#include "mail_transfer.h"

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
    static_cast<void>(initialised);
}

// A final reply line: three digits and a blank ("250 Ok"); "250-..." lines
// are followed by more.
bool is_final_reply(const QByteArray& line)
{
    return line.size() >= 4 && line[3] == ' ' && std::isdigit(static_cast<unsigned char>(line[0]));
}

// One mail's exchange with the relay, run from start to end on the calling
// thread. What it sees goes to the job's callbacks, in order.
class Transfer {
public:
    explicit Transfer(const MailTransferJob& job) : job_(job) {}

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
        const QByteArray& upload = self->job_.upload;
        const qsizetype chunk = std::min<qsizetype>(qsizetype(size * count), upload.size() - self->uploaded);
        std::memcpy(buffer, upload.constData() + self->uploaded, size_t(chunk));
        self->uploaded += chunk;
        self->data_ended = self->uploaded == upload.size();
        return size_t(chunk);
    }

    // Called at least once a second, also while a reply is awaited.
    static int progress(void* self_pointer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const auto* self = static_cast<Transfer*>(self_pointer);
        return *self->job_.cancelled || self->lacks_smtputf8 ? 1 : 0;
    }

private:
    void report(int kind, const QByteArray& data);
    void flush_reports();
    void sent(const QByteArray& line);
    void received(const QByteArray& line);
    void tell(MailOutcome outcome);

    const MailTransferJob& job_;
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
    init_curl_once();
    StringList recipient_list;
    for (const QByteArray& recipient : job_.recipients)
        recipient_list.reset(curl_slist_append(recipient_list.release(), recipient.constData()));

    EasyHandle easy(curl_easy_init());
    curl_easy_setopt(easy.get(), CURLOPT_URL, job_.url.constData());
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
    curl_easy_setopt(easy.get(), CURLOPT_MAIL_FROM, job_.sender.constData());
    curl_easy_setopt(easy.get(), CURLOPT_MAIL_RCPT, recipient_list.get());
    curl_easy_setopt(easy.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(job_.upload.size()));
    curl_easy_setopt(easy.get(), CURLOPT_READFUNCTION, &Transfer::read);
    curl_easy_setopt(easy.get(), CURLOPT_READDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_DEBUGFUNCTION, &Transfer::debug);
    curl_easy_setopt(easy.get(), CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, job_.reply_seconds);
    curl_easy_setopt(easy.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, job_.reply_seconds);
    // One connection per mail, so the goodbye (QUIT) belongs to this exchange
    // and is awaited here, with this transfer's reply limit.
    curl_easy_setopt(easy.get(), CURLOPT_FORBID_REUSE, 1L);

    const CURLcode result = curl_easy_perform(easy.get());
    flush_reports();
    if (result != CURLE_OK)
        job_.trace(QString(), QByteArray(curl_easy_strerror(result)));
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
        job_.trace(prefix, line);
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
            lacks_smtputf8 = job_.needs_smtputf8 && !smtputf8_offered;
        }
    }
    // The relay's answer to the end of the data decides; the goodbye after it
    // cannot undo a mail the relay took.
    if (data_ended && !outcome_told && is_final_reply(line))
        tell(line.startsWith('2') ? MailOutcome::accepted : MailOutcome::failed);
}

void Transfer::tell(MailOutcome outcome)
{
    if (outcome_told)
        return;
    outcome_told = true;
    job_.outcome(outcome);
}

}  // namespace
}  // namespace lumbra

extern "C" Q_DECL_EXPORT void lumbra_run_mail_transfer(const lumbra::MailTransferJob& job)
{
    lumbra::Transfer(job).run();
}
