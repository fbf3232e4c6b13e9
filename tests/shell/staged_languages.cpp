// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "staged_languages.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace lumbra {

std::vector<QString> staged_languages()
{
    // English comes first as an empty string, so the list holds at least one language even when
    // the translations folder is missing or empty.
    std::vector<QString> languages{QString()};
    const QDir folder(QStringLiteral(LUMBRA_STAGE_DIR "/translations"));
    for (const QString& file : folder.entryList({QStringLiteral("lumbra_*.qm")}, QDir::Files, QDir::Name)) {
        // Drops the 7 characters of "lumbra_" and the 3 of ".qm": "lumbra_pt_BR.qm" gives "pt_BR".
        languages.push_back(file.mid(7).chopped(3));
    }
    return languages;
}

std::string language_name(const QString& language)
{
    return language.isEmpty() ? std::string("en") : language.toStdString();
}

LanguageInstalled::LanguageInstalled(const QString& language)
{
    if (!language.isEmpty()) {
        // Fails the test unless install gives back the very language asked for.
        EXPECT_EQ(language_.install({QStringLiteral(LUMBRA_STAGE_DIR)}, QLocale(language)), language);
    }
}

}  // namespace lumbra
