// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mail_message.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lumbra {

// A part that goes after the text of a mail: a file name and its content.
struct MailPart {
    QString file_name;
    QByteArray content;
};

// `text_mail` (a mail as seven_bit_mail gives it) as a multipart/mixed mail:
// its header without its two content fields, then a first part that is the
// text exactly, those two fields and the body, then one part per entry of
// `parts`, in base64 and named by its file name. Every line is of seven bits.
// With no parts, the text mail unchanged.
QByteArray mail_with_parts(const QByteArray& text_mail, const QList<MailPart>& parts);

// The mail as it goes to the relay: the seven-bit text of `message`, with
// the files of `message` that can be read in parts after it. The files are
// read here, so this runs where waiting on the disk holds up no window.
QByteArray mail_to_send(const MailMessage& message, const QDateTime& date);

}  // namespace lumbra
