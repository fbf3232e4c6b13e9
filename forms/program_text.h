// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own texts (layouts, messages, picture and resource names)
// are written as narrow string constants; this makes them Qt strings.

#include <QString>

#include <string_view>

namespace lumbra {

inline QString program_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumbra
