// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The player's language: the game's own texts from
// "translations/lumbra_<language>.qm" in the first data folder that has
// them, and Qt's own (standard buttons, the file dialog) from Debian's
// "qtbase_<language>.qm", both installed before the first window exists.
//
// The language is the first of the desktop's user-interface languages
// (QLocale::uiLanguages(), which follow LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that the game speaks; English, or none spoken, keeps the texts as
// written.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

namespace lumbra {

class PlayerLanguage {
public:
    PlayerLanguage() = default;
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;
    ~PlayerLanguage();

    // Chooses the language for `locale` among the translations in the
    // "translations" folder of `data_folders` and installs it into the
    // application. Returns the language chosen ("de", "pt_BR"), empty for
    // English.
    QString install(const QStringList& data_folders, const QLocale& locale = QLocale::system());

    // The language installed, empty for English.
    const QString& language() const { return language_; }

private:
    void remove();

    QTranslator lumbra_;
    QTranslator qt_;
    QString language_;
};

// The file names tried for a user-interface language such as "pt-BR":
// "pt_BR", then "pt". Empty for English, which needs no file.
QStringList translation_names(const QString& ui_language);

// The path of the manual in `language` ("Manual.de.htm") where the game
// ships one, else that of the English "Manual.htm"; `shipped_file` finds a
// shipped file by name.
QString manual_path(const QString& language, const std::function<QString(const QString&)>& shipped_file);

}  // namespace lumbra
