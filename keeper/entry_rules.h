// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keeper_config.h"

#include <QString>

namespace lumbra::keeper {

// A name or country as the keeper keeps it: control characters, line breaks
// and the bidirectional marks and controls that would turn a row around
// removed, blanks trimmed, at most `longest` characters (whole code points,
// so no script is cut in half).
QString clean_text(const QString& text, int longest);

// Why an entry of `points` under `name` (cleaned already) cannot be kept, or
// an empty text when it can.
QString entry_problem(qint64 points, const QString& name, const RuleConfig& rules);

}  // namespace lumbra::keeper
