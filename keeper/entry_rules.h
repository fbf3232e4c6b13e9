// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_config.h"
#include "score_mail_reader.h"

#include <QString>

namespace lumbra::keeper {

// A name or country as the keeper keeps it: control characters, line breaks
// and the marks that reorder text removed, blanks trimmed, at most
// `longest` characters (whole code points, so no script is cut in half).
QString clean_text(const QString& text, int longest);

// Why an entry cannot be kept, or an empty text when it can. The entry is
// one whose name and country have been cleaned already.
QString entry_problem(const ArrivedEntry& entry, const RuleConfig& rules);

}  // namespace lumbra::keeper
