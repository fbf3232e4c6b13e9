// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The product, contact and web-site lines that the About and rules dialogs
// show; the addresses themselves come from the build (lumbra_config.h).

#include <QtGlobal>

namespace lumbra::product_texts {

// The translation context of the texts below (player_text()).
inline constexpr char context[] = "ProductLines";

inline constexpr char product_prefix[] = "Lumbra ";
inline constexpr char product_name[] = "Lumbra";
//: Follows "Lumbra 2.51" (or "Lumbra") in the About and rules dialogs; Hollowick is the
//: maker's name and stays as it is.
inline constexpr char attribution[] = QT_TRANSLATE_NOOP("ProductLines", " by Hollowick");
//: The makers' e-mail address follows.
inline constexpr char contact_prefix[] = QT_TRANSLATE_NOOP("ProductLines", "e-mail: ");
//: The game's web address follows.
inline constexpr char web_site_prefix[] = QT_TRANSLATE_NOOP("ProductLines", "Lumbra Website: ");

}  // namespace lumbra::product_texts
