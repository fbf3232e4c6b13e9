// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score.h"

namespace lumbra {

QString posted_key(const score& row)
{
    return QString::number(row.points) + u' ' + row.name;
}

}  // namespace lumbra
