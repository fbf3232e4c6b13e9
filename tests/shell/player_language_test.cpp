// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program chooses the player's language and installs it: the first
// of the desktop's languages that the game speaks, English when English
// comes first or none is spoken; Qt's own texts in the same language; the
// manual in it where one ships.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "main_window_layout.h"
#include "player_language.h"
#include "program_text.h"

namespace lumbra {
namespace {

// The expectations give the naming rule: a language with a region, whether joined by a hyphen or
// an underscore, yields the underscore form and then the bare language ("pt-BR" gives "pt_BR",
// "pt"), a bare language yields itself, and English in any form or the "C" locale yields nothing
// at all.
TEST(TranslationNames, AreTheLanguageWithItsRegionThenWithout)
{
    EXPECT_EQ(translation_names(QStringLiteral("de")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(translation_names(QStringLiteral("pt-BR")), (QStringList{QStringLiteral("pt_BR"), QStringLiteral("pt")}));
    EXPECT_EQ(translation_names(QStringLiteral("ru_RU")), (QStringList{QStringLiteral("ru_RU"), QStringLiteral("ru")}));
    EXPECT_TRUE(translation_names(QStringLiteral("en-US")).isEmpty());
    EXPECT_TRUE(translation_names(QStringLiteral("en")).isEmpty());
    EXPECT_TRUE(translation_names(QStringLiteral("C")).isEmpty());
}

// Data folders with a "translations" folder whose lumbra_<language>.qm files
// translate "&Game" into "<language>:&Game", made with lrelease.
class ShippedTranslations : public testing::Test {
protected:
    // Writes a one-message .ts file for `language` and compiles it with lrelease in the same
    // folder, so the .qm file lands beside it; a failed ASSERT in here only returns from this
    // helper, though the test is still marked failed.
    void ship(const QString& language)
    {
        // mkpath(".") creates the translations folder itself, with its parents, and succeeds when
        // it already exists.
        const QDir translations(folder.filePath(QStringLiteral("translations")));
        ASSERT_TRUE(translations.mkpath(QStringLiteral(".")));
        const QString ts = translations.filePath(QStringLiteral("lumbra_%1.ts").arg(language));
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both %1 take the language, so shipping "de" makes "&Game" read "de:&Game"; the ampersand
        // has to be written as &amp; inside the XML.
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"en\">\n"
                                  "<context><name>MainMenu</name><message><source>&amp;Game</source>"
                                  "<translation>%1:&amp;Game</translation></message></context>\n</TS>\n")
                       .arg(language)
                       .toUtf8());
        // Closed before lrelease runs, so every byte written is on disk when lrelease reads it.
        file.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(LUMBRA_LRELEASE), {QStringLiteral("-silent"), ts});
        // A hanging lrelease fails the helper after thirty seconds instead of blocking the test
        // run.
        ASSERT_TRUE(lrelease.waitForFinished(30000));
        ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    }

    // Reads the game menu's caption through the same context and key the main window uses, so it
    // shows whichever translation is installed at that moment.
    static QString game_menu()
    {
        return player_text(main_window_layout::menu::context, main_window_layout::menu::game);
    }

    // `folder` receives the shipped translations; `empty_folder` stays empty, to show that a data
    // folder without translations is skipped.
    QTemporaryDir folder;
    QTemporaryDir empty_folder;
};

TEST_F(ShippedTranslations, TheFirstLanguageSpokenIsInstalledWithQtsOwnTexts)
{
    ship(QStringLiteral("de"));
    ship(QStringLiteral("pt_BR"));
    {
        // Scoped in braces so the object is destroyed before the last two checks, which show that
        // the English texts come back.
        PlayerLanguage language;
        // A folder without translations is passed over.
        EXPECT_EQ(language.install({empty_folder.path(), folder.path()}, QLocale(QStringLiteral("de_AT"))),
                  QStringLiteral("de"));
        EXPECT_EQ(game_menu(), QStringLiteral("de:&Game"));
        // This text comes from Qt's own translations, not from the game's, so it shows that Qt's
        // texts follow the chosen language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

        // A second install on the same object replaces the first, for both the game's texts and
        // Qt's.
        EXPECT_EQ(language.install({folder.path()}, QLocale(QStringLiteral("pt_BR"))), QStringLiteral("pt_BR"));
        EXPECT_EQ(game_menu(), QStringLiteral("pt_BR:&Game"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }
    // Gone with the object.
    EXPECT_EQ(game_menu(), QStringLiteral("&Game"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(ShippedTranslations, EnglishOrALanguageNotSpokenKeepsTheTextsAsWritten)
{
    ship(QStringLiteral("de"));
    PlayerLanguage language;
    // "en_US" is English, no "sv" file ships, and "C" names no language, so each of the three must
    // leave the texts as written.
    for (const char* locale : {"en_US", "sv_SE", "C"}) {
        EXPECT_EQ(language.install({folder.path()}, QLocale(QString::fromLatin1(locale))), QString()) << locale;
        // language() reports the same empty name that install returned.
        EXPECT_EQ(language.language(), QString());
        EXPECT_EQ(game_menu(), QStringLiteral("&Game")) << locale;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")) << locale;
    }
}

TEST(ManualPath, IsTheManualInTheLanguageWhereOneShipsElseTheEnglishOne)
{
    QTemporaryDir folder;
    for (const char* name : {"Manual.htm", "Manual.de.htm"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Maps a manual's file name to its path inside the temporary folder, where only the English
    // and German manuals exist.
    const auto shipped = [&folder](const QString& name) { return folder.filePath(name); };
    EXPECT_EQ(manual_path(QStringLiteral("de"), shipped), folder.filePath(QStringLiteral("Manual.de.htm")));
    // No French manual ships, so the English one is returned; an empty language, on the next line,
    // gives the English one as well.
    EXPECT_EQ(manual_path(QStringLiteral("fr"), shipped), folder.filePath(QStringLiteral("Manual.htm")));
    EXPECT_EQ(manual_path(QString(), shipped), folder.filePath(QStringLiteral("Manual.htm")));
}

}  // namespace
}  // namespace lumbra
