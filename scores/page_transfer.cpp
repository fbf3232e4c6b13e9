// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_transfer.h"

#include "module_loader.h"

namespace lumbra {

StartPageTransfer load_page_transfer(QString* why)
{
    // The found symbol is cast to StartPageTransfer; the module's static_assert keeps its exported
    // function of exactly that type.
    return reinterpret_cast<StartPageTransfer>(module_entry("lumbra-page.so", page_transfer_entry, why));
}

}  // namespace lumbra
