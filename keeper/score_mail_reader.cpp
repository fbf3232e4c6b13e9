// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_mail_reader.h"

#include "received_text.h"
#include "score_mail.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

#include <gmime/gmime.h>

#include <memory>
#include <mutex>

namespace lumbra::keeper {
namespace {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, GObjectRelease>;

struct GFreeRelease {
    void operator()(char* text) const { g_free(text); }
};

void init_gmime_once()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

QString from_utf8(const char* text)
{
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

// The first mailbox of an address header, or an empty text.
QString first_mailbox(InternetAddressList* list)
{
    if (list == nullptr || internet_address_list_length(list) < 1)
        return {};
    InternetAddress* address = internet_address_list_get_address(list, 0);
    return INTERNET_ADDRESS_IS_MAILBOX(address)
               ? from_utf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)))
               : QString();
}

QString envelope_sender(GMimeMessage* message)
{
    // The mail server's record of the envelope sender, when it wrote one.
    QString sender = from_utf8(g_mime_object_get_header(GMIME_OBJECT(message), "Return-Path")).trimmed();
    sender.remove(u'<').remove(u'>');
    return sender.isEmpty() ? first_mailbox(g_mime_message_get_from(message)) : sender;
}

std::optional<Mode> mode_of_subject(const QString& subject)
{
    // The game has always spelt its difficult mode "diffcult" here; the
    // correct spelling is taken too.
    const QString plain = subject.simplified().toLower();
    if (plain == score_mail_subject(true).toLower())
        return Mode::regular;
    if (plain == score_mail_subject(false).toLower() ||
        plain == QLatin1StringView("difficult lumbra 2.1 highscore"))
        return Mode::difficult;
    return std::nullopt;
}

QString after_prefix(const QStringList& lines, QLatin1StringView prefix)
{
    for (const QString& line : lines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

void read_body(const QString& text, ArrivedMail& mail)
{
    // "1250 points  by Ann from Norway": the name runs to the last " from ",
    // since the country is typed once for every line of the mail.
    static const QRegularExpression entry_line(
        QStringLiteral("^\\s*([+-]?[0-9]{1,15}) points\\s+by (.*) from (.*)$"));
    const QStringList lines = text_lines(text);
    mail.version = after_prefix(lines, QLatin1StringView("Version:"));
    mail.color_depth = after_prefix(lines, QLatin1StringView("Color Depth:"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = entry_line.match(line);
        if (match.hasMatch())
            mail.entries.append({match.captured(1).toLongLong(), match.captured(2), match.captured(3)});
    }
}

// A key for a mail without a Message-ID, the same at every redelivery: what
// the sender wrote, not what the servers on the way added.
QString content_key(GMimeMessage* message, const QString& body)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* header : {"From", "Date", "Subject"}) {
        hash.addData(QByteArray(g_mime_object_get_header(GMIME_OBJECT(message), header)));
        hash.addData(QByteArrayView("\n"));
    }
    hash.addData(body.toUtf8());
    return QStringLiteral("sha256:") + QString::fromLatin1(hash.result().toHex());
}

// The decoded content of a part, whatever its transfer encoding.
QByteArray content_of(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (content == nullptr)
        return {};
    Owned<GMimeStream> bytes(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, bytes.get());
    const GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(bytes.get()));
    return QByteArray(reinterpret_cast<const char*>(array->data), qsizetype(array->len));
}

// The records in the parts after the first, each given to the entry line
// its file name names; parts that name no line are passed over.
void read_records(GMimeMultipart* parts, ArrivedMail& mail)
{
    for (int i = 1; i < g_mime_multipart_get_count(parts); ++i) {
        GMimeObject* part = g_mime_multipart_get_part(parts, i);
        if (!GMIME_IS_PART(part))
            continue;
        const QString file_name = from_utf8(g_mime_part_get_filename(GMIME_PART(part)));
        for (qsizetype line = 0; line < mail.entries.size(); ++line) {
            if (file_name == record_part_name(int(line) + 1))
                mail.entries[line].record = content_of(GMIME_PART(part));
        }
    }
}

}  // namespace

QString mode_name(Mode mode)
{
    return mode == Mode::regular ? QStringLiteral("regular") : QStringLiteral("difficult");
}

std::optional<Mode> mode_from_name(const QString& name)
{
    if (name == QLatin1StringView("regular"))
        return Mode::regular;
    if (name == QLatin1StringView("difficult"))
        return Mode::difficult;
    return std::nullopt;
}

ArrivedMail read_score_mail(const QByteArray& raw)
{
    init_gmime_once();
    ArrivedMail mail;
    // A zero byte has no place in a mail and would end the decoded text.
    QByteArray text = raw.left(longest_mail);
    text.replace('\0', QByteArray());
    if (text.startsWith("From ")) {
        const qsizetype end = text.indexOf('\n');
        text = end >= 0 ? text.mid(end + 1) : QByteArray();
    }

    Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(text.constData(), size_t(text.size())));
    Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    Owned<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    if (!message) {
        mail.message_id = QStringLiteral("sha256:") +
                          QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
        mail.junk = QStringLiteral("not a mail");
        return mail;
    }

    mail.sender = envelope_sender(message.get());
    mail.mode = mode_of_subject(from_utf8(g_mime_message_get_subject(message.get())));

    // The transfer encoding is undone and the text converted to UTF-8 from
    // the character set the mail names.
    GMimeObject* part = g_mime_message_get_mime_part(message.get());
    GMimeMultipart* parts = part != nullptr && GMIME_IS_MULTIPART(part) ? GMIME_MULTIPART(part) : nullptr;
    if (parts != nullptr && g_mime_multipart_get_count(parts) > 0)
        part = g_mime_multipart_get_part(parts, 0);
    QString body;
    if (part != nullptr && GMIME_IS_TEXT_PART(part)) {
        std::unique_ptr<char, GFreeRelease> decoded(g_mime_text_part_get_text(GMIME_TEXT_PART(part)));
        body = from_utf8(decoded.get());
    }
    const QString id = from_utf8(g_mime_message_get_message_id(message.get())).trimmed();
    mail.message_id = id.isEmpty() ? content_key(message.get(), body) : id;

    if (!mail.mode)
        mail.junk = QStringLiteral("the subject is no score subject");
    else if (part == nullptr || !GMIME_IS_TEXT_PART(part))
        mail.junk = QStringLiteral("the mail has no plain text");
    else
        read_body(body, mail);
    if (parts != nullptr)
        read_records(parts, mail);
    if (mail.junk.isEmpty() && mail.entries.isEmpty())
        mail.junk = QStringLiteral("the mail holds no score line");
    return mail;
}

}  // namespace lumbra::keeper
