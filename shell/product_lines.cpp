// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "product_lines.h"

#include "lumbra_config.h"
#include "product_texts.h"
#include "program_text.h"

namespace lumbra {

QString product_line(const QString& version_text)
{
    // The parts are joined with no separator, so any spaces must already be inside the texts; only
    // the attribution goes through player_text with the product context.
    return program_text(product_texts::product_prefix) + version_text +
           player_text(product_texts::context, product_texts::attribution);
}

QString product_name_line()
{
    return program_text(product_texts::product_name) + player_text(product_texts::context, product_texts::attribution);
}

QString contact_line()
{
    // Only the prefix goes through player_text; the configured address is added as it stands,
    // decoded from UTF-8.
    return player_text(product_texts::context, product_texts::contact_prefix) + QString::fromUtf8(config::contact_address);
}

QString web_site_line()
{
    return player_text(product_texts::context, product_texts::web_site_prefix) + QString::fromUtf8(config::web_site);
}

}  // namespace lumbra
