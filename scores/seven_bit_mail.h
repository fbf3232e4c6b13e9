// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace lumbra {

// A mail as `mail_text` composes it, its 8-bit body made quoted-printable
// (RFC 2045) and labelled so: seven bits, which any relay passes unchanged,
// and which every mail reader decodes to the very same text. An 8-bit body
// would have to be declared to the relay (BODY=8BITMIME), which the mail
// library cannot do, and a relay that does not offer 8BITMIME may change it.
QByteArray seven_bit_mail(const QByteArray& mail);

}  // namespace lumbra
