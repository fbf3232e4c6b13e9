// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The languages the game speaks, as the build stages them: for tests that
// run once for every language.

#include <QString>

#include <string>
#include <vector>

#include "player_language.h"

namespace lumbra {

// English (""), then every language with a translation in the stage's
// "translations" folder ("de", "pt_BR", ...).
std::vector<QString> staged_languages();

// A test name for `language`: "en" for English.
std::string language_name(const QString& language);

// The translations of `language` installed, as the program installs them at
// start, for the life of the object; English installs none.
class LanguageInstalled {
public:
    explicit LanguageInstalled(const QString& language);

private:
    PlayerLanguage language_;
};

}  // namespace lumbra
