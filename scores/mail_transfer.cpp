// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mail_transfer.h"

#include "module_loader.h"

namespace lumbra {

RunMailTransfer load_mail_transfer(QString* why)
{
    // The module's entry is cast to the entry point's type; a null result stays null.
    return reinterpret_cast<RunMailTransfer>(module_entry("lumbra-mail.so", mail_transfer_entry, why));
}

}  // namespace lumbra
